/*
 * Runs a screen's life from creation through showing to a delayed close, and hands the actual
 * hiding to the manager by name. On enabling, the screen's canvases and renderers are shifted
 * above the top order recorded on its root, and the new top is written back; disabling takes back
 * the last shift. Closing parks its work in `pendingClose`, which either the timer or the
 * manager's next opening runs, whichever comes first.
 */
#include "framework/screen/UScreen.h"

#include <algorithm>

#include "engine/anim/Tweener.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MaterialRenderer.h"
#include "framework/language/ULanguageItem.h"
#include "framework/language/ULanguageManager.h"
#include "framework/screen/UPanelManager.h"
#include "framework/screen/USetParticleSysIgnoreTimeScale.h"
#include "uikit/Popup.h"

using engine::Canvas;
using engine::Inactive;
using engine::MaterialRenderer;
using engine::Ref;

ENGINE_REGISTER(UScreen);

namespace {

/// False too when the manager is gone, as it is while the application closes.
bool AutoCanvasOrder() {
    const Ref<UPanelManager> manager = UPanelManager::Instance();
    return manager && manager->AutoCanvasOrder;
}

}  // namespace

// The handler names are the message names: the manager sends "UpdateLayerOnEnable" as a string, so
// both must change together.
void UScreen::Describe(engine::Type<UScreen>& type) {
    type.Base<UVisualPanel>()
        .Handler("UpdateLayerOnEnable", &UScreen::UpdateLayerOnEnable)
        .Handler("HidePanelSelf", &UScreen::HidePanelSelf)
        .Handler("CloseSelf", &UScreen::CloseSelf)
        .Field("opening", &UScreen::opening);
}

void UScreen::OnCreate() {
    // Comes before `_Awake`, where a subclass may assign `specialBackFunction`, which registers
    // under this name.
    panelName = node->Name();
    SetParticleIgnoreTimeScale();
    _Awake();
}

void UScreen::OnEnable() {
    _OnEnable();
    // A screen that hid itself again has already run its disable step, which would not undo a shift made now.
    if (!node->ActiveSelf()) return;
    CheckLanguage();
    UpdateLayerOnEnable();
}

void UScreen::OnDisable() {
    _OnDisable();
    UpdateLayerOnDisable();
}

void UScreen::ShowPanel(const std::string& name) {
    UPanelManager::Instance()->OpenPanel(name, panelName.c_str(), true);
}

void UScreen::HidePanelSelf(bool destroyOnHide) {
    // The name may belong to a new object by now.
    if (!IsDoomed()) UPanelManager::Instance()->HidePanel(panelName, destroyOnHide);
}

bool UScreen::CloseDialog(Ref<Popup> popAnim, engine::Action followUp, bool destroyOnHide) {
    if (IsClosing() || IsDoomed()) return false;
    if (popAnim) popAnim->Close(false);
    // The follow-up runs after hiding, so it may open another screen without this one being
    // stacked above it.
    pendingClose = [this, destroyOnHide, followUp = std::move(followUp)] {
        HidePanelSelf(destroyOnHide);
        if (followUp) followUp();
    };
    closeTimer = engine::Tween::DelayedCall(this, kCloseDelay, [this] {
        // The timer is already firing, so its handle is cleared before `FinishClosing` would kill
        // it.
        closeTimer = {};
        FinishClosing();
    });
    return true;
}

bool UScreen::IsOpening() const {
    return opening && opening->IsPlaying();
}

void UScreen::CloseSelf() {
    CloseDialog(node->Get<Popup>());
}

void UScreen::FinishClosing() {
    closeTimer.Kill();
    // Emptied before it runs: if the follow-up opens this screen again, the nested `FinishClosing`
    // finds nothing to do, and the running action stays alive in the local.
    const engine::Action close = std::exchange(pendingClose, nullptr);
    if (close && !IsDoomed()) close();
}

void UScreen::SetParticleIgnoreTimeScale() {
    if (needPraticleIgnoreTimeScale) node->GetOrAdd<USetParticleSysIgnoreTimeScale>();
}

void UScreen::CheckLanguage() {
    const std::string previous = std::exchange(curLanguageCode, ULanguageManager::GetLang());
    // The first check has no previous code and just records the current one; a later one refreshes
    // the labels if the code differs.
    if (!previous.empty() && previous != curLanguageCode) ChangeLanguage();
}

void UScreen::ChangeLanguage() {
    for (const Ref<ULanguageItem>& item : node->GetAllInChildren<ULanguageItem>(Inactive::Include)) item->UpdateText();
}

void UScreen::UpdateLayerOnEnable() {
    if (!AutoCanvasOrder()) return;
    const Ref<UPanelManager> manager = UPanelManager::Instance();
    // With the root's top at 10 and parts at 0 and 2, the target is 11 and the shift 11, giving 11
    // and 13; the root's top becomes 13.
    lastPanelLayer = manager->GetPanelRootsLayer(panelType) + 1;

    // Before the parts are collected, because it may add canvases that have to be shifted too.
    ApplyFixedLayers();
    panelCanvas = node->GetOrAdd<Canvas>();
    canvases = node->GetAllInChildren<Canvas>(Inactive::Include);
    rendereres = node->GetAllInChildren<MaterialRenderer>(Inactive::Include);
    for (const Ref<Canvas>& canvas : canvases) canvas->overrideSorting = true;

    // Never negative: a screen whose lowest part is already above the target is not pulled down.
    deltaLayer = std::max(lastPanelLayer - LowestLayer(), 0);
    maxLayer = ShiftLayers(deltaLayer);
    manager->SetPanelRootsLayer(panelType, maxLayer);
}

void UScreen::UpdateLayerOnDisable() {
    if (!AutoCanvasOrder()) return;
    // Zeroing the shift keeps a second disable from moving the parts again. From 11 and 13 with a
    // shift of 11 they return to 0 and 2, and a root still at 13 goes back to 10.
    ShiftLayers(-std::exchange(deltaLayer, 0));

    // The root's top goes back only if no screen was shown above this one since.
    const Ref<UPanelManager> manager = UPanelManager::Instance();
    if (panelCanvas && manager->GetPanelRootsLayer(panelType) == maxLayer) {
        manager->SetPanelRootsLayer(panelType, lastPanelLayer - 1);
    }
}

void UScreen::ApplyFixedLayers() {
    for (const auto& marker : node->GetAllInChildren<UResetPanelChilrenLayer>(Inactive::Include)) {
        const Ref<MaterialRenderer> renderer = marker->node->Get<MaterialRenderer>();
        // A lone renderer takes the order directly; anything else gets it through a canvas, added
        // if there is none.
        if (renderer && !marker->node->Get<Canvas>()) {
            renderer->sortingOrder = marker->thisLayer;
        } else {
            marker->node->GetOrAdd<Canvas>()->sortingOrder = marker->thisLayer;
        }
        // The order is assigned once; applying it at a later showing would overwrite shifted
        // orders.
        marker->Remove();
    }
}

// Needs `panelCanvas`, which `UpdateLayerOnEnable` sets before the call.
int UScreen::LowestLayer() const {
    int lowest = panelCanvas->sortingOrder;
    for (const Ref<Canvas>& canvas : canvases) lowest = std::min(lowest, canvas->sortingOrder);
    for (const Ref<MaterialRenderer>& renderer : rendereres) lowest = std::min(lowest, renderer->sortingOrder);
    return lowest;
}

int UScreen::ShiftLayers(int by) {
    // Starts at 0, so the answer is never negative even if all parts are.
    int highest = 0;
    const auto shift = [&](const auto& parts) {
        for (const auto& part : parts) {
            // Parts may have been destroyed since they were collected on enabling.
            if (part) highest = std::max(highest, part->sortingOrder += by);
        }
    };
    shift(canvases);
    shift(rendereres);
    return highest;
}
