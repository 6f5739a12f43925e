// The bots on kitchens that lead nowhere or cannot be raised: they fail the script with words, where they once
// followed a null.

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace {

struct BrokenKitchen {
    const char* name;
    ContentEdit edit;
    const char* words;
    const char* script = "include common/level.drive\nplay";
};

class BotTest : public GameTest, public testing::WithParamInterface<BrokenKitchen> {};

TEST_P(BotTest, FailsOnAKitchenThatLeadsNowhere) {
    const BrokenKitchen& broken = GetParam();
    WriteContent(broken.edit);
    std::string failure;
    try {
        Drive(broken.script);
    } catch (const drive::Failure& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, testing::HasSubstr(broken.words));
}

INSTANTIATE_TEST_SUITE_P(
    Bot, BotTest,
    testing::Values(
        BrokenKitchen{"UnknownDish",
                      {"CFG/UDataLevel.json", R"("foodLib": "9002,9008")", R"("foodLib": "9002,9008,9777")"},
                      "CFG/UDataLevel.json, row 11001, foodLib: UDataFood has no id 9777"},
        BrokenKitchen{"UnknownNextStuff",
                      {"CFG/UDataStuff.json",
                       R"("name": "Grill", "chapter": 1, "StuffType": "1_1", "modelType": 2, "nextStuff": 0)",
                       R"("name": "Grill", "chapter": 1, "StuffType": "1_1", "modelType": 2, "nextStuff": 10777)"},
                      "CFG/UDataStuff.json, row 10003, nextStuff: UDataStuff has no id 10777"},
        // The prices of the buns go to an id that nothing has: a level missing from them would take the
        // next level's price. The start refuses such a kitchen now, before the bot could be stuck in it.
        BrokenKitchen{"UnpricedUpgrade",
                      {"CFG/UDatapayConfig.json", R"("itemId": 10001,)", R"("itemId": 10991,)"},
                      "CFG/UDataStuff.json, row 10001: needs a price record whose reward raises it to level 2",
                      "include common/no-guidance.drive\ncampaign 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
