/*
 * Puts the next sprite name on the image whenever the ticker reports that frameSpeed has passed.
 */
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
    // An empty list must stop here, as the index below is taken modulo its size.
    if (!time.Tick(engine::Time::UnscaledDelta(), frameSpeed) || spriteArr.empty()) return;
    LoadSpriteManager::LoadSpriteByName(node->Get<engine::Image>(), spriteArr[spIndex], false);
    spIndex = (spIndex + 1) % spriteArr.size();
}
