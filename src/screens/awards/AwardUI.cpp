/*
 * Opens the panel, adds the amount to the player's balance at once and shows it with the matching
 * picture, while the back key is routed to the same animated close as the button.
 */
#include "screens/awards/AwardUI.h"

#include "data/DataManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/Popup.h"

void AwardUI::Describe(engine::Type<AwardUI>& type) {
    type.Base<UScreen>()
        .Field("awardTxt", &AwardUI::awardTxt)
        .Field("awardImg", &AwardUI::awardImg)
        .Field("popAnim", &AwardUI::popAnim)
        .Handler("CloseUI", &AwardUI::CloseUI);
}
ENGINE_REGISTER(AwardUI);

void AwardUI::ShowUI(int goldNum, CurrentType currenType, int mulNum) {
    OpenSelf()->FlushAward(goldNum, currenType, mulNum);
}

void AwardUI::FlushAward(int cnt, CurrentType currenType, int mulNum) {
    USoundManager::Play(USoundManager::kPopupSound);
    SetDepth(-1000);
    specialBackFunction = [this] { OnESCClick(); };

    const bool coins = currenType == CurrentType::Coin;
    awardTxt->SetText(engine::ToText(cnt) + (mulNum > 0 ? " x2" : ""));
    // The balance grows as the panel opens, not as it closes. With `cnt` 50 and `mulNum` 2 the
    // caption reads "50 x2" and 50 is added.
    DataManager::addCount(coins ? CurrentType::Coin : CurrentType::Diamond, cnt);
    LoadSpriteManager::LoadSpriteByName(awardImg, coins ? "coin1" : "diamond");
}
