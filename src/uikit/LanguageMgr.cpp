/*
 * Picks the language code at creation and passes it to ULanguageManager, falling back to Chinese
 * if no text file exists for it. The component outlives scene loads and is reached through a
 * shared slot.
 */
#include "uikit/LanguageMgr.h"

#include "engine/host/Platform.h"
#include "engine/io/Resources.h"
#include "engine/scene/Type.h"
#include "framework/language/ULanguageManager.h"

ENGINE_REGISTER(LanguageMgr);

void LanguageMgr::Describe(engine::Type<LanguageMgr>& type) {
    type.Field("CurLanguageType", &LanguageMgr::CurLanguageType);
}

engine::Ref<LanguageMgr> LanguageMgr::Instance() {
    return engine::Slot<engine::Ref<LanguageMgr>>();
}

void LanguageMgr::OnCreate() {
    node->KeepAcrossScenes();
    engine::Slot<engine::Ref<LanguageMgr>>() = this;

    // In an editor the inspected field decides, so a language can be tried without changing the
    // system's.
    const std::string code = engine::Platform::IsEditor() ? ULanguageUtil::SystemLanguageToCode(CurLanguageType)
                                                          : engine::Platform::SystemLanguage();
    if (engine::Resources::Exists(ULanguageManager::FOLDER + code, "txt")) {
        ULanguageManager::SetLanguage(code);
    } else {
        ULanguageManager::SetLanguage(SystemLanguage::Chinese);
    }
}
