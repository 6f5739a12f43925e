#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// Anything that shows on screen. It is drawn in its node's frame, before the node's children.
class Drawable : public Component {
public:
    virtual void Draw(Painter& painter) = 0;
    /// Orders the drawables of one node among themselves.
    virtual int OrderOnNode() const { return 0; }
};

/// A coloured widget that fills its node's rectangle: the base of images and labels.
class Graphic : public Drawable {
public:
    static void Describe(Type<Graphic>& type);

    void SetAlpha(float alpha) { color.a = alpha; }

    // The target of these tweens is the graphic, not its node.
    Tween TweenColor(Color to, float duration);
    Tween TweenAlpha(float to, float duration);
    int KillTweens(bool complete = false) { return Tween::KillAll(this, complete); }

    /// Whether its rectangle keeps taps from what lies behind it.
    virtual bool TakesTaps() const { return raycastTarget.value_or(false); }
    void OnCloned(const Component& source) override { color = static_cast<const Graphic&>(source).color; }

    Color color;
    /// When not set, only a flat image takes taps.
    std::optional<bool> raycastTarget;
    /// While it lies at depth 0 or beyond, every `Model` behind it shows through it.
    bool showsModels = false;

protected:
    bool colorFromTemplate = false;
};

}  // namespace engine
