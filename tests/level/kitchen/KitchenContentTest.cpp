#include "KitchenFixture.h"
#include "data/records/UDataLevel.h"
#include "framework/UDataManager.h"
#include "level/kitchen/StuffDataManager.h"

namespace {

struct KitchenCase {
    int chapter;
    /// Held to each station's own limit.
    int stationLevel;
};

/// Follows the recipes of the tables through the bundled layouts, so that a missing view, sprite or row shows up.
class KitchenContentTest : public KitchenFixture, public testing::WithParamInterface<KitchenCase> {
protected:
    /// Taps until the product of the station has moved on or, for a base, lies on it.
    void Produce(int stuffId) {
        const StuffBindVO& station = Station(stuffId);
        const UDataStuff* feeder = StuffDataManager::Instance().FindCurStuffLastStuff(stuffId);
        if (feeder && Station(feeder->id).GetButton(0)) {
            ASSERT_TRUE(Use(feeder->id)) << feeder->id;
        }
        if (!station.GetButton(0)) {
            ASSERT_TRUE(Reaches(State::NONE, stuffId)) << stuffId;
            return;
        }
        ASSERT_TRUE(WaitUntil([&] { return Slot(stuffId).IsReady(); }, 30.0f)) << stuffId;
        if (!station.isFood) {
            ASSERT_TRUE(Use(stuffId)) << stuffId;
        }
    }

    /// The chapter's dishes that are ordered or in the recipe book; read from the bundled tables before the test's
    /// level exists.
    std::vector<int> MenuOf(int chapter) {
        Boot();
        std::vector<int> menu;
        const auto levels = UDataManager::Find<UDataLevel>("chapter", std::to_string(chapter));
        for (const UDataFood* dish : DataManagerFood::GetAllFoodData()) {
            const auto orders = [dish](const UDataLevel* level) {
                return std::ranges::count(level->foodLib, dish->id) > 0;
            };
            if (!dish->desplay && std::ranges::none_of(levels, orders)) continue;
            if (DataManagerFood::GetStuff(dish->stuff.front())->chapter == chapter) menu.push_back(dish->id);
        }
        Stop();
        return menu;
    }
};

TEST_P(KitchenContentTest, EveryDishCanBeMadeByTaps) {
    const std::vector<int> menu = MenuOf(GetParam().chapter);
    ASSERT_FALSE(menu.empty());
    Prepare(menu, "Level" + std::to_string(GetParam().chapter));
    for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(GetParam().chapter)) {
        Own(*station, std::min(GetParam().stationLevel, station->levelMax), station->countMax);
    }
    Enter();

    for (const int dish : menu) {
        SCOPED_TRACE(dish);
        const std::vector<int>& chain = DataManagerFood::GetFood(dish)->stuff;
        for (const int stuffId : chain) ASSERT_NO_FATAL_FAILURE(Produce(stuffId));
        EXPECT_EQ(Station(chain.front()).GetFoodId(0), dish);
        for (const auto& slot : Station(chain.front()).GetItemVOList()) slot->Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenContentTest,
                         testing::Values(KitchenCase{1, 1}, KitchenCase{1, 3}, KitchenCase{2, 1}, KitchenCase{2, 3},
                                         KitchenCase{901, 4}),
                         [](const auto& test) {
                             return engine::Format("Chapter{0}Level{1}", test.param.chapter, test.param.stationLevel);
                         });

}  // namespace
