/*
 * Computes SHA-256 digests with OpenSSL, as raw bytes or as text.
 */
#include "platform/Sha256.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/Error.h"

namespace zt {

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<uint8_t, 32> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw Error(ErrorKind::InvalidOperation, "Could not compute a SHA-256 digest");
    }
    return digest;
}

// Each byte gives two digits, padded with a zero, so 10 becomes "0A" and the text is 64 characters
// long.
std::string Sha256Hex(std::string_view bytes) { return fmt::format("{:02X}", fmt::join(Sha256(bytes), "")); }

} // namespace zt
