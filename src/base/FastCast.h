#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace zt {

// dynamic_cast for walks that ask every object of a scene each frame. A failed dynamic_cast searches the whole class
// tree; here the step from each most-derived type to T is found once, and is the same for every object of that type.
template <class T, class From>
T* FastCast(From* from) {
    constexpr std::ptrdiff_t NONE = std::numeric_limits<std::ptrdiff_t>::min();
    if (!from) return nullptr;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> steps;
    auto [step, isNew] = steps.try_emplace(&typeid(*from), NONE);
    if (isNew) {
        if (T* to = dynamic_cast<T*>(from)) {
            step->second = reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
        }
    }
    if (step->second == NONE) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + step->second);
}

} // namespace zt
