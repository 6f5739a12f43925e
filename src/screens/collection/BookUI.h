#pragma once

#include <string>
#include <vector>

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataFood;

/// The recipe book: the dishes two at a time, in the order in which the levels bring them. A dish that the player has
/// met since the last visit is revealed the first time its page shows.
class BookUI : public UPanelBase<BookUI> {
public:
    static constexpr const char* C_NAME = "BookUI";
    /// The picture of a dish that is not known yet.
    static constexpr const char* wenhao = "book_unlock";

    static void Describe(engine::Type<BookUI>& type);

    /// `OnFunc` runs after the book has closed.
    static void Show(engine::Action OnFunc = nullptr);

    void OnLeftChangeClick() { TurnPage(-2); }
    void OnRightChangeClick() { TurnPage(2); }
    void OnCloseClick();

    // One page at a time. Without a dish, a page says that more is coming.
    void FlushLeftData(const UDataFood* foodData, int pageIndex, bool showFade) {
        FlushData(left, foodData, pageIndex, showFade);
    }
    void FlushRightData(const UDataFood* foodData, int pageIndex, bool showFade) {
        FlushData(right, foodData, pageIndex, showFade);
    }
    void ShowLeftData(const UDataFood* foodData, int pageIndex) { ShowData(left, foodData, pageIndex); }
    void ShowRightData(const UDataFood* foodData, int pageIndex) { ShowData(right, foodData, pageIndex); }
    void SetLeftDataUIFade(float fadeTime, float fadeVal) { SetDataUIFade(left, fadeTime, fadeVal); }
    void SetRightDataUIFade(float fadeTime, float fadeVal) { SetDataUIFade(right, fadeTime, fadeVal); }

private:
    /// The widgets of one page. Both pages are filled by the same code.
    struct Page {
        engine::Ref<engine::Image> foodIcon, stuffIcon;
        engine::Ref<engine::Text> foodNameTxt, foodDesTxt, pageNum, levelOpenTxt;
        engine::Ref<engine::Node> effectObj;
        /// The next step of a reveal that is under way.
        engine::Tween reveal;
    };

    void _Awake() override;

    /// The left page of the spread that holds the oldest dish waiting to be revealed.
    int CalculateFoodIndex() const;
    void TurnPage(int step);
    void FlushUIData(int index, bool showFade);
    void FlushData(Page& page, const UDataFood* foodData, int pageIndex, bool showFade);
    static void SetDataUIFade(const Page& page, float fadeTime, float fadeVal);
    void ShowData(Page& page, const UDataFood* foodData, int pageIndex);
    void ShowDish(Page& page, const UDataFood& foodData);
    void Reveal(Page& page, const UDataFood& foodData);
    static void ShowFoodIcon(const Page& page, const UDataFood& foodData);

    /// Seconds for the old pages to fade away, and for the new ones to appear.
    float fadeInTime = 0.2f, fadeOutTime = 0.2f;
    /// From a page turn until the new pages start to appear and taps count again.
    float waiTime = 0.3f;
    float effectTime = 1.0f;
    engine::Ref<Popup> popAnim;
    engine::Ref<engine::Image> leftFoodIcon, rightFoodIcon, leftStuffIcon, rightStuffIcon;
    engine::Ref<engine::Text> leftFoodNameTxt, rightFoodNameTxt, leftFoodDesTxt, rightFoodDesTxt;
    engine::Ref<engine::Text> leftPageNum, rightPageNum, leftlevelOpenTxt, rightLevelOpenTxt;
    engine::Ref<engine::Node> lectCHangeBtn, rightChangeObj, leftEffectObj, rightEffectObj;

    Page left, right;
    engine::Action OnBackFunc;
    std::vector<const UDataFood*> foodDataList;
    int totleCnt = 0;
    /// The dish on the left page; always even.
    int foodIndex = 0;
    bool isCanClick = true;
};
