#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;

/// A value picked along the node's width, shown by a filled image and a handle. Not interactable, it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider() { disabledTint = Color::White(); }

    float Value() const { return value; }
    /// Clamps to the range, and raises `onValueChanged` when the value changes.
    void SetValue(float to);

    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

private:
    void ShowValue();

    float value = 0;
    Ref<Image> fill;
    Ref<Node> handle;
};

}  // namespace engine
