/*
 * Keeps a colour as four float channels in which 1 is full strength. Nothing holds them to that
 * range until ToHex clamps them, so a product of colours may exceed it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a common colour name, in any case.
    static std::optional<Color> TryParse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // "RRGGBB", each channel truncated.
    std::string ToHex() const;

    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    // Defined below the struct, because a constexpr object of this type needs the type to be
    // complete.
    static const Color White, Black, Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace zt
