#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

std::array<uint8_t, 32> Sha256(std::string_view bytes);
// In upper-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

} // namespace zt
