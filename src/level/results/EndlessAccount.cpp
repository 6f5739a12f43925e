/*
 * Turns the gold of an endless run into coins and diamonds, shows the amounts and stores the
 * score. Show opens the panel and fills it in one pass, so the awards are paid when the dialog
 * opens and not when it closes. One gold count feeds the coins, the diamonds, the saved score and
 * the log. CloseUI serves both the button and the back key and only leads on to the next screen.
 */
#include "level/results/EndlessAccount.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "level/GameLevelMgr.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/LevelInfoManager.h"
#include "platform/SDKManager.h"
#include "screens/boot/LoadingUI.h"
#include "uikit/Popup.h"
#include "uikit/SoundManager.h"

void EndlessAccount::Describe(engine::Type<EndlessAccount>& type) {
    type.Base<UScreen>()
        .Field("coinMul", &EndlessAccount::coinMul)
        .Field("diamondMul", &EndlessAccount::diamondMul)
        .Field("diamondMax", &EndlessAccount::diamondMax)
        .Field("awardNumTxt", &EndlessAccount::awardNumTxt)
        .Field("popAnim", &EndlessAccount::popAnim)
        .Field("diamondObj", &EndlessAccount::diamondObj)
        .Field("diamondNumTxt", &EndlessAccount::diamondNumTxt)
        .Handler("CloseUI", &EndlessAccount::CloseUI);
}

// Every call pays the awards again, so call it once for each run.
void EndlessAccount::Show(const GameLevelMgr& lvMger, const LevelNPCMgr& npcMgr) {
    OpenSelf()->InitUIInfo(lvMger, npcMgr);
}

void EndlessAccount::_Awake() {
    specialBackFunction = [this] { OnESCClick(); };
}

void EndlessAccount::InitUIInfo(const GameLevelMgr& levelMgr, const LevelNPCMgr& npcMgr) {
    LevelInfoManager::Instance().RemoveAllStuffAudio();
    SetDepth(-300.0f);
    USoundManager::Play("UI弹出音效");
    SoundManager::Instance().PlayBgSound("游戏结算");
    // After the sounds: an ad pauses their groups, and a paused group refuses new ones.
    SDKManager::Instance().PlayVideo(VideoType::INSERT_无尽关卡赢的界面);

    const int score = npcMgr.GetGoldNum();
    const int coins = engine::RoundToInt(coinMul * static_cast<float>(score));
    awardNumTxt->SetText(engine::ToText(coins));
    DataManager::addCount(CurrentType::Coin, coins);

    // With the default factors, 130 gold gives 65 coins and 2.6, rounded to 3, diamonds. 3000 gold
    // would give 60 diamonds and is cut to 40, while 20 gold rounds to 0 and hides the diamond
    // group.
    const int diamonds = std::min(diamondMax, engine::RoundToInt(diamondMul * static_cast<float>(score)));
    diamondObj->SetActive(diamonds > 0);
    if (diamonds > 0) {
        diamondNumTxt->SetText(engine::ToText(diamonds));
        DataManager::addCount(CurrentType::Diamond, diamonds);
    }

    // The score is the gold itself, before either factor is applied.
    PlayerDataManager::SetEndLessScore(levelMgr.UData()->level, score);
    npcMgr.SendGameOverLog(true, 0, score, coins);
}

void EndlessAccount::CloseUI() {
    CloseDialog(popAnim, LoadingUI::EndlessAccountLoadUI);
}

ENGINE_REGISTER(EndlessAccount);
