#pragma once

#include "level/prelevel/LevelInfoBase.h"

/// The section for a chapter's endless level, which takes one of the day's free attempts or else a ticket.
class LevelInfoEndless : public LevelInfoUpgradable {
public:
    static void Describe(engine::Type<LevelInfoEndless>& type);

    void PlayPowerAnim() override;

    void OnBuyChallengeSuccess();
    void OnItemBuySuccess();
    /// Uses up one of the item.
    void OnUseItemBack(int itemId);

private:
    void OnInit() override;
    void OnBattleHandler() override;
    int FreeAttempts() const;

    engine::Ref<engine::Node> endlessIconTran;
    engine::Ref<engine::Text> chellengeTimesTxt, specialTargetNum, endLessTitleTxt, specialTxt;
    engine::Ref<engine::Image> endlessFailImg, endLessWinImg;
    engine::Vec2 ticketRest;
};
