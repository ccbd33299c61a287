#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    const std::type_info* type = &typeid(*from);
    // A walk meets a handful of types over and over, and hashing into the map cost more than the rest of the cast.
    struct Recent {
        const std::type_info* type = nullptr;
        std::ptrdiff_t step = NONE;
    };
    thread_local std::array<Recent, 16> recent;
    Recent& slot = recent[reinterpret_cast<std::uintptr_t>(type) * 0x9e3779b97f4a7c15 >> 60];
    if (slot.type != type) {
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> steps;
        auto [step, isNew] = steps.try_emplace(type, NONE);
        if (isNew) {
            if (T* to = dynamic_cast<T*>(from)) {
                step->second = reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
            }
        }
        slot = {type, step->second};
    }
    if (slot.step == NONE) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + slot.step);
}

} // namespace zt
