#pragma once

// Text helpers. Everything here is UTF-8 and free of the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Keeps empty fields: "" gives one field, "a;" two.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

std::string Trim(std::string_view text);
/// The text without the UTF-8 byte order mark that some editors put at the start of a file.
std::string_view WithoutByteOrderMark(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The whole text must be one number in range; blanks around it and a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// As the `Parse` functions, for texts that must be numbers: these throw `std::invalid_argument`.
int ToInt(std::string_view text);
int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
/// The numbers of a separated list, by `ToInt`. Empty fields are left out.
std::vector<int> SplitInts(std::string_view text, char separator);

/// Up to 7 significant digits, without trailing zeros: 0.5, 3.
std::string ToText(float value);
/// Up to 15 significant digits.
std::string ToText(double value);
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
/// Whole numbers and enumerations print as numbers, booleans as "True" and "False".
template <class T>
requires(std::is_integral_v<T> || std::is_enum_v<T>) std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else {
        return std::to_string(value);
    }
}

/// Joins any range of texts or numbers.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
        if (!first) joined += separator;
        joined += ToText(item);
        first = false;
    }
    return joined;
}

/// Fills "{0}", "{1}", ... from `arguments`. "{0,5}" and "{0,-5}" align, a ":format" part is ignored, "{{" and "}}"
/// are braces. Never fails: a placeholder that is malformed or has no argument stays as written.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {ToText(arguments)...});
}

}  // namespace engine
