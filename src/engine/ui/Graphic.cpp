/*
 * Fills a graphic's settings from its template and animates its colour or alpha with tweens that
 * run against the graphic itself.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Type.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("raycastTarget", &Graphic::raycastTarget).Field("showsModels", &Graphic::showsModels);
    type.Setting("color", [](Graphic& graphic, const Json& json, const Binder& binder) {
        graphic.color = binder.Read<Color>(json);
        // Only a colour raises this flag, not an alpha; `Image::OnBound` reads it to choose a flat
        // rectangle.
        graphic.colorFromTemplate = true;
    });
    type.Setting("alpha", [](Graphic& graphic, const Json& json, const Binder& binder) {
        graphic.SetAlpha(binder.Read<float>(json));
    });
}

Tween Graphic::TweenColor(Color to, float duration) {
    return Tween::To(
        this, [this] { return color; }, [this](Color value) { color = value; }, to, duration);
}

Tween Graphic::TweenAlpha(float to, float duration) {
    // Touches only the alpha, so a hue set meanwhile survives.
    return Tween::To(
        this, [this] { return color.a; }, [this](float value) { color.a = value; }, to, duration);
}

}  // namespace engine
