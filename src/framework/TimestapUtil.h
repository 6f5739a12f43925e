#pragma once

#include <string>

/// Chinese texts for a time stamp: whole seconds since 1970-01-01 UTC, as text. Both operations throw
/// `std::invalid_argument` for a stamp that is no whole number or is out of range.
class TimestapUtil {
public:
    /// The local month, day, hour and minute, as in "03月07日 09时05分".
    static std::string GetTime(const std::string& time);
    /// How long ago the stamp was, as in "2周前".
    std::string DateStringFromNow(const std::string& dt) const;
};
