#pragma once

#include <string>
#include <vector>

#include "engine/ui/Pointer.h"
#include "framework/screen/UVisualPanel.h"

namespace engine {
class Canvas;
class MaterialRenderer;
class Tweener;
}  // namespace engine

class Popup;

/// What all screens share, whatever their class: the three hooks, hiding and closing, the language refresh, and the
/// sorting-order shift that puts a newly shown screen in front. Screens with code derive from `UPanelBase`; a screen
/// without code carries this component itself and binds its close button to "CloseSelf".
///
/// No screen takes taps or the back key while it opens: one that opens with the shared `Popup` waits for that
/// animation, and one that plays an opening of its own names its tweener in `opening` or says so in `IsOpening`.
class UScreen : public UVisualPanel, public engine::InputGate {
public:
    /// Real seconds from the start of a dialog's close animation to its hiding.
    static constexpr float kCloseDelay = 0.3f;

    static void Describe(engine::Type<UScreen>& type);

    void ShowPanel(const std::string& name);
    void HidePanelSelf(bool destroyOnHide);

    /// The one way to close a dialog: plays the close animation of `popAnim` (which may be null), and `kCloseDelay`
    /// later hides and destroys the screen and then runs `followUp`, in which the screen's fields are still there.
    /// The first close wins: later ones answer false and do nothing. A screen that is destroyed in the meantime drops
    /// its follow-up.
    bool CloseDialog(engine::Ref<Popup> popAnim, engine::Action followUp = nullptr, bool destroyOnHide = true);
    /// `CloseDialog` with the `Popup` on the screen's own object and no follow-up.
    void CloseSelf();
    /// True from `CloseDialog` until the screen is hidden.
    bool IsClosing() const { return static_cast<bool>(pendingClose); }
    /// True while a screen that plays an opening of its own, not the shared `Popup`, is still playing it: by default
    /// the tweener that the template names `opening`.
    virtual bool IsOpening() const;
    bool HoldsInput() const override { return IsOpening(); }
    /// Ends a running close now; the manager does so before it opens the screen again.
    void FinishClosing();

    void UpdateLayerOnEnable();
    void UpdateLayerOnDisable();
    /// Refreshes the language-bound labels if the language has changed since they were filled.
    void UpdateLanguage() { CheckLanguage(); }
    void ChangeLanguage();
    void SetParticleIgnoreTimeScale();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Once, on the first showing, before `_OnEnable`.
    virtual void _Awake() {}
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}

    /// Places the screen at local position (0, 0, `z`).
    void SetDepth(float z) { node->SetLocalPosition({0.0f, 0.0f, z}); }

private:
    void CheckLanguage();
    void ApplyFixedLayers();
    int LowestLayer() const;
    /// Answers the highest order after the shift.
    int ShiftLayers(int by);

    std::string curLanguageCode;
    engine::Ref<engine::Canvas> panelCanvas;
    /// The screen's own canvas comes first.
    std::vector<engine::Ref<engine::Canvas>> canvases;
    std::vector<engine::Ref<engine::MaterialRenderer>> rendereres;
    int maxLayer = 0;
    int deltaLayer = 0;
    int lastPanelLayer = 0;

    engine::Ref<engine::Tweener> opening;
    engine::Tween closeTimer;
    engine::Action pendingClose;
};
