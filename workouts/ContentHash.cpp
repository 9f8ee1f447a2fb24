/*
 * Hashes a byte string with the nettle library's SHA-256 and writes the 32-byte digest out as
 * lowercase hexadecimal text.
 */
#include "workouts/ContentHash.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>

namespace fellstride::workouts {

std::string Sha256Hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    // Each byte gives two digits, high nibble first, so 0x3F becomes "3f" and the text is twice
    // the digest's length.
    for (const std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

} // namespace fellstride::workouts
