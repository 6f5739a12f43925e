/*
 * Splits a saved text after its eighth character into day and count, and writes the two back in
 * that form.
 */
#include "screens/awards/DatedCount.h"

#include "engine/base/Strings.h"

namespace {
constexpr std::string_view kDatePattern = "yyyyMMdd";
}

std::optional<DatedCount> DatedCount::Parse(std::string_view text) {
    // At least one character must follow the date: "2024010503" gives 5 January 2024 and 3.
    if (text.size() <= kDatePattern.size()) return std::nullopt;
    const auto date = engine::DateTime::ReadStored(text.substr(0, kDatePattern.size()), kDatePattern);
    const auto count = engine::ParseInt(text.substr(kDatePattern.size()));
    if (!date || !count) return std::nullopt;
    return DatedCount{*date, *count};
}

std::string DatedCount::ToString(size_t countDigits) const {
    return date.ToString(kDatePattern) + engine::PadLeft(engine::ToText(count), countDigits, '0');
}
