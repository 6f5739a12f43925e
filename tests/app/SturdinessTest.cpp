#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>

#include "data/progress/PlayerDataManager.h"
#include "drive/Guidance.h"
#include "drive/Script.h"
#include "engine/base/Clock.h"
#include "engine/core/Slots.h"
#include "engine/io/Store.h"
#include "engine/ui/Ui.h"
#include "framework/MD5Code.h"
#include "guidance/NoticeGuide.h"
#include "support/GameTest.h"

using engine::Store;

namespace {

using Save = std::map<std::string, std::string>;

class SturdinessTest : public GameTest {
protected:
    /// Both need the game to be stopped.
    Save ReadSave() const {
        const engine::Slots slots;
        Store::Open(SaveFolder());
        EXPECT_EQ(Store::DamagedSavePath(), "");
        Save save;
        for (const std::string& key : Store::Keys()) save[key] = Store::GetString(key);
        return save;
    }

    void WriteSave(const Save& save) const {
        const engine::Slots slots;
        Store::Open(SaveFolder());
        Store::DeleteAll();
        for (const auto& [key, value] : save) Store::SetString(key, value);
        ASSERT_TRUE(Store::Flush());
    }

    /// Plays at random for ever. After every action it flushes a numbered mark, and then writes a byte to `report`.
    [[noreturn]] void PlayUntilKilled(int firstMark, int report) {
        options.seed = firstMark;
        drive::Script script(*this);
        for (int mark = firstMark; script.Run("monkey 1", "child"); ++mark) {
            // The same seed would give the same action every time.
            ++options.seed;
            Store::SetInt("mark" + std::to_string(mark), mark);
            if (!Store::Flush() || write(report, ".", 1) != 1) break;
        }
        _exit(1);
    }

    bool ReachMap() {
        Start();
        for (int tries = 0; tries < 40 && !IsShown("MenuUI"); ++tries) {
            Wait(0.5f);
            if (const auto start = Find("LoginUI/StartBtn"); CanTap(start)) {
                Click(engine::Ui::CentreOf(*start));
            } else if (IsShown("SevenDayAwardUI") || IsShown("AwardDisPlayUI")) {
                Back();
            }
        }
        Wait(0.5f);
        return IsShown("MenuUI");
    }
};

TEST_F(SturdinessTest, AKilledGameLeavesASaveWithEverythingThatWasFlushed) {
    printer = [](const std::string&) {};
    std::minstd_rand random;
    int marks = 0;
    for (int round = 0; round < 100; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(marks, ends[1]);
        close(ends[1]);

        // Every fourth round is killed while it starts.
        char byte;
        for (auto wanted = round % 4 == 0 ? 0 : random() % 60; wanted > 0 && read(ends[0], &byte, 1) == 1; --wanted)
            ++marks;
        usleep(random() % 8000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(ends[0], &byte, 1) == 1) ++marks;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " failed by itself";

        const Save save = ReadSave();
        for (int mark = 0; mark < marks; ++mark) ASSERT_TRUE(save.contains("mark" + std::to_string(mark))) << mark;
    }
    EXPECT_GT(marks, 0);
    EXPECT_TRUE(ReachMap());
}

class GarbageTest : public SturdinessTest, public testing::WithParamInterface<const char*> {
protected:
    /// Opens each screen of the map's bottom bar, and the pre-level dialog of the next level, and leaves each with
    /// the back key. A locked button only shows its tip.
    void VisitFromTheMap() {
        // A save that is no longer this installation's starts afresh, with the first story.
        WaitUntil([this] { return OnlyTheMap() || IsShown("StoryUI") || NoticeGuide::HasInstance(); }, 5);
        SitOutStories();
        // A lesson that the spoilt value brought back leads the way, as it does on a new save.
        if (NoticeGuide::HasInstance()) return;
        for (const std::string button :
             {"ChapterBtn", "UpgradeBtn", "RoleBtn", "CollectBtn", "BookBtn", "ShopBtn", "EndlessBtn", "a level"}) {
            SCOPED_TRACE(button);
            try {
                Tap(button == "a level" ? LevelInSight() : "MenuUI/" + button);
                Wait(1.5f);
                SitOutStories();
                // Closing the album lets the map raise its buildings first.
                for (int backs = 0; backs < 4 && !OnlyTheMap(); ++backs) {
                    Back();
                    WaitUntil([this] { return OnlyTheMap(); }, 4);
                    SitOutStories();
                }
            } catch (const drive::Failure& failure) {
                ADD_FAILURE() << failure.what();
                return;
            }
            if (!OnlyTheMap()) return ADD_FAILURE() << "no way back to the map";
        }
    }

    /// The node under the arrow, or with every level of the chapter passed the last one in sight.
    std::string LevelInSight() const {
        if (IsShown("MenuUI/NextArrow")) return "MenuUI/NextArrow/../Level";
        std::string path = "MenuUI/NextArrow/../Level";
        for (const engine::Ref<engine::Node>& node : engine::Ui::Tappable()) {
            if (node->Name() == "Level") path = PathOf(*node);
        }
        return path;
    }

    void SitOutStories() {
        for (int taps = 0; taps < 100 && IsShown("StoryUI"); ++taps) {
            drive::TapGuidance(*this);
            Wait(0.25f);
        }
    }

    bool OnlyTheMap() const {
        const auto screens = Screens();
        return screens.size() == 1 && screens.front()->Name() == "MenuUI" && CanTap(Find("MenuUI/ShopBtn"));
    }
};

TEST_P(GarbageTest, InAnyOneSavedValueEveryScreenOfTheMapStillWorks) {
    // The cook in the line-up and the highest chapter are saved only once they change.
    Drive("campaign 7\nmonkey 400\nsave LinUp 1000\nsave ChapterNum 1");
    // So are the saved moments, which are given here as a running span of unlimited stamina, a running refill and
    // the days of the gifts and of a finished album page.
    const std::string now = PlayerDataManager::NowText(), today = engine::Clock::Now().ToString("yyyyMMdd");
    Drive("give 8 600\nsave InfinitePowerStarTime " + now + "\nsave ClockSeenTime " + now + "\nsave UsePowerTime " +
          now + "\nsave sevenDay " + today + "0001\nsave noviceGift " + today + "03\nsave KeyCollectTime0 " +
          engine::Clock::Now().ToString("yyyy.MM.dd"));
    Stop();
    const Save sound = ReadSave();
    ASSERT_FALSE(sound.empty());
    // All but the raw bytes are scrambled like a real value, so that they get as far as whoever parses it.
    const std::string garbage = GetParam()[0] == '\xff' ? GetParam() : MD5Code::Encode(GetParam());
    for (const auto& [key, value] : sound) {
        SCOPED_TRACE("in place of " + MD5Code::Decode(value) + " under " + MD5Code::Decode(key));
        Save spoilt = sound;
        spoilt[key] = garbage;
        WriteSave(spoilt);
        if (ReachMap()) {
            VisitFromTheMap();
        } else {
            ADD_FAILURE() << "the map did not open";
        }
        Stop();
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    }
}

// Besides what does not parse, numbers that do but name no row: below zero, a cook, a chapter or a level too many,
// and the ends of 32 and 64 bits, which no saved moment may take for one.
INSTANTIATE_TEST_SUITE_P(Sturdiness, GarbageTest,
                         testing::Values("\xff\x01 raw", "x_;|,y_9;_", "2147483647", "-77", "-5", "1009", "99",
                                         "-9223372036854775808", "9223372036854775807"),
                         [](const auto& row) { return std::to_string(row.index); });

}  // namespace
