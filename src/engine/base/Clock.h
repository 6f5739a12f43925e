#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day without a zone, as ticks: units of 100 ns from midnight of 1 January of year 1.
struct DateTime {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// The ticks of 1970-01-01.
    static constexpr int64_t kUnixEpoch = 719'162 * kTicksPerDay;

    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads a text that follows `pattern` (see `ToString`) exactly.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    /// Whether a moment read back from storage can be believed: from the start of 1900 to the end of 2999. That is
    /// wider than any clock that a player sets, and narrow enough that no difference of two such moments, or of one
    /// and the clock, comes near overflowing.
    bool IsPlausible() const;
    /// A moment that was stored as its ticks in decimal; nothing for a text that is no whole number or a moment
    /// that is not plausible. Every stored moment is read through this or the next.
    static std::optional<DateTime> ReadStored(std::string_view ticks);
    /// A moment that was stored in `pattern`, as `Parse` reads it; nothing unless it is plausible.
    static std::optional<DateTime> ReadStored(std::string_view text, std::string_view pattern);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minute() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    /// Midnight at the start of this day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    /// Counts calendar days, so a difference of two is the number of midnights between them.
    int DayNumber() const { return static_cast<int>(ticks / kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return {ticks + static_cast<int64_t>(seconds * kTicksPerSecond)}; }
    DateTime AddDays(int days) const { return {ticks + days * kTicksPerDay}; }

    /// `pattern` may hold yyyy, MM, dd, HH, mm, ss and one to seven f (fraction of the second); the rest is copied.
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

    int64_t ticks = 0;
};

/// The wall clock, which the host supplies.
class Clock {
public:
    struct Reading {
        DateTime local;
        DateTime utc;
    };

    /// Local time.
    static DateTime Now();
    static int64_t Ticks() { return Now().ticks; }
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();
    static int64_t UnixMilliseconds() {
        return (UtcNow().ticks - DateTime::kUnixEpoch) / DateTime::kTicksPerMillisecond;
    }

    /// The operating system's clock, which is the source until another is set.
    static Reading ReadSystem();
    static void SetSource(std::function<Reading()> source);
};

}  // namespace engine
