#pragma once

#include <optional>

#include "engine/anim/Property.h"
#include "engine/scene/Component.h"

namespace engine {

/// A tween that a template carries: a pulse, a spin, a bounce, a shake. It always plays from the rest pose that its
/// node had when it first played.
class Tweener : public Component {
public:
    static void Describe(Type<Tweener>& type);

    /// Starts it, or lets a paused one go on.
    void Play();
    void Restart();
    /// Restarts the tweener of `node`, if there is such a node and it carries one.
    static void RestartOn(const Ref<Node>& node);
    void Pause();
    /// Stops it and returns to the rest pose.
    void Kill();
    /// From its start, delay included, to its end; a paused one counts.
    bool IsPlaying() const { return tween.IsActive(); }

    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;

    float duration = 0.3f;
    float delay = 0.0f;
    Event<> onComplete;

private:
    std::string propertyName = "scale";
    std::optional<Property::Value> from, to, by, shake;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    int vibrato = 10;
    float randomness = 0.0f;
    bool autoPlay = false;

    Property property;
    std::optional<Color> rest;
    Tween tween;
};

}  // namespace engine
