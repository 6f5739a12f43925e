#pragma once

#include <array>
#include <vector>

#include "data/queries/ACChapterDataManager.h"
#include "framework/screen/UPanelBase.h"
#include "uikit/UIClassManager.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

class UDataLevel;

/// The activity's map: a row of levels played in order, a gift box after every fifth, and the egg bar that fills with
/// the cookies from those boxes.
class LevelActivityUI : public UPanelBase<LevelActivityUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityUI";
    static void Describe(engine::Type<LevelActivityUI>& type);

    static void Show();

    void RefreshShopData(int num = 0);
    /// Shows the egg button while the egg has not been taken.
    void ShowEgg();
    /// Leads to more cookies: to the next level and its dialog, or with all levels won to the first unclaimed box.
    void MoveMapPos();

    void _Awake() override;
    void OnFirstFrame() override;
    void _OnEnable() override;
    void _OnDisable() override;

private:
    static constexpr int BoxCount = ACChapterDataManager::BoxCount;
    /// The wins that open each box.
    static constexpr std::array<int, BoxCount> saveRewardNumList = {5, 10, 15, 20};

    /// Whether the memo has been shown in this run.
    static bool& popMemoUI();

    void BuildMap();
    void BuildNodes(engine::Node& levels);
    void BuildBoxes();
    void RefreshScreen();
    void RefreshBoxes();
    void OnLevelClick(const UDataLevel& level);
    void OnBoxClick(int box);
    engine::Routine PreviewBox(int box);
    void FlyCookies();
    void FillEggBar();

    void OnBackClick();
    void OnShopClick();
    void ShopBuySuccess(bool isOk);
    void ClickOpenEggView();
    void ClickOpenInduce();
    void OnClickMenoUI();

    engine::Ref<engine::Text> goldTxt, diamondTxt, eggTxt;
    engine::Ref<engine::Image> eggProImg;
    engine::Ref<engine::Node> mapParent;
    engine::Ref<engine::ScrollView> mapScroll;
    engine::Ref<engine::Node> levelEffect;  ///< Marks the next level.
    int activityChapter = 0;
    int levelCurr = 0;  ///< The levels won in order, as read when the screen opened.
    engine::Ref<engine::Node> eggObj;
    engine::Ref<engine::Node> birthMapTr;
    std::vector<UIClassManager::ACBirthRewardUI> saveRewardUIList;
    engine::Color rewardTextColor;
    std::vector<std::vector<DataClassManager::ACBirthRewadData>> birthAwardList;
    std::array<bool, BoxCount> isShowBox = {};
    float mapPos = 0.0f;
};
