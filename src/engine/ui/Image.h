#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Where a partly filled image starts. The radial fills start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
constexpr const char* EnumNames(FillFrom) {
    return "Left Right Bottom Top Clockwise Anticlockwise";
}

/// Shows a sprite, stretched or nine-sliced over the node's rectangle, or a flat colour. With neither it shows nothing.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Sprite& GetSprite() const { return sprite; }
    /// An image that its template gave no size takes the native size of each new sprite, until something resizes it.
    void SetSprite(Sprite value);
    /// Does nothing without a sprite.
    void SetNativeSize();

    float Fill() const { return Clamp01(fill); }
    void SetFill(float amount) { fill = Clamp01(amount); }
    Tween TweenFill(float to, float duration);

    bool TakesTaps() const override { return raycastTarget.value_or(flat); }
    void Draw(Painter& painter) override;
    void OnBound() override;

    FillFrom fillFrom = FillFrom::Left;
    bool grey = false;
    /// Fits the sprite inside the rectangle without distorting it.
    bool preserveAspect = false;
    bool additive = false;
    /// A plain rectangle in `color`. A template that gives a colour and no sprite sets this; `SetSprite` clears it.
    bool flat = false;

private:
    Rect ShownRect() const;

    Sprite sprite;
    float fill = 1;
    bool followsSprite = false;
};

}  // namespace engine
