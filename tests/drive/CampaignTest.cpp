// The campaign on a kitchen whose prices are incomplete: it fails the script with words, where it once followed a
// null.

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, FailsOnAStationWhoseNextLevelHasNoPrice) {
    const std::string file = "CFG/UDatapayConfig.json";
    const std::string bundled = *engine::Files::Read(DINER_SOURCE_DIR "/content/" + file);
    // The prices of the buns go to an id that nothing has. A missing level would take the next level's price.
    ASSERT_TRUE(engine::Contains(bundled, R"("itemId": 10001,)"));
    WriteContent(file, engine::Replace(bundled, R"("itemId": 10001,)", R"("itemId": 10991,)"));
    std::string failure;
    try {
        Drive("include common/no-guidance.drive\ncampaign 4");
    } catch (const drive::Failure& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, testing::HasSubstr(
                             "the bot cannot raise station 10001 to level 2, for which UDatapayConfig has no price"));
}

}  // namespace
