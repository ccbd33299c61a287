#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/NumberFormat.h"

namespace zt {

// One value as text. Numbers take the patterns of FormatNumber, and classes those of their own ToString. A bool is
// "True" or "False", an enumeration without a ToString(value) its number, and an empty optional is empty.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(value, pattern);
    } else if constexpr (std::is_integral_v<T>) {
        return pattern.empty() ? std::to_string(value) : FormatNumber(static_cast<int64_t>(value), pattern);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else if constexpr (std::is_enum_v<T>) {
        return FormatNumber(static_cast<int64_t>(value), pattern);
    } else {
        static_assert(requires { value.has_value(); }, "This type has no text form: give it a ToString");
        return value.has_value() ? ToText(*value, pattern) : std::string();
    }
}

// Borrows a value of any type for the length of one Format call.
struct FormatArgument {
    const void* value;
    std::string (*write)(const void* value, std::string_view pattern);

    template <class T>
    static std::string Write(const void* value, std::string_view pattern) {
        return ToText(*static_cast<const T*>(value), pattern);
    }
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Format("{0} of {1:0.#}", a, b). "{{" and "}}" are braces. A malformed place or a missing argument throws.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format,
                      std::initializer_list<FormatArgument>{FormatArgument{&args, &FormatArgument::Write<Args>}...});
}

} // namespace zt
