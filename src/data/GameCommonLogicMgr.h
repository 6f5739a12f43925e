#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "toolkit/KelvoInstanceEasy.h"

namespace engine {
class Image;
}
class UDataLevel;

/// The screen's aspect: 16:9 and anything unlisted, 2:1, 4:3, 19.5:9 and 19:9.
enum class SceneRate { Normal = 0, Scene21 = 1, Scene43 = 2, IphoneX = 3, SceneFHD = 4 };

/// Small calculations that screens of several areas share.
class GameCommonLogicMgr : public KelvoInstanceEasy<GameCommonLogicMgr> {
public:
    /// The chapter's stars, up to its first level without any.
    int CalculateChapterStarNum(int chapterId) const;
    int CalculateChapterAllStarNum(int chapterId) const;

    /// The analytics code of the continue items used, from (item type, uses) in order of first use: each type
    /// followed by its count in two digits. 0 when that does not fit a number.
    int CalculateGameItemUseCnt(const std::vector<std::pair<int, int>>& itemUseDic) const;

    /// Shows the level's lose-condition icon; hides the image and answers false when it has no such condition.
    bool InitFailImg(engine::Image& failImg, const UDataLevel& uLevel) const;
    void InitWinImg(engine::Image& winImg, const UDataLevel& uLevel) const;

    /// 1 on a 16:9 screen, more on a wider one.
    float GetSceneScale(engine::Vec2 screen = {engine::CanvasWidth, engine::CanvasHeight}) const;
    SceneRate GetSceneRate(engine::Vec2 screen = {engine::CanvasWidth, engine::CanvasHeight}) const;
};
