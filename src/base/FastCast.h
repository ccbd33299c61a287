#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace zt {

namespace detail {

constexpr std::ptrdiff_t NONE = std::numeric_limits<std::ptrdiff_t>::min();

// Out of line, so that the common case keeps few registers and inlines.
template <class T, class From>
[[gnu::noinline]] std::ptrdiff_t FindStep(From* from, const std::type_info* type) {
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> steps;
    auto [step, isNew] = steps.try_emplace(type, NONE);
    if (isNew) {
        if (T* to = dynamic_cast<T*>(from)) {
            step->second = reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
        }
    }
    return step->second;
}

} // namespace detail

// dynamic_cast for walks that ask every object of a scene each frame. A failed dynamic_cast searches the whole class
// tree; here the step from each most-derived type to T is found once, and is the same for every object of that type.
template <class T, class From>
T* FastCast(From* from) {
    if (!from) return nullptr;
    const std::type_info* type = &typeid(*from);
    // A walk meets the same few dozen types over and over, and hashing into the map cost more than the rest of the
    // cast. Thread storage starts zeroed, so the slots need no initialiser, which would be checked on every use.
    struct Recent {
        const std::type_info* type;
        std::ptrdiff_t step;
    };
    thread_local std::array<Recent, 64> recent;
    Recent& slot = recent[reinterpret_cast<std::uintptr_t>(type) * 0x9e3779b97f4a7c15 >> 58];
    if (slot.type != type) [[unlikely]] {
        slot = {type, detail::FindStep<T>(from, type)};
    }
    if (slot.step == detail::NONE) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + slot.step);
}

} // namespace zt
