#pragma once

#include "framework/screen/UPanelBase.h"
#include "screens/activity/ActivityStanding.h"

class LevelActivityProgress;

/// What the three dialogs that end an activity level share: the level, its progress strip and the way back.
template <class T>
class ActivityEndDialog : public UPanelBase<T> {
protected:
    /// Takes over the level and the back key, and answers what is at stake.
    ActivityStanding Begin(const UDataLevel& level) {
        this->specialBackFunction = [this] { OnClickBack(); };
        this->SetDepth(Depth);
        const ActivityStanding standing = ActivityStanding::Of(level);
        levelData = &level;
        levelInd = standing.levelInd;
        return standing;
    }

    virtual void OnClickBack() = 0;

    engine::Ref<LevelActivityProgress> activityPro;
    const UDataLevel* levelData = nullptr;
    int levelInd = 0;

private:
    static constexpr float Depth = -300.0f;
};
