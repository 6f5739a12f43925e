#pragma once

#include "level/prelevel/LevelInfoBase.h"

class LevelActivityProgress;

/// The section for an activity level: its goal and its place on the activity's progress strip.
class LevelInfoActivity : public LevelInfoBase {
public:
    static void Describe(engine::Type<LevelInfoActivity>& type);

    void PlayPowerAnim() override { LoadGame(); }

private:
    void OnInit() override;
    void OnBattleHandler() override;

    engine::Ref<engine::Text> levelTxt, targetNumTxt;
    engine::Ref<engine::Image> successImg, failImg, levelProImg;
    engine::Ref<engine::Node> levelParent;
    engine::Ref<LevelActivityProgress> activityPro;
};
