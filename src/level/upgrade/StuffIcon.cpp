/*
 * Shows one station in one of four states and carries out its upgrade. InitStuffIcon fills the
 * card and is called again at each rebuild, possibly with another station. A payment or the last
 * needed video leads to OnUpgraded, which records the result at once and then starts the
 * animation; only when the picture has grown back does Report ask the screen to rebuild. Clicks
 * are refused while the picture changes, and callbacks that may come late carry their own station
 * instead of reading the card's.
 */
#include "level/upgrade/StuffIcon.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/records/UDataStuff.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "framework/UPlayerUtils.h"
#include "framework/sound/USoundManager.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/StuffDataManager.h"
#include "platform/SDKManager.h"
#include "screens/dialogs/PayButtonConfig.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kEffectSeconds = 1;

// Relies on AtLevel answering a level beyond the end of the list with the last entry.
int LastEntry(const std::string& list) {
    return UDataStuff::AtLevel(list, std::numeric_limits<int>::max());
}

// A value of zero or less hides the row, so a station without that property shows no empty line.
void ShowValue(engine::Node& row, int value) {
    row.SetActive(value > 0);
    row.At<engine::Text>("starNum")->SetText(engine::ToText(value));
}

void ShowChange(engine::Node& row, bool shown, int now, int next) {
    row.SetActive(shown);
    row.At<engine::Text>("starNum")->SetText(engine::ToText(now));
    row.At<engine::Text>("endNum")->SetText(engine::ToText(next));
}

// The count is stored as text under the station's id, so each station collects its videos
// separately.
int VideosWatched(const UDataStuff& station) {
    return UPlayerUtils::AsCount(
        PlayerPrefManager::Instance().GetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, station.id));
}

}  // namespace

ENGINE_REGISTER(StuffIcon);

void StuffIcon::Describe(engine::Type<StuffIcon>& type) {
    using Self = StuffIcon;
    type.Field("title", &Self::title).Field("stuffImg", &Self::stuffImg).Field("stuffNumImg", &Self::stuffNumImg);
    type.Field("maxLvTran", &Self::maxLvTran)
        .Field("lvOpenTxt", &Self::lvOpenTxt)
        .Field("effectTran", &Self::effectTran);
    type.Field("goldTran", &Self::goldTran)
        .Field("payConfig", &Self::payConfig)
        .Field("redPointTran", &Self::redPointTran);
    type.Field("watchVideoBtn", &Self::watchVideoBtn).Field("watchTimeTxt", &Self::watchTimeTxt);
    type.Field("videoRedDotObj", &Self::videoRedDotObj);
    type.Field("data1Tran", &Self::data1Tran).Field("data1Gold", &Self::data1Gold);
    type.Field("data1Time", &Self::data1Time).Field("data1Num", &Self::data1Num);
    type.Field("data2Tran", &Self::data2Tran).Field("data2Gold", &Self::data2Gold);
    type.Field("data2Time", &Self::data2Time).Field("data2Num", &Self::data2Num);
    type.Handler("OnIconLvUpClick", &Self::OnIconLvUpClick).Handler("OnWatchVideoLevelUp", &Self::OnWatchVideoLevelUp);
}

void StuffIcon::InitStuffIcon(const UDataStuff* station, BackAction OnLvUpBackFunc, bool isShowRedPoint, int curLevel,
                              bool openVideo, engine::Action onWatchVideoFail) {
    // The fields are stored even when the station is null; AcceptsClick then refuses clicks on
    // this card.
    stuffData = station;
    BackFunc = std::move(OnLvUpBackFunc);
    WatchVideoFail = std::move(onWatchVideoFail);
    if (!station) return KelvoLog::Error("原料数据错误");

    ShowPicture();
    const int count = PlayerDataManager::GetStuffUnits(*station);
    // A single unit needs no number. Three units load the picture num_3.
    stuffNumImg->node->SetActive(count > 1);
    if (count > 1) LoadSpriteManager::LoadSpriteByName(stuffNumImg, "num_" + engine::ToText(count), true);

    // A station at level 0 is shown with the figures of level 1.
    const int lv = std::max(1, PlayerDataManager::GetStuffInitLv(*station));
    // The order decides: a lock hides everything else, and a full level comes before either way to
    // upgrade. At chapter level 4, a station that opens at 5 is locked even if videos are offered.
    const BtnType state = curLevel < station->openLevel ? BtnType::Lock
                          : lv >= station->levelMax     ? BtnType::Max
                          : openVideo                   ? BtnType::AD
                                                        : BtnType::Gold;
    maxLvTran->SetActive(state == BtnType::Max);
    lvOpenTxt->node->SetActive(state == BtnType::Lock);
    goldTran->SetActive(state == BtnType::Gold);
    watchVideoBtn->SetActive(state == BtnType::AD);

    KelvoLog::Log("更新原料升级数据", station->name, lv);
    LocalizationManager::SetTextLocalization(title, "levelNum", lv, station->name);
    LocalizationManager::SetTextLocalization(lvOpenTxt, "lvOpen", station->openLevel);
    // Shows the videos still to watch: at level 3 with one watched, 2 remain.
    LocalizationManager::SetTextLocalization(watchTimeTxt, "LvUpwatchVideo", lv - VideosWatched(*station));
    videoRedDotObj->SetActive(isShowRedPoint);
    redPointTran->SetActive(isShowRedPoint);

    // A card that can be upgraded compares this level with the next. A locked or finished one
    // shows the final values instead.
    const bool upgradable = state == BtnType::Gold || state == BtnType::AD;
    data1Tran->SetActive(upgradable);
    data2Tran->SetActive(!upgradable);
    if (upgradable) {
        InitData1(lv);
    } else {
        InitData2();
    }
    isCanClick = true;
}

// Draws the station the card holds now, which may differ from the one whose animation called this.
void StuffIcon::ShowPicture() {
    LoadSpriteManager::LoadSpriteByName(stuffImg, StuffDataManager::Instance().GetStuffLvSprite(*stuffData));
}

// Runs only below the highest level, so the next level exists. The gold row is left out when the
// next level would not change it.
void StuffIcon::InitData1(int lv) {
    const UDataStuff& station = *stuffData;
    const int gold = UDataStuff::AtLevel(station.goldNum, lv), nextGold = UDataStuff::AtLevel(station.goldNum, lv + 1);
    ShowChange(*data1Gold, gold != nextGold, gold, nextGold);
    // An addNum of 0 still counts as one unit: with 2 units the row reads 2 and 3.
    const int count = PlayerDataManager::GetStuffUnits(station);
    // At most `countMax` (20) and `addNum` (10): far from the end of an int.
    ShowChange(*data1Num, count < station.countMax, count,
               engine::ClampToInt(int64_t{count} + std::max(1, station.addNum)));
    ShowChange(*data1Time, station.makeTime != "0", UDataStuff::AtLevel(station.makeTime, lv),
               UDataStuff::AtLevel(station.makeTime, lv + 1));
    // The answer is captured by value and belongs to the level at this build; a rebuild after an
    // upgrade supplies a new one.
    payConfig->init(
        DataManager::getPayItem(station, UDealPayReason::升级, 1),
        [forSale = lv < station.levelMax] { return forSale; }, {}, {}, TypeButtonPay::Upgrade, 0);
}

void StuffIcon::InitData2() {
    ShowValue(*data2Gold, LastEntry(stuffData->goldNum));
    ShowValue(*data2Time, LastEntry(stuffData->makeTime));
    ShowValue(*data2Num, stuffData->countMax);
}

bool StuffIcon::AcceptsClick() const {
    if (!stuffData) {
        KelvoLog::Error("原料数据错误");
    } else if (!isCanClick) {
        KelvoLog::Log("动画播放中无法点击");
    }
    return stuffData && isCanClick;
}

void StuffIcon::OnIconLvUpClick() {
    if (!AcceptsClick()) return;
    // The saved level is read again and not taken from the card. Only levels from 1 to one below
    // the maximum reach the payment.
    const int lv = PlayerDataManager::GetStuffLv(*stuffData);
    if (lv <= 0) return KelvoLog::Error("等级出错_0", lv);
    if (lv >= stuffData->levelMax) return KelvoLog::Error("等级出错_Max", lv);
    // The station is captured now because the card may be showing another one when the answer
    // comes.
    const auto onAnswer = [this, station = stuffData](bool paid) {
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("LevelUpSuccess");
        PlayerDataManager::FlushStuffNum(*station);
        OnUpgraded(*station);
    };
    DataManager::dealPay(*stuffData, UDealPayReason::升级, engine::Owned(this, onAnswer), BuyPageId::LevelUp, 1);
}

void StuffIcon::OnWatchVideoLevelUp() {
    if (!AcceptsClick()) return;
    const auto onWatched = [this, station = stuffData] { OnVideoWatched(*station); };
    // This captures a copy of the action and not the card, so the failure is counted whatever the
    // card shows by then. The count goes up before the call, because the screen compares it with
    // its limit there.
    const auto onFailed = [onWatchVideoFail = WatchVideoFail] {
        PlayerPrefManager::Instance().AddIntPlayerprefVal(PlayerPrefKey::LevelUpWatchFailTime, 1);
        if (onWatchVideoFail) onWatchVideoFail();
    };
    SDKManager::Instance().PlayVideo(VideoType::NORMAL_LevelUpUI, engine::Owned(this, onWatched), onFailed);
}

void StuffIcon::OnVideoWatched(const UDataStuff& station) {
    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    // Counted before any report, because the rebuild reads this number to decide whether videos
    // are still offered.
    prefs.AddIntPlayerprefVal(PlayerPrefKey::LevelUpWatchTimes, 1);
    // The sum is made in 64 bits and clamped, so a stored count at the top of the int range cannot
    // overflow.
    const int watched = engine::ClampToInt(int64_t{VideosWatched(station)} + 1);
    // A level costs as many videos as its number. At level 2 the first video stores 1 and reports
    // no upgrade; the second reaches 2 and raises the level.
    if (watched >= PlayerDataManager::GetStuffLv(station)) {
        PlayerDataManager::SetStuffLv(station);
        OnUpgraded(station);
    } else {
        prefs.SetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, station.id, watched);
        Report(station, false);
    }
}

void StuffIcon::OnUpgraded(const UDataStuff& station) {
    // Now, not after the animation: by then the screen may be closed, or this card may show another station.
    GameLvUpManager::Instance().AddStuffData(station);
    // The next level starts counting from nothing. This holds for paid upgrades too: two videos
    // watched at level 3 are dropped when the player pays.
    PlayerPrefManager::Instance().RemoveStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, station.id);
    PlayStuffImgAnim(station);
}

// Shrinks for 0.5 seconds, swaps the picture while its scale is 0, and grows for 0.2. The
// callbacks keep a reference to the station, so it must be the lasting record and not a local
// copy.
void StuffIcon::PlayStuffImgAnim(const UDataStuff& station) {
    isCanClick = false;
    const engine::Ref<engine::Node> picture = stuffImg->node;
    picture->KillTweens();
    picture->TweenScale(0, kShrinkSeconds).OnComplete(this, [this, picture, &station] {
        USoundManager::Play("餐具人物升级音效");
        ShowPicture();
        picture->TweenScale(1, kGrowSeconds).OnComplete(this, [this, &station] {
            // Clicks are allowed again before the report, and the effect is started before it too,
            // so it goes on for its second while the screen rebuilds.
            isCanClick = true;
            effectTran->SetActive(true);
            engine::Tween::DelayedCall(this, kEffectSeconds, [this] { effectTran->SetActive(false); });
            Report(station, true);
        });
    });
}

void StuffIcon::Report(const UDataStuff& station, bool upgraded) const {
    // A copy, because the rebuild that it causes replaces the action.
    if (const BackAction back = BackFunc) back(station, upgraded);
}
