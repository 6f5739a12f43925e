#include "uikit/TipsUIManager.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "framework/screen/UPanelManager.h"
#include "toolkit/KelvoMonoUtil.h"

ENGINE_REGISTER(PlainTipHandler);

namespace {

constexpr const char* kTipRoot = "UIScene/Canvas/_TipRoot";
constexpr float kRiseHeight = 200.0f;
constexpr float kRiseSeconds = 2.0f;

}  // namespace

void TipsUIManager::ShowKey(const std::string& key, const std::vector<std::string>& values) {
    const std::string text = ULanguageManager::GetString(key);
    ShowText(values.empty() ? text : engine::FormatList(text, values));
}

void TipsUIManager::ShowText(const std::string& text) {
    const engine::Ref<engine::Node> tip = TakeLabel();
    showList.push_back(tip);
    tip->GetInChildren<engine::Text>(engine::Inactive::Include)->SetText(text);
    tip->SetActive(true);
    tip->TweenLocalPositionY(kRiseHeight, kRiseSeconds).OnComplete(tip, [this] { HideOldest(); });
}

engine::Ref<engine::Node> TipsUIManager::TakeLabel() {
    engine::Ref<engine::Node> tip;
    if (hideList.empty()) {
        tip = UPanelManager::Instance()->tipsPrefab.InstantiateInactive();
    } else {
        tip = hideList.front();
        hideList.pop_front();
    }
    // Also for a pooled label, so that the newest tip is drawn over the others.
    KelvoMonoUtil::ResetLocal(tip, engine::Node::Find(kTipRoot));
    return tip;
}

// All tips take equally long, so the oldest is the one that has just arrived.
void TipsUIManager::HideOldest() {
    if (showList.empty()) return;
    showList.front()->SetActive(false);
    hideList.push_back(showList.front());
    showList.pop_front();
}

void PlainTipHandler::OnCreate() {
    UPanelManager::Instance()->ShowTipEvent += [](const std::string& tip) {
        // A list of rewards ends every line with a break, the last one too.
        TipsUIManager::Instance().ShowText(engine::Trim(ULanguageManager::Translate(tip)));
    };
}
