/*
 * Puts a finger on the element that a guide row names, and publishes that row for others to read
 * through guideData. Show opens the screen and hands the step to InitOptionalGuide, which checks
 * the row and its station, publishes the row and places the finger after a short delay. Disabling
 * the screen withdraws the row.
 */
#include "guidance/OptionalGuideUI.h"

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerGuide.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "guidance/GuideLayout.h"
#include "toolkit/KelvoLog.h"

namespace {

// Lets the screen under the finger finish laying itself out.
constexpr float kPlacingDelay = 0.3f;

// Kept in an engine slot and not in the screen, so that the static guideData can answer without
// one.
struct SoftGuideState {
    const UDataOptionalGuide* guideData = nullptr;
};

}  // namespace

void OptionalGuideUI::Describe(engine::Type<OptionalGuideUI>& type) {
    type.Base<UScreen>().Field("fingerTran", &OptionalGuideUI::fingerTran);
}

void OptionalGuideUI::Show(int step) {
    OpenSelf()->InitOptionalGuide(step);
}

const UDataOptionalGuide* OptionalGuideUI::guideData() {
    return engine::Slot<SoftGuideState>().guideData;
}

void OptionalGuideUI::HideUI() {
    HidePanelSelf(true);
}

void OptionalGuideUI::SetFingerTranActive(bool active) {
    fingerTran->SetActive(active);
}

void OptionalGuideUI::InitOptionalGuide(int step) {
    const UDataOptionalGuide* row = DataManagerGuide::FindOptionalGuideDataById(step);
    if (!row) KelvoLog::Error("查找不到界面软引导的数据" + std::to_string(step));
    const UDataStuff* station = row ? DataManagerFood::GetStuff(row->stuffId) : nullptr;
    // A missing row, a missing station and a station at its top level all end here, before
    // anything is published.
    if (!station || PlayerDataManager::GetStuffLv(station->id) >= station->levelMax) {
        HideUI();
        return;
    }
    engine::Slot<SoftGuideState>().guideData = row;

    const std::string path = GuideLayout::startPath + row->path;
    const engine::Ref<engine::Node> element = engine::Node::Find(path);
    if (!element) {
        KelvoLog::Error("当前路径下查找不到组件：" + path);
        return;
    }
    engine::Tween::DelayedCall(this, kPlacingDelay, [this, element, row] {
        // The element or the finger may have gone during the delay.
        if (!element || !fingerTran) return;
        fingerTran->SetPosition(element->Position());
        const engine::Vec3 offset = GuideLayout::GetStringArrPos(row->fingerPos).value_or(engine::Vec3());
        // Only x and y of the placed finger are kept, so depth comes from the row: (40, 25, 7)
        // with an offset of (10, -5, 0) becomes (50, 20, 0). A row without a readable offset adds
        // nothing.
        fingerTran->SetLocalPosition(engine::Vec3(fingerTran->LocalPosition().XY()) + offset);
    });
}

void OptionalGuideUI::_OnDisable() {
    // Done here and not in HideUI, so the row is also withdrawn when the screen is disabled in
    // another way.
    engine::Slot<SoftGuideState>().guideData = nullptr;
}

ENGINE_REGISTER(OptionalGuideUI);
