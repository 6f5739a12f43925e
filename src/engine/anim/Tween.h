#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class TweenState;

enum class Loop { Restart, Yoyo };
constexpr const char* EnumNames(Loop) {
    return "Restart Yoyo";
}

/// A handle to a value that changes over time. Nodes and widgets make tweens (`node->TweenScale(...)`), which start by
/// themselves, run on while their target is hidden and end quietly with it. The start value is read when the tween
/// starts, after its delay. Every call on an empty or ended handle does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Tweens any float, `Vec2`, `Vec3` or `Color` that `get` reads and `set` writes.
    template <class T, class Get, class Set>
    static Tween To(Owner target, Get get, Set set, T to, float duration) {
        return Create(
            target, [get] { return Pack(T(get())); }, [set](Color value) mutable { set(Unpack(value, T())); }, Pack(to),
            duration);
    }
    /// Reports a plain number on its way from `from` to `to`.
    static Tween Number(Owner target, float from, float to, float duration, std::function<void(float)> set);
    /// Swings a value about where it starts, less and less, and leaves it there.
    static Tween Shake(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                       Vec3 strength, int vibrato, float randomness);
    /// An empty timeline, to be filled with `Append` and `Join` in the frame it is made.
    static Tween Sequence(Owner target);
    /// A call in real time that still comes when its owner is hidden, but not when it is gone. `KillAll` spares it.
    static Tween DelayedCall(Owner owner, float seconds, Action call);

    /// Kills the tweens of one target, after jumping to their ends if `complete`, and counts them.
    static int KillAll(Owner target, bool complete = false);
    static bool IsTweening(Owner target);

    /// The default is out-quad.
    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// The number of runs in all, or `Forever`.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Writes whole numbers only.
    Tween Snap() const;

    Tween OnUpdate(Owner owner, Action call) const;
    /// After each run of a loop.
    Tween OnStep(Owner owner, Action call) const;
    Tween OnComplete(Owner owner, Action call) const;

    // Sequences only. A tween that is put in belongs to the sequence from then on.
    Tween Append(Tween tween) const;
    /// Starts together with the tween appended last.
    Tween Join(Tween tween) const;
    Tween AppendInterval(float seconds) const;
    /// The call is dropped with the sequence's target.
    Tween AppendCallback(Action call) const;

    void Pause() const;
    void Play() const;
    /// With `complete` it first jumps to its end and runs the completion callback; an endless loop just stops.
    void Kill(bool complete = false) const;
    /// Not yet ended or killed.
    bool IsActive() const { return static_cast<bool>(state); }

    /// Advances all tweens in creation order. Called by the world.
    static void UpdateAll();

private:
    explicit Tween(Ref<TweenState> state) : state(state) {}

    // Every kind of value travels as the four floats of a colour.
    static Tween Create(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float duration);
    static Color Pack(float value) { return {value, 0.0f, 0.0f, 0.0f}; }
    static Color Pack(Vec3 value) { return {value.x, value.y, value.z, 0.0f}; }
    static Color Pack(Color value) { return value; }
    static float Unpack(Color value, float) { return value.r; }
    static Vec2 Unpack(Color value, Vec2) { return {value.r, value.g}; }
    static Vec3 Unpack(Color value, Vec3) { return {value.r, value.g, value.b}; }
    static Color Unpack(Color value, Color) { return value; }

    Ref<TweenState> state;
};

}  // namespace engine
