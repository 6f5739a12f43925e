/*
 * Hooks a sound to the click of the button beside it; without a button it logs and adds nothing.
 */
#include "uikit/ButtonSound.h"

#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "framework/sound/USoundManager.h"
#include "toolkit/KelvoLog.h"

ENGINE_REGISTER(ButtonSound);

void ButtonSound::Describe(engine::Type<ButtonSound>& type) {
    type.MainField("SoundName", &ButtonSound::SoundName);
}

void ButtonSound::OnCreate() {
    const engine::Ref<engine::Button> button = node->Get<engine::Button>();
    if (!button) {
        KelvoLog::Error("查找不到UButton,请挂载!");
        return;
    }
    if (SoundName.empty()) KelvoLog::Error("音效名称为空");
    // The name is read at each click, so a change after creation takes effect.
    button->onClick.Add(this, [this] {
        if (!SoundName.empty()) USoundManager::Play(SoundName);
    });
}
