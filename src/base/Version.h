/*
 * Holds a version as four integers that are compared from left to right.
 */
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// Two to four numbers, such as 0.7.15. A missing part is -1, so 0.7 comes before 0.7.0.
class Version {
public:
    constexpr Version() = default;
    constexpr Version(int major, int minor, int build = -1, int revision = -1)
        : _parts{major, minor, build, revision} {}

    static std::optional<Version> TryParse(std::string_view text);
    static Version Parse(std::string_view text);

    int Major() const { return _parts[0]; }
    int Minor() const { return _parts[1]; }
    // -1 if the text or constructor gave no such part; the same goes for Revision.
    int Build() const { return _parts[2]; }
    int Revision() const { return _parts[3]; }
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    // The order of the elements is the order of comparison. A default Version prints as "0.0".
    std::array<int, 4> _parts{0, 0, -1, -1};
};

} // namespace zt
