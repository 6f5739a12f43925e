#include <map>

#include "check/Check.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Starts.h"

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The start refuses a content folder with lines that begin so, and the check reports the same.
void ExpectRefused(const std::string& folder, const std::vector<std::string>& lines) {
    const Start start = StartOn(folder);
    EXPECT_FALSE(start.reachedTheTitle);
    const std::string told = engine::Join(start.complaints, "\n");
    const std::vector<std::string> findings = check::Run({folder});
    for (const std::string& line : lines) {
        EXPECT_THAT(told, HasSubstr(line));
        EXPECT_THAT(findings, Contains(StartsWith(line)));
    }
}

/// Bundled tables with columns taken out of some of their rows, written one row a line.
class Omissions {
public:
    explicit Omissions(std::string folder) : folder(std::move(folder)) {}

    void Drop(const std::string& table, int id, const std::string& column) {
        const std::string file = "CFG/" + table + ".json";
        if (!tables.contains(file))
            tables[file] = *engine::Json::Parse(*engine::Files::Read(DINER_SOURCE_DIR "/content/" + file));
        for (engine::Json& row : tables[file].Items()) {
            if (row["id"].AsInt() != id) continue;
            ASSERT_TRUE(row.Erase(column)) << table << " " << id << " has no " << column;
        }
        std::vector<std::string> rows;
        for (const engine::Json& row : tables[file].Items()) rows.push_back(row.Dump());
        engine::Files::Write(folder + "/" + file, "[\n" + engine::Join(rows, ",\n") + "\n]\n");
    }

private:
    std::string folder;
    std::map<std::string, engine::Json> tables;
};

// Left out, these read as 0 or nothing: a station of no kind lost its level, a level without its win condition gave
// the win at once, a skill of no kind did nothing, a level without its goals threw when tapped, one without its
// customers never filled, and a customer without its model threw every frame. Whatever the table, only a column whose
// record names a default may be left out.
TEST(RecordRulesTest, AColumnThatARowLeavesOutWithoutADefaultStopsTheStart) {
    const struct {
        const char* table;
        int id;
        const char* column;
    } omitted[] = {
        {"UDataLevel", 11003, "winCondition"}, {"UDataLevel", 11004, "levelTarget"}, {"UDataLevel", 11005, "npcLib"},
        {"UDataStuff", 10002, "modelType"},    {"UDataSkill", 2001, "skillType"},    {"UDataNPC", 8001, "prefab"},
        {"UDataGameConfig", 21004, "value"},   {"UDataGuide", 13010, "selectTran"},
    };
    const engine::TemporaryFolder folder;
    Omissions omissions(folder.Path());
    std::vector<std::string> lines;
    for (const auto& [table, id, column] : omitted) {
        omissions.Drop(table, id, column);
        lines.push_back(
            engine::Format("CFG/{0}.json, row {1}, {2}: is missing, and the game needs it", table, id, column));
    }
    // These have defaults, which the game plays with.
    omissions.Drop("UDataLevel", 11003, "guideStep");
    omissions.Drop("UDataStuff", 10003, "cookAudio");
    ExpectRefused(folder.Path(), lines);

    const std::vector<std::string> findings = check::Run({folder.Path()});
    for (const char* defaulted : {"guideStep", "cookAudio"})
        EXPECT_THAT(findings, testing::Not(Contains(HasSubstr(defaulted))));
}

// Played on, a record cut short showed a blank shop card or an upgrade that could never be bought, a price below 0
// sold for nothing, and a gift code took coins away, added an item that nothing shows, or was answered "unknown"
// for every code when its file did not load.
TEST(RecordRulesTest, APriceRecordOrAGiftCodeThatCannotGiveWhatItSaysStopsTheStart) {
    const std::string gifts = "Offline/GiftCodes.json";
    const std::string prices = "CFG/UDatapayConfig.json";
    const std::string card = R"("1_1_0_25___0_0_1$2$500$$")";
    const std::pair<ContentEdit, std::vector<std::string>> cases[] = {
        {{prices, card, R"("1_1_0_")"},
         {R"(CFG/UDatapayConfig.json, item 5001: "1_1_0_" is not kind_count_coins_diamonds_materials__0_0_rewards)"}},
        {{prices, card, R"("1_1_0_25___x_0_1$2$500$$")"},
         {R"(CFG/UDatapayConfig.json, item 5001: "1_1_0_25___x_0_1$2$500$$" is not kind_count_coins)"}},
        {{prices, card, R"("1_1_0_-25___0_0_1$2$500$$")"},
         {"CFG/UDatapayConfig.json, item 5001, diamonds: -25 is not within 0 to 100000"}},
        {{prices, R"("1_1_150_0___0_0_1$7$50$$")", R"("1_1_-500_0___0_0_1$7$50$$")"},
         {"CFG/UDatapayConfig.json, item 5, coins: -500 is not within 0 to 1000000"}},
        {{prices, card, R"("1_1_0_25_110*0__0_0_1$2$500$$")"},
         {"CFG/UDatapayConfig.json, item 5001, materials: 0 is not within 1 to 10000"}},
        {{prices, card, R"("1_1_0_25___0_0_1$2$-500$$")"},
         {"CFG/UDatapayConfig.json, item 5001: a reward needs the id of a row and a count above 0"}},
        {{prices, card, R"("1_1_0_25___0_0_1$9999$1$$")"},
         {"CFG/UDatapayConfig.json, item 5001: a reward needs the id of a row and a count above 0"}},
        {{prices, card, R"("1_1_0_25___0_0_4$2$500$$")"},
         {"CFG/UDatapayConfig.json, item 5001: a reward of type 4 gives nothing; a type is 1, 2 or 3"}},
        // Every channel's table, whichever channel this build is for.
        {{"CFG/UDatapayConfig-vtest.json", "", R"({"items": [{"itemId": 5001, "content": "1_1_0_"}]})"},
         {R"(CFG/UDatapayConfig-vtest.json, item 5001: "1_1_0_" is not)"}},
        {{gifts, "", R"({"WELCOME": ["1_2_300", "1_2_-5"]})"},
         {R"(Offline/GiftCodes.json, code WELCOME: "1_2_-5" counts -5, and a reward counts 1 or more)"}},
        {{gifts, "", R"({"WELCOME": ["1_9999_1"]})"},
         {R"(Offline/GiftCodes.json, code WELCOME: "1_9999_1" names 9999, which no table has)"}},
        {{gifts, "", R"({"WELCOME": ["1_2", 300, "4_2_300", "1_2_3_4", "1_2_x", "1_2_ "]})"},
         {R"(Offline/GiftCodes.json, code WELCOME: "1_2" is not 1_id_count, 2_id_level or 3_0_level)",
          "Offline/GiftCodes.json, code WELCOME: 300 is not",
          R"(Offline/GiftCodes.json, code WELCOME: "4_2_300" is not)",
          R"(Offline/GiftCodes.json, code WELCOME: "1_2_3_4" is not)",
          R"(Offline/GiftCodes.json, code WELCOME: "1_2_x" is not)",
          R"(Offline/GiftCodes.json, code WELCOME: "1_2_ " is not)"}},
        {{gifts, "", R"({"WELCOME": ["1_2_300"], " ": ["1_2_300"]})"},
         {"Offline/GiftCodes.json: a code is empty, and can never be typed"}},
        {{gifts, "", R"({"WELCOME": []})"},
         {"Offline/GiftCodes.json, code WELCOME: has no reward, and would be used up for nothing"}},
        {{gifts, "", R"({"WELCOME": "1_2_300"})"},
         {"Offline/GiftCodes.json, code WELCOME: has no reward, and would be used up for nothing"}},
        {{gifts, "", R"({"WELCOME": ["1_2_300"])"},
         {"Offline/GiftCodes.json: the gift codes do not load: parse error at line 1"}},
        {{gifts, "", R"(["WELCOME"])"},
         {"Offline/GiftCodes.json: the gift codes do not load: it must be a JSON object of codes"}},
    };
    for (const auto& [edit, lines] : cases) {
        SCOPED_TRACE(lines.front());
        const engine::TemporaryFolder folder;
        engine::Files::Write(folder.Path() + "/" + edit.file, edit.from.empty() ? edit.to : EditedBundled(edit));
        ExpectRefused(folder.Path(), lines);
    }
}

// Whichever channel or build loads it, a price table must serve every row: a line about a channel's table names it.
TEST(RecordRulesTest, EveryPriceTableMustServeTheRows) {
    const std::string bundled = *engine::Files::Read(DINER_SOURCE_DIR "/content/CFG/UDatapayConfig.json");
    const engine::TemporaryFolder folder;
    engine::Files::Write(folder.Path() + "/CFG/UDatapayConfig-vtest.json",
                         engine::Replace(bundled, "|0_3_180_0___0_0_2$10005$3$$", ""));
    ExpectRefused(folder.Path(), {"CFG/UDataStuff.json, row 10005: needs a price record whose reward raises it to "
                                  "level 3 (CFG/UDatapayConfig-vtest.json)"});
    EXPECT_THAT(check::Run({folder.Path()}), testing::SizeIs(1));
}

}  // namespace
