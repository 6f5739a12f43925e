#pragma once

#include <vector>

#include "data/ItemID.h"
#include "framework/screen/UPanelBase.h"
#include "screens/awards/PackagePushManage.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

class UDataChapter;
class UDataLevel;

/// The map of the current chapter, and the hub of everything outside a level. Its code is split by topic: the counters
/// and buttons (MenuUI.cpp), the level nodes (MenuUINodes.cpp), the gate and the trains between two chapters
/// (MenuUITransitions.cpp) and the buildings that grow with the album (MenuUIBuildings.cpp).
class MenuUI : public UPanelBase<MenuUI> {
public:
    static constexpr const char* C_NAME = "MenuUI";
    /// The level that opens the kitchen-upgrade button.
    static constexpr int levelUpLock = 4;
    static void Describe(engine::Type<MenuUI>& type);

    static void Show();
    /// A copy of the map as it would open now, that is never shown: the next frame drawn makes its pictures
    /// (`engine::Ui::Prepare`). The caller destroys it. Null when there is no map.
    static engine::Ref<engine::Node> PrepareCopy();

    /// Replaces, one after the other, the buildings whose album pictures have been completed since.
    void UpgradeCollectBuild();
    /// Switches this screen to the next chapter, or says why not.
    void EnterNextChapter();
    /// Centres the view on a position counted from the middle of the map.
    void GotoHorPoint(float xVal);

    void _Awake() override;
    void OnFirstFrame() override;
    void _OnEnable() override;
    void _OnDisable() override;

    int curChapterId = 1;

private:
    /// One building slot.
    struct CollectBuildVO {
        engine::Ref<engine::Node> parent;
        engine::Ref<engine::Node> building;
        int buildInd = 1;
        int buildLevel = 1;
        int buildLevelCurr = 0;  ///< 0 until a building has been placed.
    };

    static constexpr const char* COLLECT_BUILD_KEY = "CollectBuild";

    // Counters and buttons.
    void InitVideoButtons();
    void ShowCurrencies();
    void ShowPowerData();
    void OnPowerAdd();
    void OnBuyItemBack(int num);
    void OnBuySuccess(bool isOk);
    void OnRoleChange();
    void OnBookUIBack();
    void OnLevelUpClick();
    void OnGoldBuyClick();
    void OnRoleUIClick();
    void OnChapterUIClick();
    void OnCookGameClick();
    void OnClickFund();
    void EnterAtlasUI();
    void OnCollectClick();
    void OnClickLevelActivity();
    void OnClickGift();
    void WatchVideoGetAward();
    void OnESCClick();
    void OnBackLodingUI();

    // Level nodes.
    void InitLevelInfo();
    void ClearMap();
    void InitLevelNode(engine::Node& levelNode, const UDataLevel& row, int passedLevel);
    void InitEndlessNode(engine::Node& levelNode, const UDataLevel& row, int passedLevel);
    void ScrollToNextLevel();
    void InitEffect();
    void OnMapLevelClick(int chapter, int levelId);

    // Between two chapters.
    void InitLevelBgData(engine::Node& map);
    /// Null unless there is a next chapter that can be played.
    const UDataChapter* NextChapter() const;
    /// The next chapter is open and the train has left for it.
    bool HasTrainLeft() const;
    /// This chapter has been opened and its train has yet to arrive.
    bool IsArrivalDue() const;
    void RefreshChapterOpen();
    void OnChapterDeLockClick();
    void PlayChapterOpenAnim();
    void OnStoryEnd();
    void TestHuoChe();
    void PlayChapterStartAnim();
    void SetLevelMoveAnim();
    engine::Routine MoveLevelTran();
    /// Answers whether the chapter's opening story is pending; if not, the tutorial is asked for a step.
    bool CheckChapterStory(bool display);
    void OnChapterStoryEnd();

    // Buildings.
    void InitCollectBuild();
    void RefreshCollectBuild(bool fromCollect);
    void PlayBuildUpgrade(const CollectBuildVO& slot);

    engine::Ref<engine::Text> goldTxt, diamondTxt, powerTxt, downTimeTxt;
    engine::Ref<engine::Node> endlessPowerObj;
    engine::Ref<engine::Node> redDotTran, roleRedDotObj, chapterRedObj, endlessDotObj, bookRedDotObj;
    engine::Ref<engine::Node> maskObj;  ///< Takes every tap while an animation runs.
    engine::Ref<engine::Node> levelActivityObj, watchVideoObj, fundBtn, packageObj;
    std::vector<PackageID> packageIds = {PackageID::新手大礼包, PackageID::超级岚墩礼包};
    std::vector<ItemID> packageItemIds = {ItemID::GIFT_NOVICE, ItemID::GIFT_SUPER_MIRT};
    bool packageRandom = true;

    engine::Ref<engine::Node> mapParent;
    engine::Ref<engine::Node> mapTrans;  ///< Null when the chapter has no map template.
    engine::Ref<engine::ScrollView> s_rect;
    /// How many of the first nodes fly out of the arriving train, which they are, and where they land.
    int flyCount = 10;
    std::vector<engine::Ref<engine::Node>> levelTranList;
    std::vector<engine::Vec3> levelPosList;
    engine::Ref<engine::Node> curLevelTran;  ///< The next level to play; null when all are passed.
    engine::Ref<engine::Node> levelOpenEffObj, arrowEffObj;
    engine::Ref<engine::Text> endLessNameTxt;
    /// The pictures of the endless level's button, grey while that level is locked.
    std::vector<engine::Ref<engine::Image>> endlessLockImgs;

    engine::Ref<engine::Node> oldBuildTran, newBuildTran, effectTran, nextChapterBtn;
    engine::Ref<engine::Node> HUOCHE_InTran, HUOCHE_OUTTran;  ///< The arriving and the leaving train.
    float HUOCHE_OUTX = 20.0f;                                ///< In world units.
    engine::Ref<engine::Node> chapterOpenTran, lockTran;
    engine::Ref<engine::Image> sldImg;
    engine::Ref<engine::Text> targetNumTxt;
    float moveTime = 0.15f;  ///< Seconds of one node's flight.
    float waitTime = 5.0f;   ///< Seconds from one node to the next.

    engine::Ref<engine::Node> collectBuildTr;
    std::vector<CollectBuildVO> collectList;
    float collectScaleFrom = 0.0f, collectDuration = 0.0f, collectDelay = 0.0f;
    engine::Ease collectEase = engine::Ease::Linear;
    engine::Ref<engine::Node> collectMask, collectBuildEffect;
    float collectBuildEffectDurtaion = 0.0f;
};
