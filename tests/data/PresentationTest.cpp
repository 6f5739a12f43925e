// The few places where the game data shows a picture or makes a sound.

#include "data/GameCommonLogicMgr.h"
#include "data/progress/CopyrightDataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataLevel.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "support/GameTest.h"

namespace {

class PresentationTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(PresentationTest, ALevelsConditionsChooseItsIcons) {
    const auto image = engine::Node::Create("Icon")->Add<engine::Image>();
    const GameCommonLogicMgr& logic = GameCommonLogicMgr::Instance();
    UDataLevel level;
    for (const auto& [condition, sprite] : {std::pair{1, "npc_paste"}, {4, "npc_leave"}}) {
        level.lostCondition = condition;
        // The same image serves all cases, so each call must replace what the one before it set.
        logic.InitFailImg(*image, level);
        EXPECT_EQ(image->GetSprite().Name(), sprite);
    }
    // 0 comes first and hides the icon, so 5 also proves that a hidden icon is shown again. The
    // return value tells the same as the node's state.
    for (const int condition : {0, 5}) {
        level.lostCondition = condition;
        EXPECT_EQ(logic.InitFailImg(*image, level), condition != 0);
        EXPECT_EQ(image->node->ActiveSelf(), condition != 0);
    }
    level.winCondition = 2;
    logic.InitWinImg(*image, level);
    EXPECT_EQ(image->GetSprite().Name(), "target_like");
}

TEST_F(PresentationTest, NothingIsHeardWhileTheGameIsOutOfFocus) {
    // Out of focus goes first, as a sound left over from the focused pass would still count as
    // playing.
    for (const bool focused : {false, true}) {
        SetFocus(focused);
        USoundManager::Play("关卡胜利");
        EXPECT_EQ(USoundManager::IsPlaying("关卡胜利"), focused);
    }
}

TEST_F(PresentationTest, OnlyAReviewBuildHasTheCookGreetSomeCustomers) {
    const std::string line = "岚墩_嘿嘿俺的手艺还不错吧";
    PlayerDataManager::SetLinUpHero(1001);
    const auto greetings = [&] {
        int count = 0;
        for (int customer = 0; customer < 1000; ++customer) {
            CopyrightDataManager::Instance().PlayNPCEnterAudio();
            count += USoundManager::IsPlaying(line);
            // Stopped after each customer, so that one greeting is not counted again for the next.
            USoundManager::Stop(line);
        }
        return count;
    };
    EXPECT_EQ(greetings(), 0);
    CopyrightDataManager::Instance().InitCopyrightData(true, "");
    // Accepts 260 to 360 greetings. For independent draws at 31 percent the standard deviation
    // over 1000 is about 15, so chance rarely breaks the margin.
    EXPECT_NEAR(greetings(), 310, 50);
}

}  // namespace
