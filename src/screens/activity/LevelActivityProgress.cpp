/*
 * Draws one page of numbered level nodes and animates a pointer from the old progress to the new
 * one. Init turns the level and both progress values into positions on the page, then hands the
 * last two to MovePointer if they can be shown there. Progress counts levels won, so it is also
 * the zero-based index of the next level.
 */
#include "screens/activity/LevelActivityProgress.h"

#include <cstdlib>

#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataLevel.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"

namespace {

constexpr float PointerDelay = 1.0f;
constexpr float PointerSecondsPerNode = 0.4f;

}  // namespace

void LevelActivityProgress::Describe(engine::Type<LevelActivityProgress>& type) {
    type.Field("levelParent", &LevelActivityProgress::levelParent)
        .Field("levelProImg", &LevelActivityProgress::levelProImg)
        .Field("pointTrans", &LevelActivityProgress::pointTrans);
}

void LevelActivityProgress::Init(const UDataLevel& levelData, int oldInd, int nowInd) {
    const int index = DataManagerLevel::GetLevelInd(levelData.chapter, levelData.level);
    KelvoLog::Log("ActivityProgress", levelData.level, index, oldInd, nowInd);
    const int pageLength = levelParent->ChildCount();
    // Rounds down to the start of the page. With 5 nodes, index 7 gives 7 - 7 % 5 = 5, so the
    // nodes are numbered 6 to 10. The strip needs at least one node, because the count is a
    // divisor.
    const int first = index - index % pageLength;

    const std::string passedIcon = DataManagerLevel::GetActivityStr(levelData.chapter, "levelOpenIcon");
    for (int k = 0; k < pageLength; ++k) {
        const engine::Ref<engine::Node> levelNode = levelParent->Child(k);
        if (first + k < nowInd) LoadSpriteManager::LoadSpriteByName(levelNode->Get<engine::Image>(), passedIcon, false);
        levelNode->At<engine::Text>("Num")->SetText(engine::ToText(first + k + 1));
    }

    const int from = oldInd - first;
    const int to = nowInd - first;
    // The end may equal pageLength while the start may not: winning the last of 5 levels moves
    // from 4 to 5, one step past the last node.
    const bool onThisPage = from >= 0 && from < pageLength && to >= 0 && to <= pageLength;
    pointTrans->SetActive(onThisPage);
    if (onThisPage) MovePointer(from, to);
    levelProImg->SetFill(static_cast<float>(to) / static_cast<float>(pageLength));
}

void LevelActivityProgress::MovePointer(int fromNode, int toNode) {
    // Not in world positions: the dialog around the strip may still be popping open.
    const auto placeOf = [this](int k) {
        return levelParent->LocalPosition() + levelParent->Child(k)->LocalPosition();
    };
    const int last = levelParent->ChildCount() - 1;
    pointTrans->SetLocalPosition(placeOf(fromNode));
    if (toNode == fromNode) return;

    // After the page's last level the pointer goes on by one more step.
    const float targetX = toNode <= last ? placeOf(toNode).x : 2.0f * placeOf(last).x - placeOf(last - 1).x;
    // The time grows with the distance, so moving back from node 3 to node 1 takes 0.8 seconds
    // after the delay.
    pointTrans->TweenLocalPositionX(targetX, static_cast<float>(std::abs(toNode - fromNode)) * PointerSecondsPerNode)
        .Ease(engine::Ease::InOutQuad)
        .Delay(PointerDelay);
}

ENGINE_REGISTER(LevelActivityProgress);
