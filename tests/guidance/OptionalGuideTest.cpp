#include <set>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/ui/Ui.h"
#include "framework/UDataManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "screens/boot/LoadingUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "support/GameTest.h"

namespace {

class OptionalGuideTest : public GameTest {
protected:
    /// Plays a long level with only these dishes on the menu, in the kitchen of `level`. Every guest gives `order`.
    void Enter(const UDataLevel& level, const std::string& foodLib, const std::string& order) {
        engine::Json row = engine::Json::Object();
        for (const auto& [key, value] : level.Values) row.Set(engine::Replace(key, "_s_", ""), value);
        row.Set("foodLib", foodLib).Set("fixFood", engine::Join(std::vector(4, order), ";")).Set("foodScreenNum", "");
        row.Set("levelType", 2)
            .Set("LevelTime", 600)
            .Set("lostCondition", 0)
            .Set("NpcAddSpeed", 0)
            .Set("sameFoodNum", 0);
        row.Set("countLib", "1_4;2_0;3_0").Set("guideStep", 0).Set("storyId", 0);
        const int chapter = level.chapter;
        const int number = level.level;
        const engine::Json endless =
            engine::Json(row).Set("id", 11999).Set("level", 900).Set("countLib", "1_4;2_4;3_4");
        WriteContent("CFG/UDataLevel.json", engine::Json::Array({row, endless}).Dump());

        Restart();
        Boot();
        ChapterDataManager::Instance().SetChapter(chapter);
        PlayerDataManager::SetChapterLevel(chapter, number);
        // The map unlocks the stations as it works out its upgrade advice.
        for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(chapter))
            PlayerDataManager::GetStuffInitLv(*station);
        LevelInfoManager::Instance().SetLevel(chapter, number);
        LoadingUI::LoadGame();
        Drive("until GameUI");
    }

    /// Taps whatever the finger points at, until the dish has been served that way.
    bool FollowFingerTo(int dishId) {
        for (int taps = 0; taps < 120 && !DataManagerFood::IsFirstGuide(dishId); ++taps) {
            if (IsShown("GameUI/Finger")) Click(engine::Ui::CentreOf(*At("GameUI/Finger")));
            Wait(0.5f);
        }
        return DataManagerFood::IsFirstGuide(dishId);
    }

    /// A copy of the first level that serves the dish, since the records go with a restart.
    static UDataLevel FirstLevelWith(int dishId) {
        for (const UDataLevel* level : UDataManager::Find<UDataLevel>()) {
            if (std::ranges::count(level->foodLib, dishId) > 0) return *level;
        }
        throw drive::Failure(engine::Format("no level serves dish {0}", dishId));
    }
};

TEST_F(OptionalGuideTest, TheFingerAloneLeadsToEveryMarkedDishAndThenGoes) {
    Boot();
    std::map<int, UDataLevel> levels;
    for (const UDataFood* dish : DataManagerFood::GetAllFoodData()) {
        if (dish->isFirstGuide) levels.emplace(dish->id, FirstLevelWith(dish->id));
    }
    ASSERT_FALSE(levels.empty());
    for (const auto& [dishId, level] : levels) {
        // A level cannot draw its opening orders from some dishes alone, so its plate's first dish goes along.
        const int plate = DataManagerFood::GetFood(dishId)->stuff.front();
        const int plain = DataManagerFood::GetStuffVO(plate)->foodList.front().second;
        Enter(level, engine::Join(std::set{plain, dishId}, ","), std::to_string(dishId));
        EXPECT_TRUE(FollowFingerTo(dishId)) << "dish " << dishId;
        Wait(1.0f);
        EXPECT_FALSE(IsShown("GameUI/Finger")) << "dish " << dishId;
    }
}

TEST_F(OptionalGuideTest, AFinishedDishComesFirstAndOneWithoutAMarkIsNeverPointedAt) {
    constexpr int kDrink = 9008, kUnmarked = 9002, kMarked = 9004;
    Boot();
    const UDataLevel level = FirstLevelWith(kMarked);
    Enter(level, "9002,9004", std::to_string(kUnmarked));
    EXPECT_FALSE(WaitUntil([&] { return IsShown("GameUI/Finger"); }, 25.0f));

    // The drink has poured itself by the time the guest orders.
    Enter(level, "9004,9008", engine::Join(std::array{kMarked, kDrink}, "_"));
    EXPECT_TRUE(FollowFingerTo(kDrink));
    EXPECT_FALSE(DataManagerFood::IsFirstGuide(kMarked));
}

}  // namespace
