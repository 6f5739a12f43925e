/*
 * Runs one ad from the opening of its view to its result. `Open` builds the view and its poster,
 * `OnFrame` adds up the time, and the timeout, the close button and the back key all meet in
 * `End`, which reports the result and destroys the node.
 */
#include "offline/AdView.h"

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(AdView);

void AdView::Describe(engine::Type<AdView>& type) {
    type.Field("posterParent", &AdView::posterParent).Field("rewardHint", &AdView::rewardHint);
    type.Field("countdown", &AdView::countdown).Field("progress", &AdView::progress).Field("seconds", &AdView::seconds);
    type.Handler("OnCloseClick", &AdView::OnCloseClick);
}

engine::Ref<AdView> AdView::Open(engine::Ref<engine::Node> root, const std::string& poster, bool rewarded,
                                 EndCallback onEnd) {
    const auto node = engine::Instantiate("Offline/Views/AdView", root);
    if (!node) return nullptr;
    const auto view = node->At<AdView>(".");
    view->onEnd = std::move(onEnd);
    view->rewardHint->SetActive(rewarded);
    // Sets the countdown before the first frame, which would otherwise show the template's own
    // text.
    view->ShowTimeLeft();
    engine::Instantiate(poster, view->posterParent);
    engine::Input::CaptureBackKey(view, [view] { view->End(false); });
    return view;
}

void AdView::OnFrame() {
    // As on a phone, an ad in the background waits for the player.
    if (!engine::World::HasFocus()) return;
    elapsed += engine::Time::UnscaledDelta();
    ShowTimeLeft();
    if (elapsed >= seconds) End(true);
}

void AdView::ShowTimeLeft() {
    // Rounds up and stops at 1: of 5 s, 0.2 elapsed shows 5, 4.3 shows 1, and 5.1 still shows 1.
    countdown->SetText(engine::ToText(std::max(1, engine::CeilToInt(seconds - elapsed))));
    progress->SetFill(elapsed / seconds);
}

void AdView::End(bool watched) {
    // Emptied before it is called, so a second `End` finds nothing to report.
    if (const EndCallback callback = std::exchange(onEnd, nullptr)) callback(watched);
    node->Destroy();
}
