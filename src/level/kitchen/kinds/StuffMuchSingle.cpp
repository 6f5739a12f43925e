/*
 * Builds one slot for each numbered node the player owns and decides what a tap on it does. A tap
 * on a ready thing is passed on so that the thing can move; only if it stays put can a quick
 * second tap throw it away. Throwing away empties the slot at once, while the picture's flight to
 * the bin and the count of discarded food follow on a delay.
 */
#include "level/kitchen/kinds/StuffMuchSingle.h"

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataGuide.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/StuffDataManager.h"
#include "uikit/LoadSpriteManager.h"

using engine::Image;
using engine::Node;
using engine::Ref;

namespace {

constexpr int LockGroups = 3;
constexpr float ThrowSeconds = 0.3f;

/// While a tutorial runs, only the step that teaches it may throw food away.
bool MayThrowAway() {
    if (!PlayerDataManager::isInGuide()) return true;
    const UDataGuide* step = PlayerDataManager::guideData();
    return step && step->guideType == static_cast<int>(GuideType::FoodRipe);
}

void SetBinOpen(bool open) {
    const Ref<GameUI> screen = GameUI::Instance();
    if (!screen->canDiff) return;
    LoadSpriteManager::LoadSpriteByName(screen->diffuseTran->Get<Image>(), open ? "lajitong2" : "lajitong1", false);
}

void CountThrownAway(Ref<Node> cause) {
    LevelNPCMgr& npcMgr = *GameUI::Instance()->npcMgr;
    npcMgr.foodDisObj(cause);
    npcMgr.foodDiscardNum(1);
}

}  // namespace

// Building

void StuffMuchSingle::OnInit() {
    // The upgrade handler also does the first build. The tutorial's advance filling comes after it
    // because it needs the slots, and slots added by later upgrades do not get it.
    OnLevelUpBackFun();
    for (const auto& slot : bindVO->GetItemVOList()) NoticeGuide(*slot);
}

void StuffMuchSingle::OnLevelUpBackFun() {
    const int owned = GetNum();
    const std::string imgName = StuffDataManager::Instance().GetStuffLvSprite(Data());
    FlushLockUI(owned);
    int ind = 0;
    for (int number = 1; number <= Data().Counts(); ++number) {
        const Ref<Node> numTrans = FindNumTrans(number);
        if (!numTrans) break;
        numTrans->SetActive(number <= owned);
        if (number > owned) continue;
        SetBackground(numTrans, imgName);
        // Existing slots keep their contents and only get the new background. Going from 2 owned
        // to 3, numbers 1 and 2 find their records at 0 and 1, while number 3 finds none at 2 and
        // is built.
        if (!bindVO->GetItemVO(ind)) {
            AddBtnClick(numTrans, ind);
            AddLevelStuff(numTrans);
        }
        ++ind;
    }
}

void StuffMuchSingle::FlushLockUI(int owned) const {
    for (int group = 1; group <= LockGroups; ++group) {
        if (!trans->FindChild(TAG_LOCK + std::to_string(group))) continue;
        GameUI::Instance()->FlushLockUI(group, owned);
        return;
    }
}

void StuffMuchSingle::AddLevelStuff(Ref<Node> numTrans) {
    StuffItemVO& slot = AddSlot();
    slot.AddStuffNumTrans(numTrans);
    GameLvUpManager::Instance().AddEffectTranList(numTrans->At(TAG_BG)->FindChild("TX_buhuguo_3"));
    // The make timer goes in before the burn timer, because a slot starts its first timer and
    // moves on to the next one in the list.
    AddMakeTimer(slot, numTrans);
    if (Data().failTime > 0) slot.AddTimeModel(numTrans->At(TAG_TIME_FAIL), Data().failTime, StuffTimeModelType::FAIL);
    AddViews(slot, numTrans);
    if (const Ref<Node> stick = numTrans->FindChild(TAG_STICK)) {
        slot.SetStickTrans(stick);
        for (const std::string& key : bindVO->stuffKeys) {
            const Ref<Node> burnt = stick->FindChild(key);
            if (!burnt) continue;
            StuffItemVO::ChangeFoodImage(burnt);
            stuffMgr->AddStickFoodTran(bindVO->stuffId, burnt);
        }
    }
    slot.Clear();
}

void StuffMuchSingle::NoticeGuide(StuffItemVO& itemVO) {
    if (int entry = -1; GuideDataManager::Instance().CheckGuideLevelStuff(bindVO->stuffId, BBQTime, entry)) {
        ++BBQTime;
        itemVO.SetStuffActive(entry, false, true);
    } else if (BBQTime == 0 && bindVO->stuffId == BurnLessonStuffId && IsBurnLessonLevel()) {
        // The zero check limits this to one slot. The count becomes 1 even when no tutorial runs,
        // but only a running one puts food in, with the half-second cooking time.
        BBQTime = 1;
        if (PlayerDataManager::isInGuide()) itemVO.SetStuffActive(0, true, true);
    }
}

// Taps

bool StuffMuchSingle::CheckBtnClick(int& ind, Ref<Node> tran) {
    StuffItemVO& slot = *bindVO->GetItemVO(ind);
    const StuffItemState state = slot.GetItemState();
    // CheckDel records the tap as a side effect, so it is asked last and only for a COMPLETE slot.
    // An empty or cooking slot falls through and the tap does nothing.
    if (state == StuffItemState::DISUSE || (state == StuffItemState::COMPLETE && CheckDel())) {
        DelStuff(slot, tran, ind);
        return false;
    }
    return slot.IsReady();
}

void StuffMuchSingle::OnMoveCallback(int ind) {
    bindVO->GetItemVO(ind)->Clear();
    // The time is shared by all slots. If it were kept after a successful move, a quick tap on
    // another ready slot would count as the second of a pair and throw that thing away.
    ResetDel();
}

bool StuffMuchSingle::CheckDel() {
    const bool isSecondTap = engine::Time::Now() - delTime < parametData->delStuffTime;
    // With a limit of 0.3, taps at 10.0 and 10.2 make a pair. The second sets the time back to 0,
    // so a third at 10.3 starts a new pair instead of counting again.
    delTime = isSecondTap ? 0.0f : engine::Time::Now();
    return isSecondTap;
}

void StuffMuchSingle::DelStuff(StuffItemVO& itemVO, Ref<Node> tran, int ind) {
    if (!MayThrowAway()) return;
    // Burnt food gave up the countdown sound when it burnt.
    if (itemVO.IsReady()) LevelInfoManager::Instance().RemoveStuffAudio(Data().countDownAudio);
    // The picture is chosen and the sound given up before Clear, after which the slot no longer
    // counts as ready.
    SetDelStuffFly(ind, tran);
    itemVO.Clear();
    USoundManager::Play("丢垃圾");
}

void StuffMuchSingle::SetDelStuffFly(int ind, Ref<Node> tran) {
    const Ref<Node> bin = GameUI::Instance()->diffuseTran;
    Ref<Node> food;
    if (bindVO->isFood) {
        food = stuffMgr->GetFoodTrans(bindVO->GetFoodId(ind));
    } else if (stuffMgr->FindStickFoodDic().contains(bindVO->stuffId)) {
        food = stuffMgr->GetStickFoodTran(bindVO->stuffId);
    }
    if (!food || !bin) {
        // With no picture or no bin there is nothing to fly, but the discard still counts, after
        // the same time as a flight.
        engine::Tween::DelayedCall(this, ThrowSeconds, [tran] { CountThrownAway(tran); });
        return;
    }

    SetBinOpen(true);
    const Ref<Node> picture = food->FindChild("Image");
    const Ref<Image> image = picture ? picture->Get<Image>() : nullptr;
    if (image) image->TweenAlpha(0.5f, ThrowSeconds);
    food->SetPosition(tran->Position().XY());
    food->SetActive(true);
    food->KillTweens();
    food->TweenPosition(bin->Position(), ThrowSeconds).OnComplete(this, [food, image, tran] {
        food->SetActive(false);
        if (image) {
            image->KillTweens();
            // The picture is hidden, not destroyed, so it must be opaque again for its next use.
            image->SetAlpha(1.0f);
        }
        SetBinOpen(false);
        CountThrownAway(tran);
    });
}
