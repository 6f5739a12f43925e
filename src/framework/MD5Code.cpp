/*
 * Scrambles bytes into lowercase hex text, two digits a byte, and back, XORing each byte with
 * `Mask`. Both directions chain on the scrambled byte, starting from 0, so they must change
 * together.
 */
#include "framework/MD5Code.h"

#include <cstdint>

namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

// Each byte is masked by its position and by the scrambled byte before it, so equal letters come out different.
uint8_t Mask(size_t position, uint8_t previous) {
    // The cast keeps the low eight bits. At position 0 the mask is 0x5B, so "A" (0x41) becomes
    // 0x1A, written "1a".
    return static_cast<uint8_t>(0x5B + position * 0x3D + previous * 0x1F);
}

}  // namespace

std::string MD5Code::Encode(std::string_view source) {
    std::string encoded;
    encoded.reserve(source.size() * 2);
    uint8_t previous = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        previous = static_cast<uint8_t>(source[i]) ^ Mask(i, previous);
        encoded += kDigits[previous >> 4];
        encoded += kDigits[previous & 0xF];
    }
    return encoded;
}

std::string MD5Code::Decode(std::string_view source) {
    if (source.size() % 2 != 0 || source.find_first_not_of(kDigits) != std::string_view::npos) return {};
    std::string decoded;
    uint8_t previous = 0;
    for (size_t i = 0; i < source.size() / 2; ++i) {
        const auto byte = static_cast<uint8_t>(kDigits.find(source[2 * i]) << 4 | kDigits.find(source[2 * i + 1]));
        decoded += static_cast<char>(byte ^ Mask(i, previous));
        // The next mask needs the scrambled byte, not the decoded one.
        previous = byte;
    }
    return decoded;
}
