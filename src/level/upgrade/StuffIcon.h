#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PayButtonConfig;
class UDataStuff;

/// One card of the upgrade screen. It shows what a station's next level brings, and raises the level for its price or
/// for as many rewarded videos as the level it has.
class StuffIcon : public engine::Component {
public:
    enum class BtnType { None = 0, Lock = 1, Gold = 2, AD = 3, Max = 4 };

    /// Asks the screen to rebuild: after a video that was not the last one needed, or after an upgrade's animation.
    using BackAction = std::function<void(const UDataStuff& station, bool upgraded)>;

    static void Describe(engine::Type<StuffIcon>& type);

    /// `curLevel` is the saved chapter level; `openVideo` says whether videos are offered.
    void InitStuffIcon(const UDataStuff* station, BackAction OnLvUpBackFunc, bool isShowRedPoint, int curLevel,
                       bool openVideo, engine::Action onWatchVideoFail);
    void OnIconLvUpClick();
    void OnWatchVideoLevelUp();

private:
    void ShowPicture();
    void InitData1(int lv);
    void InitData2();
    bool AcceptsClick() const;
    void OnVideoWatched(const UDataStuff& station);
    void OnUpgraded(const UDataStuff& station);
    void PlayStuffImgAnim(const UDataStuff& station);
    void Report(const UDataStuff& station, bool upgraded) const;

    engine::Ref<engine::Text> title, lvOpenTxt, watchTimeTxt;
    engine::Ref<engine::Image> stuffImg, stuffNumImg;
    engine::Ref<engine::Node> maxLvTran, goldTran, watchVideoBtn, videoRedDotObj, redPointTran, effectTran;
    engine::Ref<engine::Node> data1Tran, data1Gold, data1Time, data1Num;
    engine::Ref<engine::Node> data2Tran, data2Gold, data2Time, data2Num;
    engine::Ref<PayButtonConfig> payConfig;

    const UDataStuff* stuffData = nullptr;
    BackAction BackFunc;
    engine::Action WatchVideoFail;
    bool isCanClick = true;
};
