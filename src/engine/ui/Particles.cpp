/*
 * Throws, moves and draws short-lived sprites, and draws a fading ribbon behind a moving node. A
 * particle run starts in Play and goes on in Advance, which OnFrame or Simulate calls; both add
 * particles through Emit, and Draw only reads them. Particles live in the node's frame and so move
 * with it, while a trail keeps canvas positions and converts them when it draws.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <random>

#include "engine/core/Slots.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// The cap for one system. Emit throws fewer, or none, when this many would be passed.
constexpr int kMaxParticles = 1000;
/// The share of its life in which a particle fades out.
constexpr float kFadeShare = 0.35f;

/// Effects have their own numbers, so that decoration never changes how a seeded game plays.
struct Dice {
    std::minstd_rand engine;
};

float Between(Vec2 range) {
    return Lerp(range.x, range.y, std::generate_canonical<float, 24>(Slot<Dice>().engine));
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

// A quarter turn anticlockwise at the same length: (1, 0) becomes (0, 1).
Vec2 TurnedLeft(Vec2 vector) {
    return {-vector.y, vector.x};
}

}  // namespace

ENGINE_REGISTER(Particles);
ENGINE_REGISTER(Trail);

// Three names differ from their members: lifetime, speed and size fill lifetimeRange, speedRange
// and sizeRange.
void Particles::Describe(Type<Particles>& type) {
    type.Base<MaterialRenderer>().MainField("sprite", &Particles::sprite);
    type.Field("colors", &Particles::colors).Field("additive", &Particles::additive);
    type.Field("burst", &Particles::burst).Field("rate", &Particles::rate).Field("duration", &Particles::duration);
    type.Field("loop", &Particles::loop).Field("autoPlay", &Particles::autoPlay);
    type.Field("lifetime", &Particles::lifetimeRange).Field("speed", &Particles::speedRange);
    type.Field("size", &Particles::sizeRange).Field("endScale", &Particles::endScale);
    type.Field("direction", &Particles::direction).Field("spread", &Particles::spread);
    type.Field("gravity", &Particles::gravity).Field("spin", &Particles::spin);
    type.Handler("Play", &Particles::Play).Handler("Stop", &Particles::Stop);
}

// A lone burst does not count as emitting, so IsPlaying turns false when its last particle dies.
// With loop it does, even at rate 0, because Advance must count elapsed to repeat the burst.
void Particles::Play() {
    emitting = rate > 0 || loop;
    elapsed = owed = 0;
    Emit(burst);
}

void Particles::Simulate(float seconds) {
    driven = true;
    Advance(seconds);
}

// Stops first, since a run cut off by deactivation would otherwise go on when autoPlay is off. It
// leaves driven alone, so a system stepped by Simulate stays that way.
void Particles::OnEnable() {
    Clear();
    Stop();
    if (autoPlay) Play();
}

void Particles::OnFrame() {
    if (!driven) Advance(Time::Delta());
}

void Particles::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    // Carries the fraction over to the next step: rate 10 for 0.25 seconds owes 2.5, throws 2 and
    // keeps 0.5.
    owed += rate * seconds;
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
    elapsed += seconds;
    if (duration <= 0 || elapsed < duration) return;
    if (loop) {
        // Throws the burst again and sets both counters back to 0.
        Play();
    } else {
        Stop();
    }
}

void Particles::Emit(int count) {
    const Rect area = node->LocalRect();
    for (count = std::min(count, kMaxParticles - Count()); count > 0; --count) {
        Particle& particle = particles.emplace_back();
        particle.position.x = Between({area.x, area.Max().x});
        particle.position.y = Between({area.y, area.Max().y});
        const Vec2 heading = Heading(direction + Between({-spread / 2, spread / 2}));
        particle.velocity = heading * Between(speedRange);
        if (!colors.empty()) particle.color = colors[Slot<Dice>().engine() % colors.size()];
        particle.size = Between(sizeRange);
        particle.angle = spin != 0 ? Between({0, 360}) : 0;
        particle.spin = Between({-spin, spin});
        // Draw divides by the lifetime, so it must not be 0.
        particle.lifetime = std::max(Between(lifetimeRange), 0.001f);
    }
}

void Particles::Draw(Painter& painter) {
    const Vec2 native = sprite ? sprite.Size() : Vec2(1, 1);
    // One resolution for all, so that they share a texture.
    const float stretch = sizeRange.y * std::max(1.0f, endScale) / native.x;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Half the width along the particle's own axis. The up vector is this one turned left and
        // scaled to the sprite's proportions, so the angle turns all four corners together.
        const Vec2 right = Heading(particle.angle) * (particle.size * Lerp(1.0f, endScale, life) / 2);
        const Vec2 up = TurnedLeft(right) * (native.y / native.x);
        const Vec2 centre = particle.position;
        const Painter::Corner corners[] = {{centre - right + up, {0, 1}},
                                           {centre + right + up, {1, 1}},
                                           {centre + right - up, {1, 0}},
                                           {centre - right - up, {0, 0}}};
        // Alpha stays full until 65% of the life; at 82.5%, (1 - 0.825) / 0.35 leaves half of it.
        const Color color = particle.color.WithAlpha(particle.color.a * Clamp01((1 - life) / kFadeShare));
        painter.Fill(corners, {sprite, color, false, additive}, {stretch, stretch});
    }
}

void Trail::Describe(Type<Trail>& type) {
    type.Base<MaterialRenderer>()
        .Field("time", &Trail::time)
        .Field("width", &Trail::width)
        .Field("color", &Trail::color);
}

void Trail::OnLateFrame() {
    constexpr float kLeastStep = 2;
    std::erase_if(points, [this](const Point& point) { return Time::Now() - point.made > time; });
    const Vec2 here = node->LocalToCanvas().origin;
    // Steps shorter than kLeastStep add no point, so the ribbon of a resting node runs out as its
    // points age.
    if (points.empty() || (here - points.back().onCanvas).Length() >= kLeastStep) points.push_back({here, Time::Now()});
}

void Trail::Draw(Painter& painter) {
    const std::optional<Affine> toLocal = node->LocalToCanvas().Inverse();
    // Without an inverse, as for a node scaled to 0, nothing can be placed; a time of 0 would
    // divide by zero below.
    if (!toLocal || time <= 0) return;
    Painter::Corner lastLeft, lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next; the first and last points stand
        // in for the neighbour they lack.
        const Vec2 along = points[std::min(i + 1, points.size() - 1)].onCanvas - points[i > 0 ? i - 1 : 0].onCanvas;
        const float freshness = Clamp01(1 - (Time::Now() - points[i].made) / time);
        // Half the width, shrinking with age: width 16 at half the time gives 4 to each side. The
        // max keeps a lone point, whose direction has length 0, from dividing by zero.
        const Vec2 across = TurnedLeft(along) * (width * freshness / 2 / std::max(along.Length(), 1.0f));
        const Painter::Corner left{toLocal->Apply(points[i].onCanvas + across), {}};
        const Painter::Corner right{toLocal->Apply(points[i].onCanvas - across), {}};
        const Painter::Corner corners[] = {lastLeft, left, right, lastRight};
        // The first point has no earlier edge to join, so it only sets the last corners.
        if (i > 0) painter.Fill(corners, {{}, color.WithAlpha(color.a * freshness)}, {1, 1});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace engine
