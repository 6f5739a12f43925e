/*
 * Edits one line of text and keeps a label and a placeholder in step with it. The focused field
 * lives in one shared slot; typed bytes go through `Enter` to `SetText`, which limits, stores,
 * shows and then announces the new value. Losing the focus ends in `EndEdit`.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/core/Slots.h"
#include "engine/draw/Utf8.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct FocusState {
    Ref<InputField> field;
};

}  // namespace

ENGINE_REGISTER(InputField);

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>().MainField("label", &InputField::label).Field("placeholder", &InputField::placeholder);
    type.Field("text", &InputField::text).Field("characterLimit", &InputField::characterLimit);
    type.Field("onValueChanged", &InputField::onValueChanged).Field("onEndEdit", &InputField::onEndEdit);
}

Ref<InputField> InputField::Focused() {
    return Slot<FocusState>().field;
}

void InputField::SetText(std::string value) {
    while (characterLimit > 0 && Utf8::Length(value) > static_cast<std::size_t>(characterLimit))
        Utf8::RemoveLast(value);
    if (value == text) return;
    text = value;
    ShowValue();
    onValueChanged.Invoke(std::move(value));
}

void InputField::Focus() {
    // The slot changes before the old field ends its edit, so `onEndEdit` listeners already see
    // the new focus. Focusing the same field again does not end its edit.
    const Ref<InputField> previous = std::exchange(Slot<FocusState>().field, this);
    ShowValue();
    if (previous && previous != this) previous->EndEdit();
}

void InputField::Blur() {
    if (Focused() != this) return;
    // Cleared first, so that `EndEdit` can bring back the placeholder of an empty field.
    Slot<FocusState>().field = nullptr;
    EndEdit();
}

void InputField::EndEdit() {
    ShowValue();
    onEndEdit.Invoke(text);
}

void InputField::Enter(std::string_view typed) {
    const std::size_t end = typed.find('\n');
    std::string value = text;
    for (const char byte : typed.substr(0, end)) {
        // Other bytes below a space are dropped; the unsigned cast lets the bytes of multi-byte
        // characters pass where char is signed.
        if (byte == '\b') {
            Utf8::RemoveLast(value);
        } else if (static_cast<unsigned char>(byte) >= ' ') {
            value += byte;
        }
    }
    // A listener of `onValueChanged` may destroy this field, so that is checked before `Blur`.
    const Ref<InputField> self = this;
    SetText(std::move(value));
    if (self && end != typed.npos) Blur();
}

void InputField::OnFrame() {
    if (label) label->caret = Focused() == this && std::fmod(Time::Real(), 1.0f) < 0.6f;
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Focus();
}

void InputField::ShowValue() {
    if (placeholder) placeholder->SetActive(text.empty() && Focused() != this);
    if (!label) return;
    label->style.richText = label->style.wrap = false;
    label->SetText(text);
}

}  // namespace engine
