/*
 * Collects errors through a log listener and shows them on a screen that LogCheck opens by touch.
 * Messages are stored even while the screen is hidden, and the labels are brought up to date when
 * it is enabled.
 */
#include "uikit/LogUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "toolkit/KelvoMonoUtil.h"

ENGINE_REGISTER(LogUI);
ENGINE_REGISTER(LogCheck);

namespace {

constexpr float kHoldSeconds = 5.0f;

}  // namespace

void LogUI::Describe(engine::Type<LogUI>& type) {
    type.Base<UScreen>()
        .Field("txtParentTran", &LogUI::txtParentTran)
        .Field("errorTxt", &LogUI::errorTxt)
        .Handler("ClearErrorInfo", &LogUI::ClearErrorInfo)
        .Handler("OnCloseUICLick", &LogUI::OnCloseUICLick);
}

void LogUI::ShowUI() {
    // The first opening only creates it, because it hides itself in its creation step.
    if (!OpenSelf()->node->ActiveSelf()) OpenSelf();
}

void LogUI::_Awake() {
    // A scene can place the screen to collect errors from the start without showing them.
    HidePanelSelf(false);
    // The handle is kept because OnDestroy needs it to remove the listener, which captures this
    // screen.
    listener = engine::Log::AddListener([this](const std::string& text, const std::string& trace,
                                               engine::LogKind kind) { OnLogMessageResv(text, trace, kind); });
}

void LogUI::ClearErrorInfo() {
    errorList.clear();
    CreateErrorLogInfo();
}

void LogUI::OnLogMessageResv(const std::string& condition, const std::string& stackTrace, engine::LogKind type) {
    if (type != engine::LogKind::Error && type != engine::LogKind::Exception) return;
    errorList.push_back(stackTrace + condition);
    if (node->ActiveSelf()) CreateErrorLogInfo();
}

void LogUI::CreateErrorLogInfo() {
    txtParentTran->SetActive(!errorList.empty());
    // Labels are added but not destroyed: after three errors and a clear, the three labels stay
    // hidden and the next error reuses the first.
    while (txtList.size() < errorList.size()) {
        const engine::Ref<engine::Node> copy = errorTxt->node->Clone();
        KelvoMonoUtil::ResetLocal(copy, txtParentTran);
        txtList.push_back(copy->Get<engine::Text>());
    }
    for (size_t i = 0; i < txtList.size(); ++i) {
        if (i < errorList.size()) txtList[i]->SetText(errorList[i]);
        txtList[i]->node->SetActive(i < errorList.size());
    }
}

void LogCheck::OnFrame() {
    // Lifting a finger pauses the sum without resetting it, so holds of 2 and 3 seconds together
    // open the log.
    if (engine::Input::TouchCount() < 2) return;
    tie += engine::Time::Delta();
    if (tie < kHoldSeconds) return;
    // Starts the count over, so a further opening needs another five seconds.
    tie = 0.0f;
    LogUI::ShowUI();
}
