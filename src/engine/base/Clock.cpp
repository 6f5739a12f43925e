/*
 * Converts tick counts to and from calendar fields and patterned text, and tells the current time.
 * Dates go through `std::chrono` as whole days, and the time of day is added in ticks. `Parse`
 * collects digits and leaves the checking of ranges to `From`; the `ReadStored` overloads add the
 * bounds of `IsPlausible`. `Clock` asks a replaceable source for local and UTC time together.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>
#include <map>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Day numbers here start at year 1 and those of `std::chrono` at 1970; this is the difference.
constexpr int kUnixEpochDay = DateTime::kUnixEpoch / DateTime::kTicksPerDay;
// `ToString` uses a letter's position here as the index into its `fields` array, so both must keep
// the same order.
constexpr std::string_view kFieldLetters = "yMdHms";

struct ClockState {
    std::function<Clock::Reading()> source = Clock::ReadSystem;
};

chrono::year_month_day CalendarOf(const DateTime& time) {
    return chrono::sys_days(chrono::days(time.DayNumber() - kUnixEpochDay));
}

/// The run of equal characters that `pattern` has at `start`.
std::string_view RunAt(std::string_view pattern, size_t start) {
    // For a run that reaches the end the search gives `npos`, and `substr` cuts the oversized
    // count to what is left.
    return pattern.substr(start, pattern.find_first_not_of(pattern[start], start) - start);
}

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    // The ranges above let 30 February through; this turns it down, as it does 29 February outside
    // leap years.
    if (!date.ok()) return std::nullopt;
    const int64_t days = chrono::sys_days(date).time_since_epoch().count();
    return DateTime{kUnixEpoch + days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    std::map<char, int> fields;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (kFieldLetters.find(pattern[i]) == std::string_view::npos) {
            // Digits under `f` are checked but not kept, so the result is in whole seconds.
            if (pattern[i] == 'f' ? !isDigit : text[i] != pattern[i]) return std::nullopt;
        } else {
            if (!isDigit) return std::nullopt;
            // Digits gather by letter: under yyyy, "2024" grows as 2, 20, 202, 2024.
            fields[pattern[i]] = fields[pattern[i]] * 10 + (text[i] - '0');
        }
    }
    // Date parts that the pattern lacks become 1, while missing time parts become 0 through
    // `operator[]`. A pattern of only HH:mm thus gives a time on the first day of year 1, which
    // `ReadStored` rejects as implausible.
    for (const char letter : {'y', 'M', 'd'}) fields.try_emplace(letter, 1);
    return From(fields['y'], fields['M'], fields['d'], fields['H'], fields['m'], fields['s']);
}

bool DateTime::IsPlausible() const {
    static constexpr int64_t earliest = 693'595 * kTicksPerDay;  // 1900-01-01
    static constexpr int64_t end = 1'095'362 * kTicksPerDay;     // 3000-01-01
    return ticks >= earliest && ticks < end;
}

std::optional<DateTime> DateTime::ReadStored(std::string_view ticks) {
    const std::optional<int64_t> number = ParseLong(ticks);
    if (!number || !DateTime{*number}.IsPlausible()) return std::nullopt;
    return DateTime{*number};
}

std::optional<DateTime> DateTime::ReadStored(std::string_view text, std::string_view pattern) {
    const std::optional<DateTime> time = Parse(text, pattern);
    if (!time || !time->IsPlausible()) return std::nullopt;
    return time;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    for (size_t i = 0; i < pattern.size();) {
        const std::string_view run = RunAt(pattern, i);
        if (const size_t field = kFieldLetters.find(run[0]); field != std::string_view::npos) {
            text += PadLeft(ToText(fields[field]), run.size(), '0');
        } else if (run[0] == 'f') {
            // Padded to all seven digits before the cut, so leading zeros count: 50,000 ticks are
            // 0050000, and fff shows 005. The fraction is cut, not rounded.
            text += PadLeft(ToText(ticks % kTicksPerSecond), 7, '0').substr(0, run.size());
        } else {
            text += run;
        }
        i += run.size();
    }
    return text;
}

DateTime Clock::Now() {
    return Slot<ClockState>().source().local;
}

DateTime Clock::UtcNow() {
    return Slot<ClockState>().source().utc;
}

Clock::Reading Clock::ReadSystem() {
    using TickDuration = chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto now = chrono::system_clock::now();
    const DateTime utc{DateTime::kUnixEpoch + chrono::duration_cast<TickDuration>(now.time_since_epoch()).count()};
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the offset in seconds at this very moment, daylight saving included: 7200 for
    // two hours ahead of UTC. Adding it to the UTC ticks keeps the fraction of the second, which
    // `std::tm` has no room for.
    return {DateTime{utc.ticks + local.tm_gmtoff * DateTime::kTicksPerSecond}, utc};
}

void Clock::SetSource(std::function<Reading()> source) {
    // The source must be callable, since `Now` and `UtcNow` invoke it unchecked.
    Slot<ClockState>().source = std::move(source);
}

}  // namespace engine
