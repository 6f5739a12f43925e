#include <functional>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PowerTimeManager.h"
#include "engine/base/Clock.h"
#include "engine/ui/Text.h"
#include "framework/UPlayerUtils.h"
#include "level/RunningLevel.h"
#include "level/prelevel/LevelInfoUI.h"
#include "level/results/WinUI.h"

namespace {

using Player = PlayerDataManager;

class EntryStamina : public RunningLevel {
protected:
    /// A new run of the game on the same save, with full stamina and no refill period left over, and with the level
    /// under test set up again.
    void Relaunch() {
        Player::SetGamePower(Player::maxPower + 1);
        Restart();
        RunningLevel::SetUp();
    }

    /// The refill countdown as a label bound now shows it, in seconds; -1 when it shows none.
    static int SecondsToNextPoint() {
        const engine::Ref<engine::Text> label = engine::Node::Create("Countdown")->Add<engine::Text>();
        PowerTimeManager::instance()->SetShowText(label, {});
        const std::string text = label->GetText();
        label->node->DestroyNow();
        const size_t colon = text.find(':');
        if (colon == std::string::npos) return -1;
        return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
    }
};

// Whatever takes the points, the refill goes on from them as a spend on the pre-level dialog makes it: from full
// stamina, or just after unlimited stamina ran out, a whole period starts then and there, and its start is saved; below
// full, the running countdown keeps its seconds.
TEST_F(EntryStamina, EveryWayOfTakingStaminaStartsTheRefillAsASpendShould) {
    struct Path {
        const char* name;
        std::function<void()> open, spend;
    };
    const Path paths[] = {
        {"the pre-level dialog",
         [this] {
             LevelInfoUI::Show(1, 12, nullptr);
             Wait(0.5f);
         },
         [this] { Drive("tap LevelInfoUI/StartBtn\nuntil GameUI"); }},
        {"a retry from the lose screen",
         [this] {
             Play();
             WinUI::Show(*Screen().levelMgr, 0, false, Customers());
         },
         [this] { Drive("tap WinUI/RetryBtn\nuntil GameUI"); }},
        {"the item store", [] {}, [] { DataManager::addCount(CurrentType::Power, -2); }},
    };
    struct Before {
        const char* name;
        std::function<void()> set;
        int power;
    };
    const Before befores[] = {
        {"full, topped up while a countdown ran",
         [this] {
             Player::SetGamePower(28);
             PowerTimeManager::instance()->SetStartTime(100);
             Wait(5.0f);
             Player::SetGamePower(30);
         },
         30},
        {"full, unlimited stamina just over",
         [] {
             Player::SetGamePower(30);
             UPlayerUtils::Save(PlayerPrefKey::InfinitePowerStarTime,
                                std::to_string(engine::Clock::Now().AddSeconds(-61).ticks));
             DataManager::setCount(CurrentType::PowerTime, 1);
         },
         30},
        {"below full, a countdown running",
         [this] {
             Player::SetGamePower(20);
             PowerTimeManager::instance()->SetStartTime(100);
             Wait(5.0f);
         },
         20},
    };
    for (const Path& path : paths) {
        for (const Before& before : befores) {
            SCOPED_TRACE(std::string(path.name) + ", " + before.name);
            Relaunch();
            before.set();
            path.open();
            const bool wholePeriod = before.power == Player::maxPower;
            const int due = SecondsToNextPoint();
            const engine::DateTime spent = engine::Clock::Now();
            path.spend();
            Wait(3.0f);
            const int waited = Player::SecondsSince(std::to_string(spent.ticks));

            EXPECT_EQ(Player::GetGamePower(), before.power - 2);
            EXPECT_NEAR(SecondsToNextPoint(), (wholePeriod ? Player::recoverTime : due) - waited, 1);
            EXPECT_FALSE(Player::GetUsePowerTime().empty());
            if (!wholePeriod) continue;
            EXPECT_NEAR(Player::SecondsSince(Player::GetUsePowerTime()), waited, 1);
            // The first point comes when the clock shows the whole period over, and not a frame before.
            const int64_t periodEnd =
                std::stoll(Player::GetUsePowerTime()) + Player::recoverTime * engine::DateTime::kTicksPerSecond;
            ASSERT_TRUE(WaitUntil([] { return Player::GetGamePower() > Player::maxPower - 2; }, 300.0f));
            EXPECT_EQ(engine::Clock::Ticks(), periodEnd);
        }
    }
}

}  // namespace
