#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"

/// The saved state of a daily award: the day it was last given as "yyyyMMdd", followed by a zero-padded count.
struct DatedCount {
    /// Nothing for the empty text, one that is not of this form, or a day that is not plausible.
    static std::optional<DatedCount> Parse(std::string_view text);
    std::string ToString(size_t countDigits) const;

    engine::DateTime date;
    int count = 0;
};
