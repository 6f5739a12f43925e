// A bad cell of a table that loads is told at the start or where play reads it, naming its table, row and column.
// column.

#include "drive/Script.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace {

struct BadCell {
    const char* name;
    // The file to change, the text to find in it, and the text that takes its place.
    ContentEdit edit;
    // Script lines run after the shared level opening. Empty when that opening alone brings the
    // complaint out, as it does for a bad level row.
    const char* play;
    /// A pattern.
    const char* words;
};

class BadRowTest : public GameTest, public testing::WithParamInterface<BadCell> {};

TEST_P(BadRowTest, NamesTheTableTheRowAndTheColumn) {
    const BadCell& bad = GetParam();
    // The edit is written before the script runs, so that the run meets the bad cell.
    WriteContent(bad.edit);
    printer = [](const std::string&) {};
    drive::Script script(*this, DINER_SOURCE_DIR "/tests/scenarios");
    script.Run(std::string("include common/level.drive\n") + bad.play, "script");
    // One matching complaint is enough, and the words may stand anywhere in it, so further
    // complaints do not fail the case.
    EXPECT_THAT(script.Complaints(), testing::Contains(testing::ContainsRegex(bad.words)));
}

// The level cases pin row 11001. StationPrice needs "play" and accepts rows 10000 to 10099, since
// its edit names no row. Its array is reported as "[1", the piece before the comma. Case names
// become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadRowTest,
    testing::Values(BadCell{"StarTargets",
                            {"CFG/UDataLevel.json", R"("levelTarget": "11;16;20")", R"("levelTarget": 12345)"},
                            "",
                            R"(CFG/UDataLevel\.json, row 11001: levelTarget must be three ascending numbers above 0)"},
                    BadCell{"OrderSizes",
                            {"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2")"},
                            "",
                            R"(CFG/UDataLevel\.json, row 11001, countLib: "2" is not a pair of numbers such as 1_2)"},
                    BadCell{"FixedOrders",
                            {"CFG/UDataLevel.json", R"("fixFood": "9008;9002;9002")", R"("fixFood": "9008;9002,9")"},
                            "",
                            R"(CFG/UDataLevel\.json, row 11001, fixFood: "9002,9" is not a valid number)"},
                    BadCell{"Customers",
                            {"CFG/UDataLevel.json", R"("npcLib": "8001,8002,8003")", R"("npcLib": "8001,8777,8003")"},
                            "",
                            R"(CFG/UDataLevel\.json, row 11001, npcLib: UDataNPC has no id 8777)"},
                    BadCell{"StationPrice",
                            {"CFG/UDataStuff.json", R"("goldNum": "2;3;4")", R"("goldNum": [1,2])"},
                            "play",
                            R"(CFG/UDataStuff\.json, row 100[0-9][0-9], goldNum: "\[1" is not a valid number)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
