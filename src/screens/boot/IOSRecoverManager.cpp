/*
 * Hides its node on Android as it is created; elsewhere a tap shows a tip, provided that the
 * stored number "regain" is not 0.
 */
#include "screens/boot/IOSRecoverManager.h"

#include "data/DataManager.h"
#include "engine/io/Store.h"
#include "engine/scene/Type.h"
#include "uikit/TipsUIManager.h"

void IOSRecoverManager::Describe(engine::Type<IOSRecoverManager>& type) {
    type.Handler("OnDataRecoredClick", &IOSRecoverManager::OnDataRecoredClick);
}

void IOSRecoverManager::OnCreate() {
    if (DataManager::IsAndroid()) node->SetActive(false);
}

void IOSRecoverManager::OnDataRecoredClick() {
    if (engine::Store::GetInt("regain") != 0) TipsUIManager::Instance().ShowTips("recoveryTip");
}

ENGINE_REGISTER(IOSRecoverManager);
