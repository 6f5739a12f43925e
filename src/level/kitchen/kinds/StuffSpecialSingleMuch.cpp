/*
 * Shows as many stands as GetNum allows and dresses them in the sprite of the current level. Init
 * and upgrades share this one pass, so it may run again at any time: stands already built are only
 * restyled, and a slot is added just for a number without one.
 */
#include "level/kitchen/kinds/StuffSpecialSingleMuch.h"

#include "engine/ui/Image.h"
#include "level/kitchen/StuffDataManager.h"
#include "uikit/LoadSpriteManager.h"

using engine::Node;
using engine::Ref;

void StuffSpecialSingleMuch::OnInit() {
    AddBtnClick(trans, 0);
    OnLevelUpBackFun();
}

void StuffSpecialSingleMuch::OnLevelUpBackFun() {
    const std::string bgImgName = StuffDataManager::Instance().GetStuffGameBgSprite(Data());
    const int owned = GetNum();
    for (int number = 1; number <= Data().Counts(); ++number) {
        const Ref<Node> numTrans = FindNumTrans(number);
        if (!numTrans) break;
        numTrans->SetActive(number <= owned);
        if (number > owned) continue;
        SetStand(numTrans, bgImgName);
        // With 2 slots and 3 owned, only number 3 gets a slot.
        if (number > bindVO->GetItemCount()) AddNumStuff(numTrans);
    }
}

void StuffSpecialSingleMuch::SetStand(Ref<Node> numTrans, const std::string& bgImgName) {
    SetBackground(numTrans, bgImgName);
    for (const std::string& key : bindVO->stuffKeys) {
        // A key whose node carries no Image keeps its look.
        if (const auto image = numTrans->At(key)->Get<engine::Image>()) {
            LoadSpriteManager::LoadSpriteByName(image, bgImgName, false);
        }
    }
}

void StuffSpecialSingleMuch::AddNumStuff(Ref<Node> numTrans) {
    StuffItemVO& slot = AddSlot();
    slot.AddStuffNumTrans(numTrans);
    AddViews(slot, numTrans);
    slot.Clear();
}
