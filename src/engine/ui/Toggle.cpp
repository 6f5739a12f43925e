/*
 * Keeps a boolean that accepted clicks flip, and shows it by switching a node on or off.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_REGISTER(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>().MainField("onValueChanged", &Toggle::onValueChanged);
    type.Field("isOn", &Toggle::isOn).Field("check", &Toggle::check);
}

void Toggle::SetOn(bool value) {
    // Setting the same value raises nothing, so handlers may safely set it back.
    if (value == isOn) return;
    isOn = value;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetOn(!isOn);
}

void Toggle::ShowValue() {
    if (check) check->SetActive(isOn);
}

}  // namespace engine
