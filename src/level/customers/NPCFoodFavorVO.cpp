/*
 * Shows a heart icon, flies it to a target in half a second, then hides it and returns it to its
 * start. Without an icon, the constructor logs an error and the methods do nothing.
 */
#include "level/customers/NPCFoodFavorVO.h"

#include "toolkit/KelvoLog.h"

using engine::Node;
using engine::Ref;

NPCFoodFavorVO::NPCFoodFavorVO(Ref<Node> /*bubble*/, Ref<Node> icon) : trans(icon) {
    if (!trans) {
        KelvoLog::Error("赞的组件为空");
        return;
    }
    starPos = trans->Position();
    trans->SetActive(false);
}

void NPCFoodFavorVO::SetFavorInit(bool active) {
    if (trans) trans->SetActive(active);
}

void NPCFoodFavorVO::SetFavorFlyAnim(Ref<Node> endTran) {
    if (!trans) return;
    trans->SetActive(true);
    trans->TweenPosition(endTran->Position(), 0.5f).OnComplete(this, [this] {
        trans->SetActive(false);
        trans->SetPosition(starPos);
    });
}
