/*
 * Turns a stamp of seconds into a local `DateTime`, which is either printed or subtracted from the
 * local clock to pick an age text from a table. Both paths go through `LocalTime`, so they reject
 * the same stamps.
 */
#include "framework/TimestapUtil.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace {

using engine::DateTime;

constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = DateTime::kTicksPerDay;
constexpr int64_t kYear10000 = 3'652'059 * kDay;

/// A span longer than `above` reads as `format`, filled with its whole number of `unit`.
struct Age {
    int64_t above;
    int64_t unit;
    const char* format;
};

// Must run from longest to shortest, as the first row that the span exceeds wins. Exactly 7 days
// still reads "7天前"; one tick more reads "1周前".
constexpr Age kAges[] = {
    {90 * kDay, kDay, "3个月前"}, {60 * kDay, kDay, "2个月前"},    {30 * kDay, kDay, "1个月前"},
    {14 * kDay, kDay, "2周前"},   {7 * kDay, kDay, "1周前"},       {kDay, kDay, "{0}天前"},
    {kHour, kHour, "{0}小时前"},  {kMinute, kMinute, "{0}分钟前"}, {kSecond, kSecond, "{0}秒前"},
};

DateTime LocalTime(const std::string& stamp) {
    // The two clocks are read a moment apart; zones differ by whole minutes.
    const double zone = static_cast<double>(engine::Clock::Now().ticks - engine::Clock::UtcNow().ticks);
    const int64_t localEpoch = DateTime::kUnixEpoch + std::llround(zone / kMinute) * kMinute;

    // Seven more zeros turn seconds into ticks: "5" becomes 50000000.
    const int64_t ticks = engine::ToLong(stamp + "0000000");
    // The limits are shifted instead of the stamp, so a huge stamp is refused before the addition
    // could overflow.
    if (ticks < -localEpoch || ticks >= kYear10000 - localEpoch) {
        throw std::invalid_argument("time stamp out of range: " + stamp);
    }
    return {localEpoch + ticks};
}

}  // namespace

std::string TimestapUtil::GetTime(const std::string& time) {
    return LocalTime(time).ToString("MM月dd日 HH时mm分");
}

std::string TimestapUtil::DateStringFromNow(const std::string& dt) const {
    const int64_t span = engine::Clock::Now().ticks - LocalTime(dt).ticks;
    for (const Age& age : kAges) {
        if (span > age.above) return engine::Format(age.format, span / age.unit);
    }
    // Reached by spans of up to one second and by stamps in the future.
    return "1秒前";
}
