#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose values have names in content files and texts. Explicit values are integer literals:
//     ZT_ENUM(BuyMode, Single = 0, Ten, Max);
#define ZT_ENUM(Name, ...)           \
    enum class Name { __VA_ARGS__ }; \
    constexpr const char* EnumDefinition(Name) { return #__VA_ARGS__; }

// The same, inside a class.
#define ZT_NESTED_ENUM(Name, ...)    \
    enum class Name { __VA_ARGS__ }; \
    friend constexpr const char* EnumDefinition(Name) { return #__VA_ARGS__; }

namespace zt {

class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumInfo(std::string_view definition);

    const std::vector<Entry>& Entries() const { return _entries; }
    // A value without a name gives its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDefinition(value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info(EnumDefinition(E{}));
    return info;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

// What Format looks for.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumName(value);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    auto value = EnumInfoOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumInfoOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace zt
