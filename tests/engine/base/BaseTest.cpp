/*
 * Pins down the edge behaviour of the base helpers: splitting and number parsing, placeholders,
 * JSON, dates, random ranges and log listeners. Bad input is mostly expected to give an empty
 * result, a fallback or unchanged text, not an exception. The tables pair an input with its
 * expected answer, so a new edge case is a new row.
 */
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Strings, SplittingKeepsEmptyFields) {
    // Empty text is one empty field, not none; four separators give five fields.
    EXPECT_THAT(Split("", ';'), ElementsAre(""));
    EXPECT_THAT(Split(";a;;b;", ';'), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(Replace("a/nb/n", "/n", "\n"), "a\nb\n");
}

TEST(Strings, WholeNumbersParseStrictlyAs32Bits) {
    // Spaces, a line end and a plus sign around the number are accepted. Anything else is refused,
    // including 2147483648, which is one too large and must not wrap to a negative number.
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* text : {"", " ", "+", "+-1", "1.0", "1e3", "1 2", "12x", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    // The strict variant throws where ParseInt gives nothing.
    EXPECT_THROW(ToInt("x"), std::invalid_argument);
}

TEST(Strings, DecimalsUseAPointAndSevenDigits) {
    EXPECT_EQ(ParseFloat("2.5e1"), 25.0f);
    // A text too large for a float is refused instead of becoming infinity.
    for (const char* text : {"2,5", "nan", "inf", "1e99"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    // Negative zero is written as plain 0.
    EXPECT_EQ(Join(std::vector{0.5f, 3.0f, 0.1f, -0.0f, 1.0f / 3}, " "), "0.5 3 0.1 0 0.3333333");
}

TEST(Strings, FormattingFillsWhatItCanAndLeavesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1}-{0}-{1}", "{0}-7-{0}"},
        {"第{0}关", "第7关"},
        {"[{0,3}|{0,-3}|{0:D2}]", "[  7|7  |7]"},
        {"{{{0}}}", "{7}"},
        {"{2} {-1} {x} {} {0", "{2} {-1} {x} {} {0"},
        {"{0,999999999}", "{0,999999999}"},
    };
    // The second argument is itself the text "{0}". It must appear as it is, so filled-in values
    // are not searched for placeholders again. Unknown or broken placeholders stay, and so does
    // one with an absurd width.
    for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, 7, "{0}"), text);
}

TEST(Json, KeepsKeyOrderAndNumberKindsThroughARoundTrip) {
    const std::string text = R"({"z":1,"a":[1.0,-2.5,true,null,"雾\n\""],"big":9007199254740993,"m":{}})";
    Json json = Json::Parse(text).value();
    EXPECT_EQ(json.Dump(), text);
    EXPECT_TRUE(json["z"].IsInt());
    // 1.0 is a decimal although its value is whole, so it also keeps its point when written.
    EXPECT_FALSE(json["a"].Items()[0].IsInt());
    // The number is 2^53 + 1, which a double cannot hold exactly, yet it survives the round trip.
    // It does not fit 32 bits, so AsInt returns the fallback.
    EXPECT_EQ(json["big"].AsInt(-1), -1);
    EXPECT_EQ(json["absent"]["deeper"].AsInt(4), 4);

    // The new value comes out of the very object being changed. A replaced key keeps its place,
    // and a new one goes to the end.
    json.Set("z", json["m"]).Set("new", 2).Erase("a");
    EXPECT_EQ(json.Dump(), R"({"z":{},"big":9007199254740993,"m":{},"new":2})");
}

// A message that quotes a number should quote what its author wrote, not a rounded or reformatted value.
TEST(Json, ADecimalKeepsTheTextItWasWrittenAsButComparesByValue) {
    const std::string text = R"([1.50,-0.0,1e39,12345678901234567890,-9223372036854775809,0.1])";
    const Json json = Json::Parse(text).value();
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json.Items()[0], Json(1.5));
    EXPECT_EQ(json.Items()[3].AsDouble(), 12345678901234567890.0);
    EXPECT_EQ(Json(1.5).Dump(), "1.5");
    // A key that comes again keeps its place and takes the later value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":{"c":3}})")->Dump(), R"({"a":{"c":3},"b":2})");
}

TEST(Json, BadTextIsAnAnswerWithItsPlace) {
    std::string error;
    EXPECT_FALSE(Json::Parse("{\n\"a\": }", &error));
    EXPECT_THAT(error, testing::HasSubstr("line 2"));
    for (const std::string& text :
         {std::string(), std::string("1 2"), std::string("\"\xff\""), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::Parse(text));
    }
    // The text ends in the middle of a three-byte character. What Dump writes for it must still be
    // readable by Parse.
    EXPECT_TRUE(Json::Parse(Json("cut \xe9\x9b").Dump()));
}

TEST(DateTime, TicksCountFromYearOneAndFollowTheCalendar) {
    EXPECT_EQ(DateTime::From(1, 1, 1)->ticks, 0);
    // A tick is 100 ns, so a day has 864000000000 of them; 730119 days lie between year 1 and
    // 2000.
    EXPECT_EQ(DateTime::From(2000, 1, 1)->ticks, 630822816000000000);
    const DateTime leapEve = DateTime::From(2024, 2, 28, 23, 59, 59).value().AddSeconds(0.125);
    EXPECT_EQ(leapEve.ToString("yyyy_M_d mm:ss.ffff"), "2024_2_28 59:59.1250");
    // One second more crosses midnight into the leap day, and Date drops the remaining 0.125 s.
    EXPECT_EQ(leapEve.AddSeconds(1).Date(), DateTime::Parse("20240229", "yyyyMMdd"));
    for (const char* text : {"2023-02-29", "2024-13-01", "2024-2-9", "2024/02/09", "20x4-02-09", "0000-01-01"}) {
        EXPECT_EQ(DateTime::Parse(text, "yyyy-MM-dd"), std::nullopt) << text;
    }
}

TEST(DateTime, AStoredMomentIsReadOnlyWithinThePlausibleYears) {
    // The seconds reach within a day: 86399 is its last second, used to stand just outside or just
    // inside a limit.
    const auto ticks = [](int year, int month, int day, int seconds = 0) {
        return std::to_string(DateTime::From(year, month, day)->AddSeconds(seconds).ticks);
    };
    const struct {
        std::string stored;
        bool read;
    } cases[] = {
        {"-9223372036854775808", false},
        {"9223372036854775807", false},
        {"0", false},
        {"-5", false},
        {ticks(1899, 12, 31, 86399), false},
        {ticks(1900, 1, 1), true},
        {ticks(2026, 1, 31, 79200), true},
        {ticks(2999, 12, 31, 86399), true},
        {ticks(3000, 1, 1), false},
        {ticks(9999, 12, 31), false},
        {"99999999999999999999", false},
        {"6390549360e8", false},
        {"", false},
    };
    for (const auto& [stored, read] : cases) {
        const std::optional<DateTime> time = DateTime::ReadStored(stored);
        // Compares texts rather than flags, so a failure shows the moment that was read.
        EXPECT_EQ(time ? std::to_string(time->ticks) : "nothing", read ? stored : "nothing");
    }
    // The same limits, 1900 to 2999, hold for text read by a pattern, and a day missing from the
    // calendar is refused too.
    for (const auto& [stored, read] : {std::pair{"18991231", false},
                                       {"19000101", true},
                                       {"29991231", true},
                                       {"30000101", false},
                                       {"99991231", false},
                                       {"20260230", false}}) {
        EXPECT_EQ(DateTime::ReadStored(stored, "yyyyMMdd").has_value(), read) << stored;
    }
}
using BaseTest = EngineTest;

TEST_F(BaseTest, RandomRangesExcludeTheirEndAndFollowTheSeed) {
    const auto draw = [] {
        Random::Seed(9);
        std::vector<int> numbers(200);
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const auto numbers = draw();
    EXPECT_EQ(numbers, draw());
    // The set sorts the draws and drops repeats, so it shows that -1, 0 and 1 all came up and 2
    // did not.
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1));
    // An empty range gives its start. The widest one spans more than an int can hold, so its size
    // must not be worked out in 32 bits.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST_F(BaseTest, LogListenersMayLogFailAndLeave) {
    int calls = 0;
    int leaver = 0;
    // Captured by reference because the number is known only once AddListener has returned, while
    // the listener needs it to remove itself.
    leaver = Log::AddListener([&](const std::string&, const std::string&, LogKind) {
        ++calls;
        // Logging from inside a listener must not call the listeners again: calls stays at 1 and
        // the second listener does not hear this text.
        Log::Error("from a listener");
        Log::RemoveListener(leaver);
        // The exception must not keep the next listener from hearing "one".
        throw std::runtime_error("broken listener");
    });
    std::vector<std::string> heard;
    Log::AddListener([&heard](const std::string& text, const std::string&, LogKind) { heard.push_back(text); });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(heard, ElementsAre("one", "two"));
    // The second listener is still registered and refers to the local list, so Stop is called
    // while that list exists.
    Stop();
}

}  // namespace
