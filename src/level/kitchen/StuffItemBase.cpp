#include "level/kitchen/StuffItemBase.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataLevel.h"
#include "engine/anim/Tweener.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffDataManager.h"
#include "uikit/LoadSpriteManager.h"

using engine::Node;
using engine::Ref;

namespace {

/// What one more ingredient adds to a recipe key: "_" and a five-digit station id.
constexpr std::size_t IngredientKeyLength = 6;

struct BurnLesson {
    int ripeTimes = 0;
};

}  // namespace

int& StuffItemBase::ripeTimes() {
    return engine::Slot<BurnLesson>().ripeTimes;
}

bool StuffItemBase::IsBurnLessonLevel() {
    return GameUI::Instance()->levelMgr->UData()->level == BurnLessonLevel;
}

void StuffItemBase::Init(StuffBindVO& station, StuffModelType modelType) {
    const Ref<GameUI> screen = GameUI::Instance();
    stuffModelType = modelType;
    BBQTime = 0;
    ripeTimes() = 0;
    bindVO = &station;
    stuffMgr = &*screen->stuffMgr;
    parametData = &screen->parametData;
    trans = station.trans;
    OnInit();
}

int StuffItemBase::GetLevel() const {
    return std::max(1, PlayerDataManager::GetStuffLv(Data()));
}

int StuffItemBase::GetNum() const {
    return PlayerDataManager::GetStuffUnits(Data());
}

int StuffItemBase::GetMackTime() const {
    return UDataStuff::AtLevel(Data().makeTime, PlayerDataManager::GetStuffLv(Data()));
}

// Taps

void StuffItemBase::AddBtnClick(Ref<Node> btnParent, int ind) {
    const auto button = btnParent->At<engine::Button>(TAG_CLICK_BTN);
    button->onClick.Add(this, [=, this] { OnTap(btnParent, button->node, ind); });
}

void StuffItemBase::OnTap(Ref<Node> btnParent, Ref<Node> button, int ind) {
    const bool acted = CheckBtnClick(ind, button) && HandOn(btnParent, button, ind);
    PlayerDataManager::isCanClick() = acted;
    USoundManager::Play(acted ? "点击有效" : "点击无效");
}

bool StuffItemBase::HandOn(Ref<Node> btnParent, Ref<Node> button, int ind) {
    StuffBindVO* receiver = nullptr;
    if (!stuffMgr->StuffClick(*bindVO, ind, button, receiver, false)) {
        engine::Tweener::RestartOn(btnParent);
        SetLinkageLogic();
        return false;
    }
    OnMoveCallback(ind);
    LevelInfoManager::Instance().RemoveStuffAudio(Data().countDownAudio);
    if (receiver) LevelInfoManager::Instance().PlayStuffAudio(receiver->stuffData().cookAudio);
    return true;
}

// A dispenser and the machine that feeds it look like one appliance, so they shake together.
void StuffItemBase::SetLinkageLogic() {
    if (bindVO->modelType != StuffModelType::单品多个) return;
    const UDataStuff* feeder = StuffDataManager::Instance().FindCurStuffLastStuff(bindVO->stuffId);
    if (const StuffBindVO* station = feeder ? stuffMgr->FindStuff(feeder->id) : nullptr)
        engine::Tweener::RestartOn(station->trans);
}

bool StuffItemBase::PickReadySlot(int& ind) const {
    const int ready = bindVO->FindItem(StuffItemState::COMPLETE);
    if (ready >= 0) ind = ready;
    return ready >= 0;
}

// Receiving

bool StuffItemBase::ShowNextStuff(int ind) {
    return stuffModelType == StuffModelType::特殊多个单品 ? FillOpenSlots() : ShowNextStuff(std::vector{ind});
}

bool StuffItemBase::ShowNextStuff(const std::vector<int>& indList) {
    if (stuffModelType == StuffModelType::特殊单品多个) {
        FillOpenSlots();
        return true;
    }
    for (const auto& slot : bindVO->GetItemVOList()) {
        for (const int entry : indList) {
            if (!CanTake(*slot, entry)) continue;
            slot->SetNumTransAnim();
            slot->SetStuffActive(entry, false, true);
            return true;
        }
    }
    return false;
}

bool StuffItemBase::CanTake(const StuffItemVO& slot, int entry) const {
    if (entry == 0) return slot.GetItemState() == StuffItemState::NONE;
    if (slot.GetItemState() != StuffItemState::COMPLETE) return false;
    const std::string& held = bindVO->stuffKeys.at(slot.GetItemInd());
    const std::string& wanted = bindVO->stuffKeys.at(entry);
    return wanted.size() == held.size() + IngredientKeyLength && wanted.starts_with(held);
}

bool StuffItemBase::FillOpenSlots() {
    bool filled = false;
    for (const auto& slot : bindVO->GetItemVOList()) {
        if (slot->GetItemState() == StuffItemState::COMPLETE) continue;
        slot->SetNumTransAnim();
        slot->SetStuffActive(0, false, false);
        filled = true;
    }
    return filled;
}

// Building

Ref<Node> StuffItemBase::FindNumTrans(int number) const {
    return trans->FindChild(TAG_NUM + std::to_string(number));
}

Ref<Node> StuffItemBase::ShowLevelLook() {
    const int level = GetLevel();
    Ref<Node> shown;
    for (int i = 1; i <= Data().Levels(); ++i) {
        const Ref<Node> look = trans->FindChild(TAG_LV + std::to_string(i));
        if (!look) break;
        look->SetActive(i == level);
        if (i == level) shown = look;
    }
    return shown;
}

void StuffItemBase::SetBackground(Ref<Node> holder, const std::string& imgName) {
    LoadSpriteManager::LoadSpriteByName(holder->At(TAG_BG)->At<engine::Image>("Image"), imgName, false);
}

StuffItemVO& StuffItemBase::AddSlot(engine::Action foodMack) {
    return bindVO->AddItemVO(std::make_unique<StuffItemVO>(Data(), std::move(foodMack)));
}

void StuffItemBase::AddMakeTimer(StuffItemVO& slot, Ref<Node> holder) {
    if (const int seconds = GetMackTime(); seconds > 0) {
        slot.AddTimeModel(holder->At(TAG_STUFF_MAKE), static_cast<float>(seconds), StuffTimeModelType::MAKE);
    }
}

void StuffItemBase::AddViews(StuffItemVO& slot, Ref<Node> holder) {
    for (std::size_t entry = 0; entry < bindVO->stuffKeys.size(); ++entry) {
        const Ref<Node> view = holder->At(bindVO->stuffKeys[entry]);
        StuffItemVO::ChangeFoodImage(view);
        slot.AddStuffTrans(view);
        if (bindVO->isFood) stuffMgr->AddFoodLib(bindVO->stuffVO->foodList[entry].second, view);
    }
}

void StuffItemBase::RefreshViews() {
    for (const auto& slot : bindVO->GetItemVOList()) {
        for (const Ref<Node>& view : slot->GetViews()) {
            StuffItemVO::ChangeFoodImage(view);
            const Ref<Node> stick = slot->GetStickTrans();
            if (const Ref<Node> burnt = stick ? stick->FindChild(view->Name()) : nullptr) {
                StuffItemVO::ChangeFoodImage(burnt);
            }
        }
    }
}
