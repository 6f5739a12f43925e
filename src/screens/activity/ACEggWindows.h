#pragma once

#include <array>
#include <vector>

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The activity's egg, which opens once for a hundred cookies and spends none of them. Until then its button leads to
/// where more can be won. It works on the open activity map.
class ACEggWindows : public UPanelBase<ACEggWindows> {
public:
    static constexpr int CookiesNeeded = 100;
    static void Describe(engine::Type<ACEggWindows>& type);

    /// How many of the activity's collected item the player holds.
    static int CountCookies();

    void _OnEnable() override;

private:
    static constexpr std::array<int, 3> rewardID = {107, 108, 109};
    static constexpr std::array<int, 3> rewardCount = {2, 2, 2};

    void ShowCaption();
    void TakeEgg();
    void ClickFindOrGet();
    void ClickClose();

    engine::Ref<engine::Image> eggProSlider;
    engine::Ref<engine::Text> eggProText, btnText;
    int curCookieCount = 0;
    bool isCanGet = false;
    bool isAlreadyGet = false;
    /// The diamonds in the egg: from the first number up to but not including the second.
    std::vector<int> randomDiaCount;
};
