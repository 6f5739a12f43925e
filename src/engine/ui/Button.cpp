/*
 * Turns a click that `Control::Accepts` lets through into a call of the handlers bound to
 * `onClick`.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().MainField("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) onClick.Invoke();
}

}  // namespace engine
