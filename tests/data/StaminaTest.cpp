#include "data/DataTest.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PowerTimeManager.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

using Player = PlayerDataManager;

class StaminaTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        timer = engine::Node::Create("Timer")->Add<PowerTimeManager>();
        label = engine::Node::Create("Label")->Add<engine::Text>();
        timer->SetShowText(label, [this] { ++refreshes; });
    }

    void BuyUnlimited(int minutes) {
        if (!DataManager::isGet(CurrentType::PowerTime))
            UPlayerUtils::Save(PlayerPrefKey::InfinitePowerStarTime, Player::NowText());
        DataManager::addCount(CurrentType::PowerTime, minutes);
    }

    engine::Ref<PowerTimeManager> timer;
    engine::Ref<engine::Text> label;
    int refreshes = 0;
};

TEST_F(StaminaTest, OnlyGoingPastTheCapEndsTheRefillPeriod) {
    Player::SetUsePowerTime("123");
    Player::AddGamePower(30);
    EXPECT_EQ(Player::GetUsePowerTime(), "123");
    DataManager::addCount(CurrentType::Power, 10);
    EXPECT_EQ(Player::GetGamePower(), 30);
    Drive("item 3 30\nsaved UsePowerTime \"\"");
}

TEST_F(StaminaTest, TheCountdownGrantsAPointAndHidesAtTheCap) {
    Player::SetGamePower(28);
    timer->SetStartTime(8);
    timer->SetStartTime(300);
    Wait(1.5f);
    EXPECT_EQ(label->GetText(), "0:07");
    Wait(7.0f);
    EXPECT_EQ(std::tuple(Player::GetGamePower(), refreshes, label->GetText()), std::tuple(29, 1, "5:00"));
    EXPECT_EQ(Player::SecondsSince(Player::GetUsePowerTime()), 0);

    Wait(320.0f);
    EXPECT_FALSE(label->node->ActiveSelf());
    Drive("item 3 30\nsaved Addtimes 2");
}

TEST_F(StaminaTest, ALabelBoundWhileStaminaIsShortShowsTheSecondsLeftAtOnce) {
    Player::SetGamePower(20);
    timer->SetStartTime(125);
    Wait(2.5f);
    for (const auto& [power, shown] : {std::pair{20, "2:03"}, {30, ""}}) {
        Player::SetGamePower(power);
        const engine::Ref<engine::Text> fresh = engine::Node::Create("Fresh")->Add<engine::Text>();
        timer->SetShowText(fresh, {});
        EXPECT_EQ(fresh->GetText(), shown) << power << " points";
    }
}

TEST_F(StaminaTest, MinutesBoughtDuringAnUnlimitedSpanAreNotLost) {
    BuyUnlimited(1);
    timer->SetInfinitePower(label, Player::GetInfinitePowerSeconds());
    Step();
    EXPECT_EQ(label->GetText(), "0:59");
    BuyUnlimited(2);

    Wait(170.0f);
    EXPECT_EQ(std::tuple(DataManager::getCount(CurrentType::PowerTime), refreshes), std::tuple(3, 0));
    Wait(15.0f);
    EXPECT_EQ(refreshes, 1);
    Drive("item 8 0\nsaved InfinitePowerStarTime \"\"");
}

TEST_F(StaminaTest, ALabelSharedByBothCountdownsTurnsToTheRefillAsTheUnlimitedSpanEnds) {
    Player::SetGamePower(20);
    timer->SetStartTime(125);
    Wait(0.5f);  // So that the two countdowns' seconds fall in different frames.
    BuyUnlimited(1);
    timer->SetInfinitePower(label, Player::GetInfinitePowerSeconds());
    ASSERT_TRUE(WaitUntil([] { return DataManager::getCount(CurrentType::PowerTime) == 0; }, 61.0f));
    EXPECT_EQ(std::pair(label->GetText(), timer->SecondsToNextPoint()), std::pair(std::string("1:06"), 66));
}

TEST_F(StaminaTest, BothCountdownsGoOnAfterTheirScreenIsGone) {
    Player::SetGamePower(10);
    BuyUnlimited(1);
    timer->SetStartTime(70);
    timer->SetInfinitePower(label, 60);
    label->node->DestroyNow();
    Wait(80.0f);
    EXPECT_EQ(refreshes, 0);
    Drive("item 3 11\nitem 8 0");
}

TEST_F(StaminaTest, SixtyFramesMakeASecondOfEitherCountdown) {
    Player::SetGamePower(28);
    timer->SetStartTime(300);
    BuyUnlimited(1);
    timer->SetInfinitePower(label, 60);  // Its first second passes in the first frame.
    Step(59 * 60 - 1);
    EXPECT_EQ(DataManager::getCount(CurrentType::PowerTime), 1);
    Step();
    EXPECT_EQ(DataManager::getCount(CurrentType::PowerTime), 0);

    Step(300 * 60 - 59 * 60 - 1);
    EXPECT_EQ(Player::GetGamePower(), 28);
    Step();
    EXPECT_EQ(Player::GetGamePower(), 29);
    Step(300 * 60);
    EXPECT_EQ(Player::GetGamePower(), 30);
}

TEST_F(StaminaTest, AMovedClockOrASpoiltTimeNeverLengthensAnUnlimitedSpan) {
    BuyUnlimited(10);
    for (const auto& [secondsLater, left] : {std::pair{100, 500}, {-86400, 500}, {-60, 500}, {2 * 86400, 0}}) {
        SCOPED_TRACE(secondsLater);
        Relaunch(secondsLater);
        EXPECT_EQ(Player::GetInfinitePowerSeconds(), left);
    }
    UPlayerUtils::Save(PlayerPrefKey::InfinitePowerStarTime, "yesterday");
    EXPECT_EQ(Player::GetInfinitePowerSeconds(), 0);
}

TEST_F(StaminaTest, AClockSetBackDuringAnUnlimitedSpanDoesNotStretchIt) {
    BuyUnlimited(1);
    timer->SetInfinitePower(label, Player::GetInfinitePowerSeconds());
    Wait(20.0f);
    Host().SetTime(Host().Time().AddSeconds(-3600));
    Wait(20.0f);
    EXPECT_EQ(Player::GetInfinitePowerSeconds(), 20);
    Relaunch(-60);
    EXPECT_EQ(Player::GetInfinitePowerSeconds(), 20) << "nor does one set back while the game is closed";

    timer = engine::Node::Create("Timer")->Add<PowerTimeManager>();
    label = engine::Node::Create("Label")->Add<engine::Text>();
    timer->SetInfinitePower(label, Player::GetInfinitePowerSeconds());
    Wait(21.0f);
    EXPECT_EQ(std::tuple(DataManager::getCount(CurrentType::PowerTime), Player::HasInfinitePower()),
              std::tuple(0, false));
}

TEST_F(StaminaTest, ACrashLeavesNoMoreOfAnUnlimitedSpanThanAQuitWould) {
    struct Case {
        const char* name;
        bool crash;
        int setBackInPlay, setBackWhileClosed, left;
    };
    // Five minutes, 40 s of them played and 30 s away.
    for (const auto& [name, crash, setBackInPlay, setBackWhileClosed, left] : {
             Case{"quit, set back in play", false, 3600, 0, 230},
             Case{"crash, set back in play", true, 3600, 0, 230},
             Case{"quit, set back while closed", false, 0, 100, 260},
             Case{"crash, set back while closed", true, 0, 100, 260},
         }) {
        SCOPED_TRACE(name);
        Player::ClearInfinitePower();
        BuyUnlimited(5);
        if (!timer) timer = engine::Node::Create("Timer")->Add<PowerTimeManager>();
        timer->SetStartTime(PlayerDataManager::recoverTime);
        timer->SetInfinitePower(nullptr, Player::GetInfinitePowerSeconds());
        Wait(20.0f);
        Host().SetTime(Host().Time().AddSeconds(-setBackInPlay));
        Wait(20.0f);
        const double later = 30 - setBackWhileClosed;
        crash ? RelaunchAfterCrash(later) : Relaunch(later);
        EXPECT_EQ(Player::GetInfinitePowerSeconds(), left);
    }
}

TEST_F(StaminaTest, ASaveOfTheVersionBeforeFindsTheClockSetBackByTheReadingItKeptForUnlimitedStamina) {
    struct Case {
        const char* name;
        std::optional<int> oldReading, newReading;  // Seconds after the purchase.
        int left;
    };
    // Ten minutes bought; the game starts again 10 s after the purchase by the clock.
    for (const auto& [name, oldReading, newReading, left] : {
             Case{"old reading alone, 50 s ahead", 60, std::nullopt, 540},
             Case{"the new reading wins", 60, 10, 590},
             Case{"no reading", std::nullopt, std::nullopt, 590},
         }) {
        SCOPED_TRACE(name);
        Player::ClearInfinitePower();
        BuyUnlimited(10);
        const engine::DateTime bought = Host().Time();
        UPlayerUtils::DeleteKey("ClockSeenTime");
        UPlayerUtils::DeleteKey("InfinitePowerSeenTime");
        for (const auto& [key, reading] :
             {std::pair{"InfinitePowerSeenTime", oldReading}, {"ClockSeenTime", newReading}}) {
            if (reading) UPlayerUtils::Save(key, std::to_string(bought.AddSeconds(*reading).ticks));
        }
        RelaunchAfterCrash(10);
        EXPECT_EQ(Player::GetInfinitePowerSeconds(), left);
        Relaunch();
        EXPECT_EQ(Player::GetInfinitePowerSeconds(), left) << "the set back is found once";
    }
}

TEST_F(StaminaTest, AClockMovedOnEndsAnUnlimitedSpanWithinASecondAndAtOnceForASpend) {
    for (const bool spending : {false, true}) {
        SCOPED_TRACE(spending ? "a spend" : "the countdown");
        BuyUnlimited(10);
        const engine::Ref<engine::Text> countdown = engine::Node::Create("Countdown")->Add<engine::Text>();
        timer->SetInfinitePower(countdown, Player::GetInfinitePowerSeconds());
        Wait(60.5f);
        // Far enough to end the span, and not so far that the refill fills stamina, which refreshes the label too.
        Host().SetTime(Host().Time().AddSeconds(600));
        if (spending) {
            EXPECT_FALSE(Player::HasInfinitePower());
        } else {
            Wait(1.0f);
            EXPECT_EQ(std::tuple(countdown->GetText(), refreshes), std::tuple("0:00", 1));
        }
        Drive("item 8 0\nsaved InfinitePowerStarTime \"\"");
        refreshes = 0;
    }
}

TEST_F(StaminaTest, ASavedMomentOutsideThePlausibleYearsIsIgnored) {
    const std::string year5000 = std::to_string(engine::DateTime::From(5000, 1, 1)->ticks);
    for (const std::string spoilt : {"-9223372036854775808", "9223372036854775807", "0", "-5", year5000.c_str()}) {
        SCOPED_TRACE(spoilt);
        Player::ClearInfinitePower();
        BuyUnlimited(10);
        Relaunch(100);
        UPlayerUtils::Save("ClockSeenTime", spoilt);
        EXPECT_EQ(Player::GetInfinitePowerSeconds(), 500) << "a last look that cannot be read leaves the span alone";

        UPlayerUtils::Save(PlayerPrefKey::InfinitePowerStarTime, spoilt);
        EXPECT_EQ(Player::GetInfinitePowerSeconds(), 0);
        EXPECT_FALSE(Player::HasInfinitePower()) << "a span whose start is lost is over";
    }
}

/// Stamina as one unbroken run of the clock gives it: a spend from full begins a period of 300 s, each period that
/// ends pays a point and begins the next, and full stamina ends them. Only time that the clock shows passing counts:
/// a clock set back is time that did not pass.
class UnbrokenClock {
public:
    void Pass(int64_t ticks) {
        now += std::max<int64_t>(ticks, 0);
        while (stamina < Player::maxPower && now >= periodBegan + Period) {
            ++stamina;
            periodBegan += Period;
        }
    }
    void Spend(int points) {
        if (stamina == Player::maxPower) periodBegan = now;
        stamina -= points;
    }
    int Stamina() const { return stamina; }
    /// Whole seconds, counted up; 0 at full stamina.
    int SecondsToNextPoint() const {
        if (stamina >= Player::maxPower) return 0;
        return static_cast<int>((periodBegan + Period - now + Second - 1) / Second);
    }

private:
    static constexpr int64_t Second = engine::DateTime::kTicksPerSecond;
    static constexpr int64_t Period = Player::recoverTime * Second;
    int stamina = Player::maxPower;
    int64_t now = 0, periodBegan = 0;
};

class StaminaAcrossRuns : public GameTest {
protected:
    enum Kind { Spend, Play, Away, Crash, Clock };
    struct Step {
        Kind kind;
        int amount;  // Points for a spend, otherwise seconds; away, crash and clock move the wall clock by as many.
    };

    /// Runs the steps on the game and on the plain rule, and compares the two after each step that lets a frame run.
    void Follow(const std::vector<Step>& steps) {
        Player::SetGamePower(Player::maxPower + 1);
        UnbrokenClock plain;
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto [kind, amount] = steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            const int64_t before = Host().Time().ticks;
            const int64_t moved = int64_t{amount} * engine::DateTime::kTicksPerSecond;
            switch (kind) {
                case Spend:
                    Player::AddGamePower(-amount);
                    plain.Spend(amount);
                    continue;
                case Play:
                    Wait(static_cast<float>(amount));
                    plain.Pass(Host().Time().ticks - before);
                    break;
                case Away:
                case Crash:
                    kind == Away ? Restart(amount) : drive::Session::Crash(amount);
                    Boot();
                    plain.Pass(moved);
                    plain.Pass(Host().Time().ticks - before - moved);
                    break;
                case Clock:
                    Host().SetTime(Host().Time().AddSeconds(amount));
                    plain.Pass(moved);
                    continue;
            }
            EXPECT_EQ(std::pair(Player::GetGamePower(), PowerTimeManager::instance()->SecondsToNextPoint()),
                      std::pair(plain.Stamina(), plain.SecondsToNextPoint()));
        }
    }
};

TEST_F(StaminaAcrossRuns, StaminaIsWhatAnUnbrokenClockGivesWhateverRestartsAndClockMovesFallBetween) {
    Boot();
    const std::vector<std::vector<Step>> sequences = {
        // A period begun in an earlier run is served on across the next.
        {{Spend, 2}, {Away, 80}, {Play, 160}, {Away, 75}, {Play, 5}},
        {{Spend, 5}, {Play, 290}, {Away, 20}, {Play, 280}, {Away, 620}, {Play, 1}},
        // A spend below full leaves the period as it runs; one from full begins a new one.
        {{Spend, 2}, {Play, 100}, {Spend, 3}, {Away, 190}, {Play, 12}},
        {{Spend, 2}, {Away, 86400}, {Spend, 4}, {Away, 290}, {Play, 12}},
        // The clock set back, while the game is closed and while it runs, and by less than the period has served.
        {{Spend, 3}, {Play, 100}, {Away, -3600}, {Play, 150}, {Away, 55}},
        {{Spend, 3}, {Play, 100}, {Clock, -3600}, {Play, 150}, {Away, 45}},
        {{Spend, 1}, {Play, 200}, {Away, -50}, {Play, 90}, {Clock, -30}, {Play, 20}},
        // The clock moved on while the game runs pays as time away does.
        {{Spend, 3}, {Play, 100}, {Clock, 700}, {Play, 1}, {Away, 0}, {Clock, 86400}, {Play, 1}},
        // A crash leaves what a quit would: the clock set back in play is taken back once, not again at the start.
        {{Away, 0}, {Spend, 10}, {Play, 10}, {Clock, -3600}, {Play, 1}, {Crash, 0}, {Play, 5}},
        {{Spend, 3}, {Play, 100}, {Clock, -3600}, {Play, 150}, {Crash, 45}, {Clock, -600}, {Play, 2}, {Crash, 30}},
        {{Spend, 5}, {Play, 290}, {Crash, 20}, {Play, 280}, {Crash, 620}, {Play, 1}},
        // A spend in the very frame that the clock goes back begins its period then, before or after a crash.
        {{Play, 5}, {Clock, -600}, {Spend, 3}, {Play, 10}, {Crash, 30}, {Play, 1}},
    };
    for (const std::vector<Step>& steps : sequences) {
        SCOPED_TRACE(testing::Message() << "sequence " << &steps - sequences.data() + 1);
        Follow(steps);
    }
}

TEST_F(GameTest, StaminaRefillsWhileTheGameIsClosedButNotWhenTheClockGoesBack) {
    Boot();
    Player::SetGamePower(10);
    for (const auto& [secondsLater, stamina] : {std::pair{3 * 300, 13}, {-86400, 13}, {3 * 86400, 30}}) {
        Restart(secondsLater);
        Boot();
        EXPECT_EQ(Player::GetGamePower(), stamina);
    }
}

}  // namespace
