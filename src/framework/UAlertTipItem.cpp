/*
 * Lifts a tip with a chain of tweens and then destroys its node. The chain runs once `startMove`
 * is called, which `Describe` also registers as a handler by name.
 */
#include "framework/UAlertTipItem.h"

#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/TweenHelper.h"

ENGINE_REGISTER(TipBox);

void UAlertTipItem::Describe(engine::Type<UAlertTipItem>& type) {
    type.Handler("startMove", &UAlertTipItem::startMove);
}

void UAlertTipItem::startMove() {
    const int step = engine::Platform::ScreenHeight() / 8;
    const float y = node->LocalPosition().y;
    // Both targets count from the starting y: at a screen height of 800 the tip rises 200, then
    // 100 more.
    engine::Tween::Sequence(node)
        .Append(TweenHelper::DOLocalMoveY(node, y + 2 * step, 1.0f, true))
        .Append(TweenHelper::DOLocalMoveY(node, y + 3 * step, 1.0f, true))
        .AppendInterval(0.5f)
        .OnComplete(this, [this] { node->Destroy(); });
}

void TipBox::Describe(engine::Type<TipBox>& type) {
    type.Base<UAlertTipItem>().MainField("tipText", &TipBox::tipText);
}

void TipBox::SetText(const std::string& tip) {
    tipText->SetText(tip);
}
