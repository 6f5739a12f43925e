#pragma once

#include "framework/screen/UPanelBase.h"

/// One gift on each of the first seven days on which the game is started. Every way of closing it claims the gift.
class SevenDayAwardUI : public UPanelBase<SevenDayAwardUI> {
public:
    static constexpr const char* C_NAME = "SevenDayAwardUI";
    static void Describe(engine::Type<SevenDayAwardUI>& type);

    /// Opens the screen when a gift is due, and answers whether it did.
    static bool Show();

    void OnClickAward();
    void OnClickBack() { OnClickAward(); }
    /// A development aid: counts the gift on offer as claimed yesterday.
    void TestPreDay();

private:
    void _OnEnable() override;
    void Init(int dayNum);

    /// Each day's award text, or a text that starts with the id of a role.
    std::vector<std::string> awardStrs;
    int awardInd = 0;
    /// The pulse of the gift on offer.
    float tweenValFrom = 0.9f, tweenValTo = 1.1f, tweenTime = 0.5f;
    engine::Ease tweenEase = engine::Ease::InOutQuad;
};
