#pragma once

#include "engine/scene/Component.h"
#include "framework/language/ULanguageUtil.h"

/// Chooses the language once per run: the system's, or Chinese when that has no file.
class LanguageMgr : public engine::Component {
public:
    static void Describe(engine::Type<LanguageMgr>& type);
    static engine::Ref<LanguageMgr> Instance();

    void OnCreate() override;

    /// Stands in for the system's language in an editor.
    SystemLanguage CurLanguageType = SystemLanguage::Chinese;
};
