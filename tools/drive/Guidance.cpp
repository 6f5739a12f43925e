/*
 * Plays through stories and the tutorial by clicking where the player is asked to. FollowGuidance
 * repeats TapGuidance at a fixed pace, and IsGuided tells it when nothing is left to follow. The
 * state is read afresh from the game at each round, so nothing is remembered between taps.
 */
#include "drive/Guidance.h"

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataGuide.h"
#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "engine/ui/Ui.h"
#include "guidance/NoticeGuide.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kSecondsPerTap = 0.25f;
constexpr Vec2 kScreenCentre{CanvasWidth / 2, CanvasHeight / 2};

// The tutorial step that is ready for its tap; 0 for none.
int AwaitingStep() {
    // Asks for an awaited tap before reading the step, so a step still on its way in counts as 0.
    if (!NoticeGuide::HasInstance() || !NoticeGuide::Instance()->AwaitedTap()) return 0;
    return NoticeGuide::Instance()->DisplayedStep()->step;
}

const Command follow("follow [STEP]",
                     "tap through stories and follow the tutorial's finger, to the end or up to a step",
                     [](Session& game, const Arguments& arguments) {
                         FollowGuidance(game, arguments.empty() ? 0 : ToInt(arguments[0]));
                     });

}  // namespace

bool IsGuided(const Session& game) {
    return game.IsShown("StoryUI") || NoticeGuide::HasInstance() ||
           (PlayerDataManager::isInGuide() && game.IsShown("GameUI"));
}

bool TapGuidance(Session& game) {
    if (game.IsShown("StoryUI")) {
        game.Click(kScreenCentre);
        return true;
    }
    const int step = AwaitingStep();
    if (step == 0) return false;
    const Ref<Node> finger = game.At("NoticeGuide/Finger");
    const Ref<Node> awaited = NoticeGuide::Instance()->AwaitedTap();
    // A hidden finger points nowhere, so the awaited button's own centre is used instead.
    const Vec2 point = Ui::CentreOf(finger->ActiveSelf() ? *finger : *awaited);
    // Checked before the click, so that a finger pointing elsewhere fails the script and does not
    // press something else.
    if (Ui::ClickTarget(point) != awaited)
        throw Failure(Format("the finger of tutorial step {0} misses its button", step));
    game.Click(point);
    return true;
}

void FollowGuidance(Session& game, int untilStep) {
    // With a step given, the loop goes on even while no guidance shows, since the step may be yet
    // to come. It returns with that step untapped.
    for (float time = 0.0f; untilStep != 0 || IsGuided(game); time += kSecondsPerTap) {
        if (untilStep != 0 && AwaitingStep() == untilStep) return;
        // The patience covers the whole call, not each step.
        if (time > Session::kPatienceSeconds)
            throw Failure(Format("the tutorial is stuck (at step {0})", AwaitingStep()));
        TapGuidance(game);
        game.Wait(kSecondsPerTap);
    }
}

}  // namespace drive
