#pragma once

#include "engine/ui/MaterialRenderer.h"

namespace engine {

/// Small sprites thrown from the node, in its own frame. It starts afresh on every activation.
/// A `Vec2` called a range holds the least and the greatest value.
class Particles : public MaterialRenderer {
public:
    static void Describe(Type<Particles>& type);

    /// Starts emitting from the beginning; particles in flight fly on.
    void Play();
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }
    /// Advances by `seconds`. From the first call on, the system no longer follows the game's time by itself.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

    Sprite sprite;
    /// Each particle takes one at random.
    std::vector<Color> colors;
    /// Thrown at once when a run starts.
    int burst = 0;
    /// Thrown each second.
    float rate = 0;
    /// Seconds that a run emits; 0 for ever.
    float duration = 0;
    bool loop = false;
    bool autoPlay = true;
    Vec2 lifetimeRange{0.6f, 1};
    Vec2 speedRange{80, 200};
    /// Width of a particle.
    Vec2 sizeRange{18, 30};
    /// Degrees anticlockwise from the right, and the width of the fan about that.
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    /// Greatest turn in degrees a second, either way.
    float spin = 0;
    float endScale = 1;
    bool additive = false;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size = 0, angle = 0, spin = 0, age = 0, lifetime = 0;
    };

    void Advance(float seconds);
    void Emit(int count);

    std::vector<Particle> particles;
    bool emitting = false;
    bool driven = false;
    float elapsed = 0;
    float owed = 0;
};

/// A tapering ribbon along the way that the node has come.
class Trail : public MaterialRenderer {
public:
    static void Describe(Type<Trail>& type);

    void Clear() { points.clear(); }

    void OnLateFrame() override;
    void Draw(Painter& painter) override;

    /// The length in seconds.
    float time = 0.3f;
    float width = 16;
    Color color;

private:
    struct Point {
        Vec2 onCanvas;
        float made;
    };

    std::vector<Point> points;
};

}  // namespace engine
