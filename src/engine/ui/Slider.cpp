/*
 * Maps a pointer's place along the node to a value between two bounds, and a value back to a fill
 * and a handle position. Presses and drags both go through OnDrag to SetValue, which stores, shows
 * and then announces.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>().MainField("onValueChanged", &Slider::onValueChanged);
    type.Field("value", &Slider::value).Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers).Field("fill", &Slider::fill).Field("handle", &Slider::handle);
}

// The lower bound is applied last and wins if the bounds are crossed. Handlers run after the value
// is stored, so they read the new one.
void Slider::SetValue(float to) {
    to = std::max(minValue, std::min(wholeNumbers ? std::round(to) : to, maxValue));
    const bool changed = to != value;
    value = to;
    ShowValue();
    if (changed) onValueChanged.Invoke(to);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press sets the value at once, without waiting for the drag threshold.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Affine> toLocal = node->LocalToCanvas().Inverse();
    const Rect rect = node->LocalRect();
    if (!Accepts(event) || !toLocal || rect.width <= 0) return;
    // On a node from x -50 with width 200, a pointer at 0 has share 0.25, which is 2.5 in a range
    // of 0 to 10.
    SetValue(Lerp(minValue, maxValue, (toLocal->Apply(ScreenToCanvas(event.position)).x - rect.x) / rect.width));
}

void Slider::ShowValue() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->SetFill(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace engine
