/*
 * Works out what a tween shows at a given time and which callbacks are due. AdvanceTo moves
 * forward, finishing each run it passes, while ReturnTo moves back without calling anything. Both
 * leave the actual writing to Show, which each kind of tween implements. A sequence's Show passes
 * its own time on to its items through the same two methods.
 */
#include "engine/anim/TweenState.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Frame times do not add up exactly: without this, a tween of whole frames would often last one more.
constexpr double Tolerance = 1e-5;

}  // namespace

int TweenState::RunsDoneAt(double time) const {
    // Without a duration a finite tween finishes at once, while an endless one does a single run
    // per call, so the loop in AdvanceTo ends.
    if (duration <= 0.0f) return loops > 0 ? loops : runsDone + 1;
    const double runs = std::floor((time - delay + Tolerance) / duration);
    // Clamped before the cast, so that an endless tween's count fits an int.
    return static_cast<int>(std::clamp(runs, 0.0, loops > 0 ? loops : 1e9));
}

float TweenState::ProgressAt(double time, int run) const {
    // With delay 1 and duration 0.5, time 2.2 is 0.4 into run 2.
    const float progress = duration > 0.0f ? Clamp01(static_cast<float>((time - delay) / duration - run)) : 0.0f;
    return loop == Loop::Yoyo && run % 2 == 1 ? 1.0f - progress : progress;
}

void TweenState::Call(const Action& callback) const {
    // A copy, because the callback may replace itself.
    if (callback && target.IsAlive()) Log::Guard(Action(callback));
}

void TweenState::AdvanceTo(double time) {
    if (finished || !IsLive()) return;
    elapsed = time;
    if (time + Tolerance < delay) return;
    if (!std::exchange(started, true)) Begin();
    // Any callback may kill this tween or jump it to its end.
    const auto interrupted = [&] { return !IsLive() || finished || elapsed != time; };
    const int runs = RunsDoneAt(time);
    while (runsDone < runs) {
        // A long frame may pass several runs; each still shows its end value, which for a yoyo's
        // way back is 0.
        Show(loop == Loop::Yoyo && runsDone % 2 == 1 ? 0.0f : 1.0f);
        if (interrupted()) return;
        ++runsDone;
        Call(onStep);
        if (interrupted()) return;
        if (runsDone != loops && loop == Loop::Restart) Reset();
    }
    if (runsDone != loops) Show(ProgressAt(time, runsDone));
    if (interrupted()) return;
    Call(onUpdate);
    if (runsDone != loops || interrupted()) return;
    // Set before the callback, so that killing with `complete` from inside it cannot complete the
    // tween twice.
    finished = true;
    if (!keepAlive) Kill();
    Call(onComplete);
}

void TweenState::ReturnTo(double time) {
    if (!IsLive() || (time >= Length() && finished)) return;
    // Taken before `elapsed` changes: a tween still waiting for its delay has shown nothing to
    // undo.
    const bool hadBegun = started && (finished || elapsed + Tolerance >= delay);
    elapsed = time;
    finished = false;
    // Stops one run short of the total, since a tween that was moved back is no longer finished.
    runsDone = time <= delay ? 0 : std::min(RunsDoneAt(time), loops > 0 ? loops - 1 : runsDone);
    if (!hadBegun) return;
    Show(ProgressAt(time, runsDone));
    if (time <= 0.0) Reset();
}

float TweenState::Eased(float progress) const {
    return curve ? curve->Evaluate(progress * curve->Duration()) : Evaluate(ease, progress);
}

void ValueTween::Show(float progress) {
    const float share = Eased(progress);
    // Uses `to` itself at the end, free of rounding.
    Color value = share == 1.0f ? to : Lerp(from, to, share);
    if (snap) value = {std::nearbyint(value.r), std::nearbyint(value.g), std::nearbyint(value.b), value.a};
    set(value);
}

void ShakeTween::Show(float progress) {
    const float place = progress * static_cast<float>(offsets.size() - 1);
    // Capped so that `index + 1` still exists at progress 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
    set(rest + Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(index))));
}

void SequenceTween::Insert(float at, std::unique_ptr<TweenState> tween) {
    // An item must outlive its end, because a looping sequence plays it again. Its length is taken
    // now, so later changes to it do not stretch the sequence.
    tween->keepAlive = true;
    duration = std::max(duration, at + tween->Length());
    items.insert(std::ranges::upper_bound(items, at, {}, &Item::at), {at, std::move(tween)});
}

void SequenceTween::Show(float progress) {
    const float time = progress * duration;
    if (time < position) return GoBackTo(time);
    position = time;
    // Stops when a callback kills the sequence or moves it to another time.
    for (std::size_t i = 0; i < items.size() && IsLive() && position == time; ++i) {
        if (items[i].at > time + Tolerance) break;
        TweenState& item = *items[i].tween;
        // At the very end finite items get their full length, so rounding cannot leave one
        // unfinished.
        item.AdvanceTo(progress == 1.0f && item.loops > 0 ? item.Length() + Tolerance : time - items[i].at);
    }
}

void SequenceTween::GoBackTo(float time) {
    position = time;
    // Last item first, so where several write the same value, the earliest has the final say.
    for (auto item = items.rbegin(); item != items.rend(); ++item) item->tween->ReturnTo(time - item->at);
}

}  // namespace engine
