// How the tutorial overlay lifts a step's elements above its background, drags them and puts them back.

#include "data/records/UDataGuide.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "guidance/NoticeGuide.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"

using engine::Node;
using engine::Ref;
using engine::Vec3;

// Lifts the element at startPath + path under guideParent. An empty path is a silent "nothing to
// lift", while a path that finds no element is logged; both give an empty Lifted, so callers test
// `element`.
NoticeGuide::Lifted NoticeGuide::Lift(const std::string& path) {
    if (path.empty()) return {};
    const std::string fullPath = GuideLayout::startPath + path;
    const Ref<Node> element = Node::Find(fullPath);
    if (!element) {
        KelvoLog::Error("路径查找失败：" + fullPath);
        return {};
    }
    // Parent and sibling index must be read before SetParent, which changes both; SetLightBtn
    // needs the old ones to put the element back.
    const Lifted lifted{element, element->Parent(), element->SiblingIndex()};
    element->SetParent(guideParent, engine::Keep::World);
    return lifted;
}

Ref<Node> NoticeGuide::InitClickPathTran(const UDataGuide& guide) {
    isCanClick = true;
    target = Lift(guide.selectTran);
    if (!target.element) return nullptr;
    // Scale and position are read after the lift, so they are relative to guideParent. EndDrag may
    // write them back only while the element still hangs there.
    tran1Scale = target.element->LocalScale();
    restingPosition = target.element->LocalPosition();
    target.element->SetLocalScale(tran1Scale * guide.scaleVal);
    // Exactly three entries in dragPos ask for a drag; with any other count the element stays
    // where it was lifted and can be tapped at once.
    if (UDataBase::ListEntries(guide.dragPos, ";").size() == 3)
        StartDrag(guide, *GuideLayout::GetStringArrPos(guide.dragPos));
    return target.element;
}

void NoticeGuide::InitParentTrans(const UDataGuide& guide) {
    companion = Lift(guide.targetPath);
}

void NoticeGuide::StartDrag(const UDataGuide& guide, Vec3 offset) {
    dragging = true;
    isCanClick = false;
    heldButtons = {target.element->Get<engine::Button>()};
    if (!guide.clickBtn.empty())
        heldButtons.push_back(KelvoMonoUtil::Find<engine::Button>(target.element, guide.clickBtn));
    // Either entry can be null, as the element need not carry a button itself.
    for (const Ref<engine::Button>& button : heldButtons) {
        if (button) button->SetEnabled(false);
    }
    target.element->SetLocalPosition(restingPosition + offset);
    effectObj1->SetLocalPosition(restingPosition + offset);
    effectObj1->SetActive(true);

    // The callbacks hold `guide` by reference, so the row has to outlive both the wait and the
    // flight.
    dragWait = engine::Tween::DelayedCall(this, disPlayTime, [this, &guide] {
        effectObj1->SetActive(false);
        if (!target.element) return EndChain();
        dragScale = target.element->TweenScale(tran1Scale, guide.flyTime);
        // Both tweens last flyTime, and the move alone carries the sequence on. EndDrag does not
        // touch isCanClick, so it is set here, and a drag cut short leaves it false.
        dragMove = target.element->TweenLocalPosition(restingPosition, guide.flyTime).OnComplete(this, [this, &guide] {
            EndDrag();
            isCanClick = true;
            // PointFinger has to run first, because the next line copies the position it gives the
            // finger.
            effectObj2->SetActive(PointFinger(guide, restingPosition));
            effectObj2->SetLocalPosition(fingerTran->LocalPosition());
        });
    });
}

// Also cuts a drag short, and leaves the element as a finished one would.
void NoticeGuide::EndDrag() {
    // Clearing the flag at once makes this run a single time per drag, and makes the call from
    // SetLightBtn harmless when nothing was dragged.
    if (!std::exchange(dragging, false)) return;
    for (const engine::Tween& tween : {dragWait, dragMove, dragScale}) tween.Kill();
    for (const Ref<engine::Button>& button : heldButtons) {
        if (button) button->SetEnabled(true);
    }
    if (target.element) {
        target.element->SetLocalPosition(restingPosition);
        target.element->SetLocalScale(tran1Scale);
    }
}

// Answers whether the row has a finger at all.
bool NoticeGuide::PointFinger(const UDataGuide& guide, Vec3 origin) {
    const std::optional<Vec3> offset = GuideLayout::GetStringArrPos(guide.fingerRotate);
    if (offset) fingerTran->SetLocalPosition(origin + *offset);
    fingerTran->SetActive(offset.has_value());
    return offset.has_value();
}

void NoticeGuide::SetLightBtn() {
    // Has to come before the loop: it needs target.element, which the loop empties, and it writes
    // a position that is relative to guideParent.
    EndDrag();
    // In reverse order of lifting, so that two siblings both find their places again.
    for (const Lifted& lifted : {std::exchange(companion, {}), std::exchange(target, {})}) {
        if (!lifted.element || !lifted.oldParent) continue;
        lifted.element->SetParent(lifted.oldParent, engine::Keep::World);
        // Say the target left index 2 and its neighbour then read 2 as well. The neighbour returns
        // to 2 first, and the target, put back at 2, pushes it on to 3.
        lifted.element->SetSiblingIndex(lifted.siblingIndex);
    }
    // What is left has lost its screen.
    guideParent->DestroyChildren();
}
