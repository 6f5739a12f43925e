#pragma once

#include <memory>
#include <optional>

#include "engine/anim/Tween.h"

namespace engine {

/// What a `Tween` handle points at: the delay, loops and callbacks that all kinds of tween share.
class TweenState : public Object {
public:
    TweenState(Owner target, float duration) : target(target), duration(duration > 0.0f ? duration : 0.0f) {}

    bool IsLive() const { return GetHandle().IsAlive() && target.IsAlive(); }
    /// The delay and all runs; an endless loop counts once.
    float Length() const { return delay + duration * static_cast<float>(loops > 0 ? loops : 1); }
    /// Goes forward to `time` since creation, with every callback on the way.
    void AdvanceTo(double time);
    /// Goes back to `time` without callbacks.
    void ReturnTo(double time);
    void Kill() { Expire(); }

    Owner target;
    float duration, delay = 0.0f;
    int loops = 1;
    Loop loop = Loop::Restart;
    engine::Ease ease = engine::Ease::OutQuad;
    std::optional<Curve> curve;
    Action onUpdate, onStep, onComplete;
    double elapsed = 0.0;
    bool paused = false, realTime = false, sparedByKillAll = false;
    /// Set for the items of a sequence, which may play them again.
    bool keepAlive = false;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// `progress` through one run is exactly 0 and 1 at its ends.
    virtual void Show(float /*progress*/) {}
    /// Prepares another run from the start.
    virtual void Reset() {}
    float Eased(float progress) const;

private:
    int RunsDoneAt(double time) const;
    float ProgressAt(double time, int run) const;
    void Call(const Action& callback) const;

    bool started = false, finished = false;
    int runsDone = 0;
};

class ValueTween final : public TweenState {
public:
    using TweenState::TweenState;

    std::function<Color()> get;
    std::function<void(Color)> set;
    Color to;
    bool snap = false;

private:
    void Begin() override { from = get(); }
    void Show(float progress) override;

    Color from;
};

class ShakeTween final : public TweenState {
public:
    using TweenState::TweenState;

    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    /// Evenly spread over the run; the first and last are zero.
    std::vector<Vec3> offsets;

private:
    void Begin() override { rest = get(); }
    void Show(float progress) override;

    Vec3 rest;
};

class SequenceTween final : public TweenState {
public:
    explicit SequenceTween(Owner target) : TweenState(target, 0.0f) {}
    void Insert(float at, std::unique_ptr<TweenState> tween);

    float lastAppendedAt = 0.0f;

private:
    struct Item {
        float at;
        std::unique_ptr<TweenState> tween;
    };

    void Show(float progress) override;
    void Reset() override { GoBackTo(-1.0f); }
    void GoBackTo(float time);

    /// In order of starting time.
    std::vector<Item> items;
    float position = -1.0f;
};

}  // namespace engine
