// The map of one chapter: its level nodes, the marker of the next level and the scrolling.

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataLevel.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "platform/USDKUtils.h"
#include "screens/map/MenuUI.h"
#include "screens/map/Scrolling.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr const char* NumberPath = "Level/numBG/Text";
constexpr const char* IconPath = "Level/LevelIcon";
constexpr float ArrowHeight = 60.0f;

// With two stars earned, star1 and star2 are shown and star3 is hidden. Nodes without a star group
// or with gaps in the names are tolerated.
void ShowStars(const engine::Node& levelNode, int earned) {
    const engine::Ref<engine::Node> stars = levelNode.FindChild("Level/stars");
    if (!stars) return;
    for (int k = 1; k <= stars->ChildCount(); ++k) {
        if (const auto star = stars->FindChild("star" + engine::ToText(k))) star->SetActive(earned >= k);
    }
}

}  // namespace

// Rebuilds the whole map for `curChapterId`. The old nodes and all references to them go first,
// then the template is created, and each level node is matched to its row by position. If the
// template is missing, `mapTrans` stays null and callers have to cope with that.
void MenuUI::InitLevelInfo() {
    ClearMap();
    const std::string mapName = "Map" + engine::ToText(curChapterId);
    mapTrans = engine::Instantiate("UIPrefabs/Map/" + mapName, mapParent);
    if (!mapTrans) {
        KelvoLog::Error("查找不到章节数值：" + engine::ToText(curChapterId));
        return;
    }
    mapTrans->SetName(mapName);
    mapTrans->SetAnchoredPosition({});
    mapTrans->SetLocalScale(1.0f);
    mapParent->SetSize(mapTrans->Size());
    InitLevelBgData(*mapTrans);
    InitCollectBuild();

    const int passedLevel = PlayerDataManager::GetChapterLevel(curChapterId);
    const bool flyIn = IsArrivalDue();
    const std::vector<engine::Ref<engine::Node>> levelNodes = mapTrans->At("Level")->Children();
    const int count = static_cast<int>(levelNodes.size());
    for (int i = 0; i < count; ++i) {
        engine::Node& levelNode = *levelNodes[i];
        // The last node stands for the endless level: of 21 nodes, indices 0 to 19 are normal
        // levels and 20 is the endless one.
        const bool isEndless = i == count - 1;
        const UDataLevel* row =
            isEndless ? DataManagerLevel::GetEndlessLevel(curChapterId) : DataManagerLevel::GetLevel(curChapterId, i);
        // On a map with too many nodes, the endless row must not pass for a normal level.
        if (!row || (!isEndless && i >= DataManagerLevel::GetLevelCount(curChapterId))) {
            KelvoLog::Error("关卡数值配置失败：" + levelNode.Name());
            levelNode.SetActive(false);
            continue;
        }
        // Nodes and landing places are stored side by side, so an entry in one list belongs to the
        // entry at the same index in the other.
        if (i < flyCount) {
            levelTranList.push_back(&levelNode);
            levelPosList.push_back(levelNode.LocalPosition());
        }
        // While the arrival is due, the first `flyCount` nodes start hidden, since they are to fly
        // out of the train.
        levelNode.SetActive(i >= flyCount || !flyIn);
        // Runs for the endless node too; `InitEndlessNode` then overwrites the number, the greying
        // and the visibility set here.
        InitLevelNode(levelNode, *row, passedLevel);
        if (isEndless) {
            InitEndlessNode(levelNode, *row, passedLevel);
        } else if (row->level == passedLevel + 1) {
            // With 3 levels passed, this is the node of level 4. When all are passed no node
            // matches, and the reference stays null from `ClearMap`.
            curLevelTran = &levelNode;
        }
    }
    // Places every building at its present level in one go, without the upgrade animation.
    RefreshCollectBuild(false);
}

void MenuUI::ClearMap() {
    // The markers belong to the screen but sit on a level node, with which they would be destroyed.
    for (const engine::Ref<engine::Node>& marker : {levelOpenEffObj, arrowEffObj}) {
        marker->SetActive(false);
        marker->SetParent(node);
    }
    levelTranList.clear();
    levelPosList.clear();
    collectList.clear();
    curLevelTran = nextChapterBtn = collectBuildEffect = nullptr;
    // Comes after the markers have moved back to the screen and the references are dropped, so
    // nothing here still points at a destroyed node.
    mapParent->DestroyChildren();
}

void MenuUI::InitLevelNode(engine::Node& levelNode, const UDataLevel& row, int passedLevel) {
    if (const auto trail = levelNode.FindChild("tuowei")) trail->SetActive(false);
    levelNode.At<engine::Text>(NumberPath)->SetText(engine::ToText(row.level));
    if (!levelNode.FindChild("modelParent")) KelvoLog::Error("模型父级查找不到");
    // The handler keeps a reference to the row, so the row must live at least as long as the
    // button.
    levelNode.At<engine::Button>("Level")->onClick.Add(this, [this, &row] { OnMapLevelClick(row.chapter, row.level); });
    // With 3 levels passed, level 4 is in colour because it can be played, and level 5 onwards is
    // grey.
    LoadSpriteManager::ChangeSpriteGray(levelNode.At<engine::Image>(IconPath), row.level > passedLevel + 1);
    ShowStars(levelNode, PlayerDataManager::GetPassLevelStar(row));
}

void MenuUI::InitEndlessNode(engine::Node& levelNode, const UDataLevel& row, int passedLevel) {
    const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(curChapterId);
    if (!endless) {
        KelvoLog::Error("无尽关卡数值配置失败：" + engine::ToText(row.level));
        levelNode.SetActive(false);
        return;
    }
    // The condition itself is enough: with an `openCondition` of 20, the node appears at 20 passed
    // levels. Below that the node is hidden and the button pictures are grey.
    const bool isOpen = passedLevel >= endless->openCondition;
    LoadSpriteManager::ChangeSpriteGray(levelNode.At<engine::Image>(IconPath), !isOpen);
    levelNode.SetActive(isOpen);
    levelNode.At<engine::Text>(NumberPath)->SetText(endless->name);
    endLessNameTxt->SetText(endless->name);
    for (const engine::Ref<engine::Image>& picture : endlessLockImgs)
        LoadSpriteManager::ChangeSpriteGray(picture, !isOpen);
}

void MenuUI::ScrollToNextLevel() {
    const int index = DataManagerLevel::GetLevelInd(curChapterId, PlayerDataManager::GetChapterLevel(curChapterId) + 1);
    const engine::Ref<engine::Node> levels = mapTrans->At("Level");
    // Node names count from 1 and indices from 0, so index 3 looks for "Level4". If there is no
    // such node, the view stays where it is.
    if (const auto next = levels->FindChild("Level" + engine::ToText(index + 1))) {
        // The node's position is relative to the "Level" group, so the group's own offset has to
        // be added.
        GotoHorPoint(levels->AnchoredPosition().x + next->AnchoredPosition().x);
    }
}

void MenuUI::GotoHorPoint(float xVal) {
    const float width = mapTrans->Size().x;
    // Turns a position counted from the middle into one from the left edge: on a map 4000 wide,
    // 500 becomes 2500 and -2000 becomes 0.
    s_rect->SetHorizontalPosition(ScrollPositionCentredOn(width * 0.5f + xVal, width));
}

void MenuUI::InitEffect() {
    // No next level means no markers; `ClearMap` has already hidden them and moved them to the
    // screen.
    if (!curLevelTran) return;
    levelOpenEffObj->SetParent(curLevelTran);
    // The glow lies behind the node's picture.
    levelOpenEffObj->SetAsFirstSibling();
    levelOpenEffObj->SetLocalPosition({});
    levelOpenEffObj->SetActive(true);
    arrowEffObj->SetParent(curLevelTran);
    arrowEffObj->SetLocalPosition({0.0f, ArrowHeight});
    arrowEffObj->SetActive(true);
}

void MenuUI::OnMapLevelClick(int chapter, int levelId) {
    // The chosen level is stored before the lock is checked, so a tap on a locked level changes
    // the selection as well.
    LevelInfoManager::Instance().SetLevel(chapter, levelId);
    // A level entered from the map returns to the map, wherever the one before it came from.
    LevelInfoManager::Instance().ChapterEnter(false);

    const LevelType type = DataManagerLevel::GetLevelType(levelId);
    if (type != LevelType::ACTIVITY) {
        // Normal level 5 needs 4 passed levels, and level 1 needs none. The endless level asks for
        // its own condition; its row can be relied on here because `InitEndlessNode` switches off
        // a node that has none.
        const int needed =
            type == LevelType::NORMAL ? levelId - 1 : DataManagerLevel::GetEndless(curChapterId)->openCondition;
        if (PlayerDataManager::GetChapterLevel(curChapterId) < needed) {
            TipsUIManager::Instance().ShowTips("LevelNoOpen");
            return;
        }
        LevelInfoUI::Show(chapter, levelId, engine::Owned(this, [this] { OnRoleChange(); }));
    }
    // An activity level skips both the lock and the dialog and only reaches this log.
    USDKUtils::ULogSender::SendPageLog(false, "关卡界面", "关卡详情", engine::ToText(levelId));
}
