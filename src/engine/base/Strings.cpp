/*
 * Splits, trims, pads, parses and formats text. The number readers go through ParseNumber, which
 * answers nothing for bad text, and RequireNumber turns that into an exception for the throwing
 * variants. Replace and the list helpers build on Split. FormatList hands what stands between
 * braces to FillPlaceholder, which reads index and width with the same Split and ParseInt.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Bounds the width a placeholder can ask for, so "{0,2000000000}" stays as written instead of
// producing a huge string.
constexpr int kMaxAlignment = 1000;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and is
    // refused; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both checks are needed: "12a" reads as 12 without an error but stops before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // std::from_chars also reads "inf" and "nan", which are refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class Number>
Number RequireNumber(std::string_view text) {
    if (const auto value = ParseNumber<Number>(text)) return *value;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid number");
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // The bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
        // unchanged.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

/// `placeholder` is the text between the braces.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, const std::vector<std::string>& arguments) {
    // For "0,-5:X" the format part is cut off and the fields are "0" and "-5". Split gives at
    // least one field, so parts[0] exists even for "{}", whose empty index is then refused.
    const auto parts = Split(placeholder.substr(0, placeholder.find(':')), ',');
    const auto index = ParseInt(parts[0]);
    const auto alignment = parts.size() > 1 ? ParseInt(parts[1]) : 0;
    if (parts.size() > 2 || !index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!alignment || *alignment < -kMaxAlignment || *alignment > kMaxAlignment) return std::nullopt;
    std::string text = arguments[*index];
    if (*alignment >= 0) return PadLeft(text, *alignment);
    // A negative width pads on the right: "ab" at -5 gets three blanks. The maximum keeps a longer
    // text from being cut.
    text.resize(std::max<size_t>(text.size(), -*alignment), ' ');
    return text;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would be found at 0 forever without using up any text, so it skips the
    // loop and the whole text becomes one field.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    auto fields = Split(text, separator);
    std::erase(fields, "");
    return fields;
}

std::vector<int> SplitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& field : SplitNonEmpty(text, separator)) numbers.push_back(ToInt(field));
    return numbers;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replacing "." by "-" in "a.b." splits it into "a", "b" and "", which join to "a-b-".
    // Inserted text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string PadLeft(std::string_view text, size_t width, char fill) {
    // The minimum keeps the unsigned subtraction from wrapping when the text is already wider. The
    // width counts bytes, not characters.
    return std::string(width - std::min(width, text.size()), fill).append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

int ToInt(std::string_view text) {
    return RequireNumber<int>(text);
}

int64_t ToLong(std::string_view text) {
    return RequireNumber<int64_t>(text);
}

float ToFloat(std::string_view text) {
    return RequireNumber<float>(text);
}

std::string ToText(float value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.7G}", value + 0.0f);
}

std::string ToText(double value) {
    return fmt::format("{:.15G}", value + 0.0);
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Dropping one brace lets the code below copy the other, so "{{0}}" comes out as
            // "{0}".
            pattern.remove_prefix(1);
        } else if (close != std::string_view::npos) {
            if (const auto filled = FillPlaceholder(pattern.substr(1, close - 1), arguments)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // An opening brace whose placeholder was refused also ends up here: only the brace is
        // copied, and what follows is scanned as ordinary pattern.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace engine
