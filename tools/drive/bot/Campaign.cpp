// The driver's `campaign`: the whole game from where the save stands, by taps alone, without videos or gifts.

#include <algorithm>
#include <map>
#include <set>

#include "data/DataManager.h"
#include "data/pay/UPayItem.h"
#include "data/pay/UPaymentConfigManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataStuff.h"
#include "drive/Command.h"
#include "drive/Guidance.h"
#include "drive/bot/Player.h"
#include "engine/base/Strings.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "framework/UDataManager.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kActivity = DataManagerLevel::CHAPTER_ACTIVITY;
constexpr float kSecondsPerLook = 0.5f;
constexpr int kLooksUntilStuck = 600;
constexpr int kMostPlaysOfOneLevel = 8;
constexpr int kStaminaBreakSeconds = PlayerDataManager::maxPower * PlayerDataManager::recoverTime;

/// Dialogs that need no thought, and the button that leaves each. Any other is left by the back key.
constexpr std::pair<std::string_view, const char*> kWaysOut[] = {
    {"LoginUI", "StartBtn"},          {"SevenDayAwardUI", "ClaimBtn"},  {"AwardDisPlayUI", "ConfirmBtn"},
    {"UseItemUI", "DeclineBtn"},      {"EndlessAccount", "CollectBtn"}, {"LevelActivityMemoUI", "AcceptBtn"},
    {"LevelActivityWinUI", "NextBtn"}};

class Campaign {
public:
    Campaign(Session& game, int levelLimit, float pace) : game(game), levelLimit(levelLimit), pace(pace) {}

    void Run() {
        AwaitBoot();
        DataManagerLevel::LoopLevel([&](const UDataLevel& level) {
            if (PlayerDataManager::GetPassLevelStar(level) > 0) done.insert(level.level);
            return false;
        });
        while (const UDataLevel* goal = NextGoal()) {
            if (++looks > kLooksUntilStuck) {
                throw Failure(Format("stuck on {0}, on the way to level {1}", TopScreen(), goal->level));
            }
            Advance(*goal);
            if (const auto problems = game.TakeProblems(); !problems.empty()) throw Failure(Join(problems, "; "));
            game.Wait(kSecondsPerLook);
        }
        if (std::ssize(done) < levelLimit) CheckNoneLeftOut();
        game.Print(Format("campaign: {0} levels done in {1} plays", done.size(), playCount));
    }

private:
    static int Coins() { return DataManager::getCount(CurrentType::Coin); }

    /// The tables are loaded by then.
    void AwaitBoot() {
        const auto booted = [&] { return !game.Screens().empty() && !game.IsShown("LoadingGameUI"); };
        if (!game.WaitUntil(booted)) throw Failure("the game does not finish loading");
    }

    /// The goals follow the chapters, so a level that they do not lead to would go unnoticed.
    void CheckNoneLeftOut() const {
        for (const UDataLevel* level : UDataManager::Find<UDataLevel>()) {
            if (level->chapter != kActivity && !done.contains(level->level)) {
                throw Failure(Format("level {0} was never reached", level->level));
            }
        }
    }

    /// Null when everything is done.
    const UDataLevel* NextGoal() const {
        if (std::ssize(done) >= levelLimit) return nullptr;
        const UDataLevel* goal = nullptr;
        DataManagerLevel::LoopChapter([&](const UDataChapter& chapter) {
            if (chapter.chapterOpen) goal = NextIn(chapter.chapter);
            // A chapter that is still shut wants more stars from the one before.
            if (goal && chapter.chapter > PlayerDataManager::GetChapterNum()) goal = Weakest(chapter.chapter - 1);
            return goal != nullptr;
        });
        return goal ? goal : NextIn(kActivity);
    }

    const UDataLevel* NextIn(int chapter) const {
        // A lost activity level can set the player back, so there the save says what comes next.
        const int count = DataManagerLevel::GetLevelCount(chapter);
        if (chapter == kActivity) {
            const int won = PlayerDataManager::GetLevelActivityLevel(kActivity);
            return won < count ? DataManagerLevel::GetLevel(kActivity, won) : nullptr;
        }
        for (int position = 0; position <= count; ++position) {
            const UDataLevel* level = DataManagerLevel::GetLevel(chapter, position);
            if (!done.contains(level->level)) return level;
        }
        return nullptr;
    }

    static const UDataLevel* Weakest(int chapter) {
        const UDataLevel* weakest = DataManagerLevel::GetLevel(chapter, 0);
        DataManagerLevel::LoopLevel(chapter, [&](const UDataLevel& level) {
            if (PlayerDataManager::GetPassLevelStar(level) < PlayerDataManager::GetPassLevelStar(*weakest))
                weakest = &level;
            return false;
        });
        return weakest;
    }

    /// The cheapest upgrade of the chapter's kitchen that the coins pay for, or null.
    static const UDataStuff* NextUpgrade(int chapter) {
        const UDataStuff* cheapest = nullptr;
        int limit = Coins() + 1;
        for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(chapter)) {
            const int level = PlayerDataManager::GetStuffLv(*station);
            if (level == 0 || level >= station->levelMax) continue;
            const UPayItem* price = DataManager::getPayItem(*station, UDealPayReason::升级, 1);
            if (!price) {
                throw Failure(Format("the bot cannot raise station {0} to level {1}, for which {2} has no price",
                                     station->id, level + 1, UPaymentConfigManager::CFG_NAME));
            }
            if (price->priceInCoin < limit) limit = price->priceInCoin, cheapest = station;
        }
        return cheapest;
    }

    std::string TopScreen() const {
        std::vector<Ref<Node>> screens = game.Screens();
        std::erase_if(screens, [](const Ref<Node>& screen) { return screen->Name() == "OptionalGuideUI"; });
        return screens.empty() ? "" : screens.back()->Name();
    }

    /// Makes one move towards playing `goal`.
    void Advance(const UDataLevel& goal) {
        const std::string top = TopScreen();
        if (top == "AdView") return Tap("AdView/CloseBtn");
        if (top.empty() || game.IsShown("LoadingUI") || game.IsShown("LoadingGameUI")) return;
        if (game.IsShown("GameUI") && !played) return Play();
        if (!game.IsShown("GameUI")) played = false;
        if (IsGuided(game) && !played) return static_cast<void>(TapGuidance(game));

        if (top == "MenuUI") return LeaveMap(goal);
        if (top == "LevelActivityUI") return LeaveActivityMap(goal);
        if (top == "LevelInfoUI" && chosen == goal.level) return Tap("LevelInfoUI/StartBtn");
        if (top == "LevelUp" && NextUpgrade(goal.chapter)) return Buy(*NextUpgrade(goal.chapter));
        if (top == "ChapterUI" && goal.chapter != kActivity && PlayerDataManager::curChapter() != goal.chapter) {
            return Tap(game.At("ChapterUI/Content")->Child(goal.chapter - 1)->At("Picture"));
        }
        if (top == "WinUI") return Tap(game.IsShown("WinUI/MapBtn") ? "WinUI/MapBtn" : "WinUI/NextBtn");
        for (const auto& [screen, button] : kWaysOut) {
            if (top == screen && game.IsShown(top + "/" + button)) return Tap(top + "/" + button);
        }
        if (top != "GameUI") game.Back();
    }

    void LeaveMap(const UDataLevel& goal) {
        if (game.IsShown("MenuUI/Mask")) return;
        if (goal.chapter == kActivity) return Tap("MenuUI/ActivityBtn");
        if (PlayerDataManager::curChapter() != goal.chapter) return Tap("MenuUI/ChapterBtn");
        if (NextUpgrade(goal.chapter) && PlayerDataManager::GetChapterLevel(goal.chapter) >= kUpgradeGate) {
            return Tap("MenuUI/UpgradeBtn");
        }
        Choose(goal, "MenuUI");
    }

    void LeaveActivityMap(const UDataLevel& goal) {
        if (goal.chapter != kActivity) return game.Back();
        Choose(goal, "LevelActivityUI");
    }

    void Choose(const UDataLevel& goal, const std::string& screen) {
        if (PlayerDataManager::GetGamePower() < goal.powerCost) {
            game.Restart(kStaminaBreakSeconds);
            return AwaitBoot();
        }
        chosen = goal.level;
        Tap(Format("{0}/Map{1}/Level/Level{2}/Level", screen, goal.chapter,
                   DataManagerLevel::GetLevelInd(goal.chapter, goal.level) + 1));
    }

    // While the day's videos are on offer a card shows no price. Closing a few of them unseen brings the prices back.
    void Buy(const UDataStuff& station) {
        const std::string card = Format("LevelUp/Content/{0}", station.id);
        if (!game.IsShown(card)) {
            return Tap(Format("LevelUp/Tabs/{0}/TitleButton",
                              DataManagerFood::GetStuffDataByType(DataManagerFood::GetStuffCategory(station))->id));
        }
        Tap(card + (game.IsShown(card + "/PriceBtn") ? "/PriceBtn" : "/VideoBtn"));
    }

    void Play() {
        const Outcome outcome = PlayLevel(game, pace);
        game.Wait(kSecondsPerLook);
        game.Print(Format("{0}, {1} coins", outcome.ToString(), Coins()));
        if (outcome.won || outcome.screen == "EndlessAccount") done.insert(outcome.level);
        if (++plays[outcome.level] > kMostPlaysOfOneLevel) throw Failure(Format("stuck at level {0}", outcome.level));
        ++playCount;
        looks = 0;
        played = true;
        chosen = 0;
    }

    void Tap(const std::string& path) { Tap(game.At(path)); }

    /// Taps the object if it can be reached now, and else drags its list a little towards it.
    void Tap(const Ref<Node>& node) {
        const Vec2 point = Ui::CentreOf(*node);
        if (Session::CanTap(node)) return game.Click(point);
        const Ref<ScrollView> list = node->GetInParents<ScrollView>();
        if (!list) return;
        const Vec2 middle = Ui::CentreOf(*list->node), away = point - middle;
        const Vec2 pull(std::clamp(away.x, -300.0f, 300.0f), std::clamp(away.y, -150.0f, 150.0f));
        if (pull.Length() > 40.0f) game.Drag(middle, middle - pull);
    }

    /// The map's upgrade button opens once this level is passed.
    static constexpr int kUpgradeGate = 4;

    Session& game;
    int levelLimit;
    float pace;
    /// The level numbers won, and the endless ones played.
    std::set<int> done;
    std::map<int, int> plays;
    int playCount = 0, looks = 0;
    /// The level whose pre-level dialog was asked for.
    int chosen = 0;
    /// Whether the open level has been played to its end.
    bool played = false;
};

const Command campaign("campaign [LEVELS] [PACE]", "the bot plays on as a player would, until LEVELS levels are done",
                       [](Session& game, const Arguments& arguments) {
                           const int limit = arguments.empty() ? std::numeric_limits<int>::max() : ToInt(arguments[0]);
                           Campaign(game, limit, PaceIn(arguments, 1)).Run();
                       });

}  // namespace
}  // namespace drive
