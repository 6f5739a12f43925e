/*
 * Adds the page id on enable and removes it on disable. Both test for a positive id, so pageId
 * must stay the same while the page is shown.
 */
#include "platform/analytics/ULogPage.h"

#include "engine/scene/Type.h"
#include "platform/analytics/ULogPageManager.h"

ENGINE_REGISTER(ULogPage);

void ULogPage::Describe(engine::Type<ULogPage>& type) {
    type.MainField("pageId", &ULogPage::pageId).Field("CN_Name", &ULogPage::CN_Name);
}

void ULogPage::OnEnable() {
    if (pageId > 0) {
        ULogPageManager::Instance().Add(pageId);
    } else {
        engine::Log::Error(node->Name() + " 的界面ID设置为非正数，请检查预制体脚本设置");
    }
}

void ULogPage::OnDisable() {
    if (pageId > 0) ULogPageManager::Instance().Remove(pageId);
}
