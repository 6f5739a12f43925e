/*
 * Plays an open level in a loop of looking, tapping and waiting, and sums up how it went. Each
 * turn first checks for an ending dialog, then lets the guidance or a newly built Cook choose the
 * tap, and then waits as long as the pace asks. Both commands run through PlayFor; PlayLevel adds
 * only a long time limit and a failure when no ending was reached.
 */
#include "drive/bot/Player.h"

#include <algorithm>

#include "data/records/UDataLevel.h"
#include "drive/Command.h"
#include "drive/Guidance.h"
#include "drive/bot/Cook.h"
#include "engine/base/Strings.h"
#include "engine/ui/Ui.h"
#include "level/GameLevelMgr.h"
#include "level/GameStateManger.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kLongestLevelSeconds = 3600.0f;
constexpr float kGlanceSeconds = 0.1f;
constexpr const char* kEndings[] = {"WinUI", "UseItemUI", "EndlessAccount", "LevelActivityWinUI",
                                    "LevelActivityFailUI"};

std::string ShownEnding(const Session& game) {
    for (const Ref<Node>& screen : game.Screens()) {
        if (std::ranges::count(kEndings, screen->Name()) > 0) return screen->Name();
    }
    return {};
}

/// Makes the cook's next move, and answers how many taps that was.
int MakeMove(Session& game, const GameUI& level) {
    if (IsGuided(game)) return TapGuidance(game) ? 1 : 0;
    // Taps wait while the game is stopped or no customers are in play. Guidance is handled before
    // this test, so it can still be tapped through then.
    if (GameStateManger::Instance().IsStopped() || !level.npcMgr->IsPlaying()) return 0;
    const Cook::Move move = Cook(level).NextMove();
    if (!Session::CanTap(move.button)) return 0;
    const Vec2 point = Ui::CentreOf(*move.button);
    game.Click(point);
    if (move.doubleTap) game.Click(point);
    return move.doubleTap ? 2 : 1;
}

const Command play("play [PACE]", "the bot plays the open level to its end, at PACE taps a second (0 to 4)",
                   [](Session& game, const Arguments& arguments) {
                       game.Print(PlayLevel(game, PaceIn(arguments, 0)).ToString());
                   });

const Command cook("cook SECONDS [PACE]", "the bot plays for a while", [](Session& game, const Arguments& arguments) {
    PlayFor(game, ToFloat(arguments[0]), PaceIn(arguments, 1));
});

}  // namespace

float PaceIn(const Arguments& arguments, size_t index) {
    const float pace = arguments.size() > index ? ToFloat(arguments[index]) : kFastestPace;
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(pace >= 0.0f && pace <= kFastestPace))
        throw Failure(Format("the pace is 0 to {0} taps a second", kFastestPace));
    return pace;
}

std::string Outcome::ToString() const {
    const std::string result = screen == "EndlessAccount" ? "ended" : won ? Format("won, {0} stars", stars) : "lost";
    return Format("level {0}: {1}, counter {2} of {3}, {4} taps in {5} s", level, result, counter,
                  Join(thresholds, "/"), taps, RoundToInt(seconds));
}

Outcome PlayFor(Session& game, float seconds, float pace) {
    if (!game.WaitUntil([&] { return game.IsShown(GameUI::C_NAME); })) throw Failure("no level is open");
    const Ref<GameUI> level = game.At(GameUI::C_NAME)->Get<GameUI>();
    const float start = Time::Real();
    Outcome outcome;
    // The screen is read before the clock, so an ending that appears during the last wait is still
    // recorded. If time runs out first, screen is left empty, which PlayLevel takes as a failure.
    while ((outcome.screen = ShownEnding(game)).empty() && Time::Real() - start < seconds) {
        if (!level) throw Failure("the level has closed without a result");
        const float before = Time::Real();
        const int taps = pace > 0.0f ? MakeMove(game, *level) : 0;
        outcome.taps += taps;
        // The time that the move itself took is part of the pause: at pace 4 one tap is worth 0.25
        // s, and after a move of 0.05 s the wait is 0.2 s. Pace 0 makes no moves, so it never gets
        // to the division.
        game.Wait(taps > 0 ? static_cast<float>(taps) / pace - (Time::Real() - before) : kGlanceSeconds);
    }
    outcome.seconds = Time::Real() - start;
    outcome.level = level->levelMgr->UData()->level;
    outcome.counter = level->npcMgr->GetFinishNum();
    outcome.thresholds = level->levelMgr->GetStarTargets();
    // Each target reached is worth one star: a counter of 25 against 10, 20 and 30 gives two. They
    // count only with a winning screen; otherwise the level is lost with no stars.
    const auto reached =
        std::ranges::count_if(outcome.thresholds, [&](int target) { return outcome.counter >= target; });
    outcome.won = reached > 0 && (outcome.screen == "WinUI" || outcome.screen == "LevelActivityWinUI");
    outcome.stars = outcome.won ? static_cast<int>(reached) : 0;
    return outcome;
}

Outcome PlayLevel(Session& game, float pace) {
    const Outcome outcome = PlayFor(game, kLongestLevelSeconds, pace);
    if (outcome.screen.empty()) throw Failure("the level does not end: " + outcome.ToString());
    return outcome;
}

}  // namespace drive
