#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Animator;
}

/// A dialog's open and close animation. The animator on the same object starts in "PopupOpen", which ends with the
/// event "OnAnimPlayEnd". Until then the dialog takes no taps: a player who was tapping what lay there a moment ago
/// must not press a button that they have not seen. Screens close through `UScreen::CloseDialog`.
class Popup : public engine::Component, public engine::InputGate {
public:
    static void Describe(engine::Type<Popup>& type);

    /// Sets what runs, once, when the open animation ends. It does not start the animation.
    void Open(engine::Action onAnimPlayEnd) { AnimPlayEnd = std::move(onAnimPlayEnd); }
    void OnAnimPlayEnd();
    /// Plays "PopupClose", unless `immdiate` is set or "PopupOpen" is no longer the current state.
    void Close(bool immdiate = false);
    /// While "PopupOpen" plays.
    bool IsOpening() const;
    bool HoldsInput() const override { return IsOpening(); }

    void OnCreate() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Action AnimPlayEnd;
};
