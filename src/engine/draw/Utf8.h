#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

inline bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Removes the first character of a text that is not empty and returns it. A malformed one reads as U+FFFD.
inline char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    char32_t code = lead & (0x3Fu >> std::max(missing, 0));
    for (; missing > 0 && !text.empty() && IsContinuation(text.front()); --missing) {
        code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return missing == 0 ? code : U'\uFFFD';
}

/// The character in UTF-8.
inline std::string Encode(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    std::string bytes(1, static_cast<char>(kLead[tail] | (code >> (6 * tail))));
    for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80u | ((code >> shift) & 0x3Fu));
    return bytes;
}

inline std::size_t Length(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsContinuation));
}

/// Whether every character of the text is well formed. U+FFFD written out is.
inline bool IsWellFormed(std::string_view text) {
    while (!text.empty()) {
        const std::string_view before = text;
        if (TakeFirst(text) == U'\uFFFD' && !before.starts_with("\uFFFD")) return false;
    }
    return true;
}

inline void RemoveLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine::Utf8
