/*
 * Publishes one component that outlives scene changes, and ties sound to application focus.
 * OnCreate fills the slot that instance() reads, so callers must expect null before then. The data
 * bridge is a member, so it is installed as soon as the component is constructed, before OnCreate
 * runs.
 */
#include "data/SDKSupport.h"

#include <algorithm>

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "platform/SDKManager.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"

void SDKSupport::Describe(engine::Type<SDKSupport>& type) {
    type.Field("images", &SDKSupport::images);
}

engine::Ref<SDKSupport> SDKSupport::instance() {
    return engine::Slot<engine::Ref<SDKSupport>>();
}

void SDKSupport::SetSprite(engine::Image& im, const std::string& st) const {
    const bool known = !st.empty() && std::ranges::find(images, st) != images.end();
    // An unlisted name loads nothing: the image keeps its old sprite but is disabled.
    if (known) LoadSpriteManager::LoadSpriteByName(&im, st, false);
    im.SetEnabled(known);
}

void SDKSupport::OnCreate() {
    node->KeepAcrossScenes();
    engine::Slot<engine::Ref<SDKSupport>>() = this;
}

void SDKSupport::OnFocusChange(bool focused) {
    KelvoLog::Log("OnApplicationFocus", focused);
    if (focused) {
        // A video that is still showing keeps the sound paused until its result.
        if (!SDKManager::Instance().IsWaitingForVideo()) USoundManager::ResumeAll("");
    } else {
        USoundManager::PauseAll("");
    }
}

ENGINE_REGISTER(SDKSupport);
