// The driver's `monkey`: a careless player, who must not be able to break anything or get stuck.

#include <algorithm>
#include <random>
#include <set>

#include "data/DataManager.h"
#include "data/records/UDataItem.h"
#include "drive/Command.h"
#include "drive/bot/Player.h"
#include "engine/base/Strings.h"
#include "engine/ui/Ui.h"
#include "framework/UDataManager.h"

using namespace engine;

namespace drive {
namespace {

/// This many actions without a change of screens, or without coming by the map or the title, count as stuck.
constexpr int kPatienceOnOneScreen = 600;
constexpr int kPatienceAwayFromHome = 2500;
constexpr int kLatestBreak = 100;
constexpr int kLongestBreakSeconds = 2 * 24 * 3600;

class Monkey {
public:
    explicit Monkey(Session& game) : game(game), random(game.options.seed) {}

    void Run(int actions) {
        for (action = 1; action <= actions; ++action) {
            try {
                Act();
            } catch (const Failure&) {
                // Quitting through the exit dialog is a fair thing to do.
                if (game.IsRunning()) throw;
            }
            if (!game.IsRunning()) game.Restart(Below(kLongestBreakSeconds));
            Inspect();
        }
        game.Print(Format("monkey: {0} actions on {1}", actions, Join(seen, " ")));
    }

private:
    // Its own generator, so that the game's draws stay the game's.
    int Below(size_t limit) { return static_cast<int>(random() % limit); }
    Vec2 AnyPoint() { return {static_cast<float>(Below(1280)), static_cast<float>(Below(720))}; }

    void Act() {
        static constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {560, &Monkey::TapButton}, {60, &Monkey::TapTwice}, {100, &Monkey::TapAnywhere},
            {50, &Monkey::Drag},       {70, &Monkey::Back},     {20, &Monkey::LookAway},
            {120, &Monkey::Wait},      {18, &Monkey::Cook},     {2, &Monkey::TakeABreak}};
        int draw = Below(1000);
        for (const auto& [share, habit] : habits) {
            if ((draw -= share) < 0) return (this->*habit)();
        }
    }

    std::optional<Vec2> AnyButton() {
        const std::vector<Ref<Node>> buttons = Ui::Tappable();
        if (buttons.empty()) return std::nullopt;
        return Ui::CentreOf(*buttons[Below(buttons.size())]);
    }

    void TapButton() {
        if (const auto point = AnyButton()) game.Click(*point);
        game.Step(Below(20));
    }

    void TapTwice() {
        const auto first = AnyButton(), second = Below(2) == 0 ? first : AnyButton();
        if (!first) return;
        game.Click(*first);
        game.Click(*second);
    }

    void TapAnywhere() {
        game.Click(AnyPoint());
        if (Ui::WantsText()) game.Type("mist");
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        game.Drag(from, AnyPoint());
    }

    /// At once, as a stray finger would, whether or not a dialog is still opening.
    void Back() { game.Key("Escape"); }

    void LookAway() {
        game.SetFocus(false);
        game.Step(Below(30));
        game.SetFocus(true);
    }

    /// Now and then long enough for a video to finish.
    void Wait() { game.Step(Below(game.IsShown("AdView") ? 900 : 150)); }

    /// Lets the bot take over for a while, or no level would ever be won.
    void Cook() {
        if (game.IsShown("GameUI") && !game.IsShown("LoadingUI")) PlayFor(game, static_cast<float>(Below(120)));
    }

    /// Not after a long time away from home or on one screen: the restart would free a monkey that is stuck.
    void TakeABreak() {
        if (action - std::min(lastHome, lastChange) < kLatestBreak) game.Restart(Below(kLongestBreakSeconds));
    }

    void Inspect() {
        std::vector<std::string> names;
        for (const Ref<Node>& screen : game.Screens()) names.push_back(screen->Name());
        seen.insert(names.begin(), names.end());
        if (std::exchange(screens, Join(names, " ")) != screens) lastChange = action;
        if (screens == "MenuUI" || screens == "LoginUI") lastHome = action;

        if (const auto problems = game.TakeProblems(); !problems.empty()) Fail(Join(problems, "; "));
        if (action - lastChange > kPatienceOnOneScreen) Fail("stuck");
        if (action - lastHome > kPatienceAwayFromHome) Fail("no way back to the map");
        for (const UDataItem* item : UDataManager::Find<UDataItem>()) {
            if (DataManager::getCount(item->id) < 0) Fail(Format("item {0} is below zero", item->id));
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw Failure(Format("action {0}, on [{1}]: {2}", action, screens, what));
    }

    Session& game;
    std::mt19937_64 random;
    std::string screens;
    std::set<std::string> seen;
    int action = 0, lastChange = 0, lastHome = 0;
};

const Command monkey("monkey TAPS", "random taps, drags, back keys, focus changes, waits and restarts, from the seed",
                     [](Session& game, const Arguments& arguments) { Monkey(game).Run(ToInt(arguments[0])); });

}  // namespace
}  // namespace drive
