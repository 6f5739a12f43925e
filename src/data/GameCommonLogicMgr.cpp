/*
 * Works out small values that screens share: star totals, a code for the items used, win and lose
 * icons, and screen proportions. The methods are const and keep nothing between calls; they ask
 * the static level, player and config managers afresh each time. The two image methods hand the
 * chosen sprite name to LoadSpriteManager, and the two screen methods are plain arithmetic on
 * width and height.
 */
#include "data/GameCommonLogicMgr.h"

#include <cmath>
#include <iterator>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerConfig.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"

namespace {

// Indexed by the lose condition minus one.
constexpr const char* kFailSprites[] = {"npc_paste", "npc_throw", "npc_angry", "npc_leave"};

constexpr std::pair<float, SceneRate> kAspects[] = {{2.0f, SceneRate::Scene21},
                                                    {1.3333334f, SceneRate::Scene43},
                                                    {2.1653333f, SceneRate::IphoneX},
                                                    {2.1111112f, SceneRate::SceneFHD}};

}  // namespace

int GameCommonLogicMgr::CalculateChapterStarNum(int chapterId) const {
    int sum = 0;
    DataManagerLevel::LoopLevel(chapterId, [&](const UDataLevel& level) {
        const int stars = PlayerDataManager::GetPassLevelStar(level);
        sum += stars;
        // True ends the loop, so stars of 3, 2, 0, 3 add up to 5 and the last level is not
        // counted.
        return stars == 0;
    });
    return sum;
}

int GameCommonLogicMgr::CalculateChapterAllStarNum(int chapterId) const {
    return DataManagerLevel::GetLevelCount(chapterId) * 3;
}

int GameCommonLogicMgr::CalculateGameItemUseCnt(const std::vector<std::pair<int, int>>& itemUseDic) const {
    // Leaves early because an empty code would fail to parse and be logged as an error of size.
    if (itemUseDic.empty()) return 0;
    std::string code;
    for (const auto& [type, uses] : itemUseDic)
        code += std::to_string(type) + engine::PadLeft(std::to_string(uses), 2, '0');
    // Uses of (3, 2) and (5, 11) give "302" and "511", so the number is 302511. A few more types
    // can pass the int range, which ends as 0 with a log line.
    const std::optional<int> number = engine::ParseInt(code);
    if (!number) engine::Log::Info("the item-use code " + code + " is not a 32-bit number");
    return number.value_or(0);
}

bool GameCommonLogicMgr::InitFailImg(engine::Image& failImg, const UDataLevel& uLevel) const {
    const int condition = uLevel.lostCondition;
    failImg.node->SetActive(condition != 0);
    if (condition == 0) return false;
    // Conditions 1 to 4 map to indexes 0 to 3. Any other nonzero value is logged, yet the node
    // stays active and the answer is still true.
    const bool known = condition > 0 && condition <= std::ssize(kFailSprites);
    if (!known) KelvoLog::Error("关卡失败类型错误：" + std::to_string(condition));
    LoadSpriteManager::LoadSpriteByName(&failImg, known ? kFailSprites[condition - 1] : "", false);
    return true;
}

void GameCommonLogicMgr::InitWinImg(engine::Image& winImg, const UDataLevel& uLevel) const {
    const std::string sprite = DataManagerConfig::GetStr("LevelInfoWinSprite_" + std::to_string(uLevel.winCondition));
    LoadSpriteManager::LoadSpriteByName(&winImg, sprite, false);
}

float GameCommonLogicMgr::GetSceneScale(engine::Vec2 screen) const {
    // A 2400 by 1080 screen gives 2400 / 1920 = 1.25; a 4:3 screen gives 0.75.
    return screen.x / (screen.y * 1.7777778f);
}

SceneRate GameCommonLogicMgr::GetSceneRate(engine::Vec2 screen) const {
    for (const auto& [ratio, rate] : kAspects) {
        // Device ratios are rarely exact: 2340 / 1080 is 2.1667, which is within 0.01 of the
        // IphoneX entry.
        if (std::abs(screen.x / screen.y - ratio) <= 0.01f) return rate;
    }
    return SceneRate::Normal;
}
