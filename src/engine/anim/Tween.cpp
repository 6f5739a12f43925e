/*
 * Creates tweens, configures them through handles and advances them once per update. One list owns
 * the top-level tweens, while a Tween holds only a Ref that goes empty when its tween ends. Join
 * moves a tween out of that list into a sequence, which drives it from then on. Callbacks may
 * create, kill or move tweens at any moment, so entries are erased only at the start of UpdateAll.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/TweenState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Slots.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// In creation order. A tween that a sequence has taken over leaves a null behind until the next update.
std::vector<std::unique_ptr<TweenState>>& Tweens() {
    return Slot<std::vector<std::unique_ptr<TweenState>>>();
}

// The list holds pointers, so the returned reference stays good when the list grows.
template <class State, class... Arguments>
State& Start(Arguments... arguments) {
    return static_cast<State&>(*Tweens().emplace_back(std::make_unique<State>(arguments...)));
}

// Delayed calls do not count, neither for KillAll nor for IsTweening. Tweens inside a sequence are
// not in the list, so only the sequence's own target matters.
bool Targets(const std::unique_ptr<TweenState>& tween, Owner target) {
    return tween && tween->target == target && tween->IsLive() && !tween->sparedByKillAll;
}

SequenceTween& AsSequence(TweenState& state) {
    auto* sequence = dynamic_cast<SequenceTween*>(&state);
    if (!sequence) throw std::logic_error("Only a sequence can hold other tweens");
    return *sequence;
}

/// Sets a member of a tween that may have ended, or be of another kind.
template <class State, class M, class V>
void Set(Ref<TweenState> state, M State::*member, V value) {
    // The cast gives null for an ended tween and for one of another kind, so Snap on a sequence,
    // for example, does nothing.
    if (auto* target = dynamic_cast<State*>(state.Get())) target->*member = std::move(value);
}

// An empty action stays empty, so that TweenState::Call can still tell that there is none.
Action OwnedAction(Owner owner, Action call) {
    return call ? Owned(owner, std::move(call)) : Action();
}

}  // namespace

Tween Tween::Create(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float duration) {
    ValueTween& tween = Start<ValueTween>(target, duration);
    tween.get = std::move(get);
    tween.set = std::move(set);
    tween.to = to;
    return Tween(&tween);
}

Tween Tween::Number(Owner target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween Tween::Shake(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                   Vec3 strength, int vibrato, float randomness) {
    ShakeTween& tween = Start<ShakeTween>(target, duration);
    tween.get = std::move(get);
    tween.set = std::move(set);
    // `vibrato` counts swings per second: 10 over 0.5 seconds makes 5.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // A randomness of 90 gives 0.5, so each axis is scaled by 1 - 0.5 * Random::Value() on its
    // own.
    const float unevenness = Clamp01(randomness / 180.0f);
    const auto jitter = [&] { return unevenness > 0.0f ? 1.0f - unevenness * Random::Value() : 1.0f; };
    tween.offsets.emplace_back();
    for (int i = 0; i < swings; ++i) {
        // The sides alternate and the size shrinks evenly: four swings give 1, -0.75, 0.5 and
        // -0.25. The empty offsets before and after them make the shake start and end at rest.
        const float size = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(swings - i) / static_cast<float>(swings);
        tween.offsets.push_back(strength * Vec3{jitter(), jitter(), jitter()} * size);
    }
    tween.offsets.emplace_back();
    return Tween(&tween);
}

Tween Tween::Sequence(Owner target) {
    return Tween(&Start<SequenceTween>(target));
}

Tween Tween::DelayedCall(Owner owner, float seconds, Action call) {
    TweenState& tween = Start<TweenState>(owner, seconds);
    tween.realTime = tween.sparedByKillAll = true;
    // Not wrapped in OwnedAction, because the owner is the tween's target, which is checked before
    // any callback runs.
    tween.onComplete = std::move(call);
    return Tween(&tween);
}

int Tween::KillAll(Owner target, bool complete) {
    // Collected first, because completion callbacks can add tweens and so move the list while it
    // is walked.
    std::vector<Tween> victims;
    for (const auto& tween : Tweens()) {
        if (Targets(tween, target)) victims.push_back(Tween(tween.get()));
    }
    for (const Tween& victim : victims) victim.Kill(complete);
    return static_cast<int>(victims.size());
}

bool Tween::IsTweening(Owner target) {
    return std::ranges::any_of(Tweens(), [&](const auto& tween) { return Targets(tween, target); });
}

Tween Tween::Ease(engine::Ease ease) const {
    return Set(state, &TweenState::ease, ease), *this;
}
// A curve takes precedence over a named ease, whichever is set last.
Tween Tween::Ease(Curve curve) const {
    return Set(state, &TweenState::curve, std::move(curve)), *this;
}
Tween Tween::Delay(float seconds) const {
    return Set(state, &TweenState::delay, seconds), *this;
}
Tween Tween::Snap() const {
    return Set(state, &ValueTween::snap, true), *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    // Zero counts as one run, and any negative count means endless.
    Set(state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
    return Set(state, &TweenState::loop, loop), *this;
}

Tween Tween::OnUpdate(Owner owner, Action call) const {
    return Set(state, &TweenState::onUpdate, OwnedAction(owner, std::move(call))), *this;
}

Tween Tween::OnStep(Owner owner, Action call) const {
    return Set(state, &TweenState::onStep, OwnedAction(owner, std::move(call))), *this;
}

Tween Tween::OnComplete(Owner owner, Action call) const {
    return Set(state, &TweenState::onComplete, OwnedAction(owner, std::move(call))), *this;
}

Tween Tween::Append(Tween tween) const {
    // The present end becomes the start for this tween and for those joined after it. After
    // appending 1 s and then 2 s, a joined tween starts at 1 s.
    if (state) AsSequence(*state).lastAppendedAt = state->duration;
    return Join(tween);
}

Tween Tween::Join(Tween tween) const {
    if (!state || !tween.state || tween.state == state) return *this;
    SequenceTween& sequence = AsSequence(*state);
    // A tween already inside a sequence is not found here, so it cannot be put into a second one.
    const auto owned = std::ranges::find(Tweens(), tween.state.Get(), &std::unique_ptr<TweenState>::get);
    // Only the pointer is moved out; erasing the entry would shift the indices of a running
    // UpdateAll.
    if (owned != Tweens().end()) sequence.Insert(sequence.lastAppendedAt, std::move(*owned));
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // `exchange` returns the old end, so a tween joined next starts together with the pause, not
    // after it.
    if (state) AsSequence(*state).lastAppendedAt = std::exchange(state->duration, state->duration + seconds);
    return *this;
}

Tween Tween::AppendCallback(Action call) const {
    return state ? Append(DelayedCall(state->target, 0.0f, std::move(call))) : *this;
}

// UpdateAll skips a paused tween, so its time stands still. A tween inside a sequence follows the
// sequence's time regardless.
void Tween::Pause() const {
    Set(state, &TweenState::paused, true);
}
void Tween::Play() const {
    Set(state, &TweenState::paused, false);
}

void Tween::Kill(bool complete) const {
    // Held apart from this handle, which a callback may overwrite.
    const Ref<TweenState> victim = state;
    // Going past the end completes the remaining runs with their callbacks, which may already end
    // the tween; hence the second test.
    if (victim && complete && victim->loops > 0) victim->AdvanceTo(victim->Length() + 1.0);
    if (victim) victim->Kill();
}

void Tween::UpdateAll() {
    auto& tweens = Tweens();
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsLive(); });
    const float delta = Time::Delta(), realDelta = Time::UnscaledDelta();
    // By index: a callback may make more tweens, which start in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* tween = tweens[i].get();
        if (!tween || tween->paused) continue;
        const double time = tween->elapsed + (tween->realTime ? realDelta : delta);
        // A tween whose setter throws is killed instead of failing again in each frame.
        if (!Log::Guard([tween, time] { tween->AdvanceTo(time); })) tween->Kill();
    }
}

}  // namespace engine
