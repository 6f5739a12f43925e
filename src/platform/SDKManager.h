#pragma once

#include "engine/core/Ref.h"
#include "toolkit/KelvoInstanceEasy.h"

/// Where a video is asked for. Negative positions are rewarded videos, positive ones interstitials.
enum class VideoType {
    NORMAL_WinUI = -1,
    NORMAL_计费不足提示框 = -2,
    NORMAL_LevelUpUI = -3,
    NORMAL_购买提示界面 = -4,
    NORMAL_购买界面 = -5,
    NORMAL_看视频获取铁帽冈 = -6,
    NORMAL_观看视频免费升级 = -7,
    NORMAL_观看视频获取免费钻石时间道具 = -8,
    NORMAL_成长基金 = -9,
    NORMAL_活动关再来一次 = -10,
    INSERT_角色界面 = 1,
    INSERT_关卡界面 = 2,
    INSERT_普通关卡赢的界面 = 3,
    INSERT_无尽关卡赢的界面 = 4,
};

/// The one entry through which screens ask for a video ad.
class SDKManager : public KelvoInstanceEasy<SDKManager> {
public:
    /// Answers at most once, through one of the actions, and keeps all sound paused until then. A refusal answers
    /// inside the call, a shown ad seconds later, so wrap the actions in `engine::Owned`. A rewarded position that
    /// is not on offer only shows a tip.
    void PlayVideo(VideoType vType, engine::Action OnWatchSuccess = nullptr, engine::Action OnWatchFail = nullptr);
    /// True from a request that paused the sound until its result. The focus then gives the sound back only with
    /// the result.
    bool IsWaitingForVideo() const { return waiting > 0; }

private:
    int waiting = 0;
};
