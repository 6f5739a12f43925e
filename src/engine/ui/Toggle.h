#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// An on/off switch that a click flips. Its `check` node is active while it is on.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool value);

    void OnCreate() override { ShowValue(); }
    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

private:
    void ShowValue();

    bool isOn = false;
    Ref<Node> check;
};

}  // namespace engine
