#include "uikit/SpriteFrameAnim.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"

ENGINE_REGISTER(SpriteFrameAnim);

void SpriteFrameAnim::Describe(engine::Type<SpriteFrameAnim>& type) {
    type.Field("frameSpeed", &SpriteFrameAnim::frameSpeed).MainField("spriteArr", &SpriteFrameAnim::spriteArr);
}

void SpriteFrameAnim::OnFirstFrame() {
    if (spriteArr.empty()) KelvoLog::Error("没有填写图片名称");
}

void SpriteFrameAnim::OnFrame() {
    time += engine::Time::UnscaledDelta();
    if (spriteArr.empty() || time < frameSpeed) return;
    time = 0.0f;
    LoadSpriteManager::LoadSpriteByName(node->Get<engine::Image>(), spriteArr[spIndex], false);
    spIndex = (spIndex + 1) % spriteArr.size();
}
