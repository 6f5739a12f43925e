#include <limits>

#include "data/DataTest.h"

namespace {

using StaminaSumsTest = DataTest;

// What is added to stamina comes from a template field as well, which can hold any int.
TEST_F(StaminaSumsTest, AddingAnyIntStopsAtTheEndsOfStamina) {
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    const struct {
        int held, added, after;
    } cases[] = {{5, top, PlayerDataManager::maxPower},
                 {PlayerDataManager::maxPower, top, PlayerDataManager::maxPower},
                 {5, bottom, 0},
                 {0, bottom, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.held << " + " << test.added);
        PlayerDataManager::SetGamePower(test.held);
        PlayerDataManager::AddGamePower(test.added);
        EXPECT_EQ(PlayerDataManager::GetGamePower(), test.after);
    }
}

}  // namespace
