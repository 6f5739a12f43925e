#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class ScrollView;
}

class UDataChapter;

/// The chapter list: a card for every chapter in a row that scrolls, centred on the highest opened one.
class ChapterUI : public UPanelBase<ChapterUI> {
public:
    static constexpr const char* C_NAME = "ChapterUI";
    static void Describe(engine::Type<ChapterUI>& type);

    static void Show();

    void _Awake() override;
    void OnFirstFrame() override;

private:
    void BuildCards();
    engine::Routine CentreOnNewestChapter(float cardWidth);
    void RefreshArrows();
    void ScrollBy(float distance);

    void OnCloseUI();
    void OnLeftChangeClick();
    void OnRightClick();
    void OnItemClickBackFunc(const UDataChapter& chapterData);
    void OnGetAwardBackFunc(const UDataChapter& chapterDt);

    float moveVal = 0.5f;  ///< How far an arrow scrolls, as a share of the whole range.
    float moveTime = 0.5f;
    engine::Ref<engine::Node> leftObj, rightObj;
    engine::Ref<engine::Node> iconParent;
    engine::Ref<engine::ScrollView> s_Rect;
    int rectSpace = 200;  ///< The margin at both ends of the row.
};
