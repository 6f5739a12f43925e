#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line of typed text. A click gives it the focus; Enter, a press elsewhere or hiding it takes the focus away.
class InputField : public Control {
public:
    static void Describe(Type<InputField>& type);

    /// The field that typing goes to, or null.
    static Ref<InputField> Focused();

    const std::string& GetText() const { return text; }
    /// Cuts the text to `characterLimit`, and raises `onValueChanged` when it changes.
    void SetText(std::string value);
    void Focus();
    /// Raises `onEndEdit` if the field had the focus.
    void Blur();
    /// Appends UTF-8 text; "\b" erases the last character and "\n" ends the edit.
    void Enter(std::string_view typed);

    void OnCreate() override { ShowValue(); }
    void OnFrame() override;
    void OnDisable() override { Blur(); }
    void OnPointerClick(const PointerEvent& event) override;

    /// 0 for no limit.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void EndEdit();
    void ShowValue();

    std::string text;
    Ref<Text> label;
    Ref<Node> placeholder;
};

}  // namespace engine
