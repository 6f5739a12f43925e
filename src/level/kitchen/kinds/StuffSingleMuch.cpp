/*
 * Lays out the cups of a one-button dispenser and starts them filling. Init registers the button,
 * places the cups and starts every slot; an upgrade places them again and starts only the slots
 * that were added. Placement has to come first in both paths, because the fill calls work on slots
 * that AddNumStuff creates.
 */
#include "level/kitchen/kinds/StuffSingleMuch.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "level/kitchen/StuffDataManager.h"

using engine::Node;
using engine::Ref;

namespace {

constexpr const char* PourSound = "倒果汁声音";

}  // namespace

void StuffSingleMuch::OnInit() {
    AddBtnClick(trans, 0);
    PlaceCups();
    StartReady();
}

void StuffSingleMuch::PlaceCups() {
    const UDataStuff* feeder = StuffDataManager::Instance().FindCurStuffLastStuff(bindVO->stuffId);
    const int cups = feeder ? PlayerDataManager::GetStuffLv(*feeder) : 0;
    const std::vector<Ref<Node>> places = CalculateCupPosTran(cups);
    for (int number = 1; number <= Data().Counts(); ++number) {
        const Ref<Node> numTrans = FindNumTrans(number);
        if (!numTrans) break;
        numTrans->SetActive(number <= cups);
        if (number > cups) continue;
        numTrans->SetPosition(places.at(number - 1)->Position());
        // Slots are created in number order, so a number above the slot count has none yet. With 2
        // slots and 3 cups only number 3 is built.
        if (number > bindVO->GetItemCount()) AddNumStuff(numTrans);
    }
}

std::vector<Ref<Node>> StuffSingleMuch::CalculateCupPosTran(int level) const {
    // Level 3 gives the children of `pos3`, one place per cup; levels 0 and 1 both give the node
    // `pos1` itself.
    const Ref<Node> row = trans->At("MovePos/pos" + std::to_string(std::max(level, 1)));
    return level > 1 ? row->Children() : std::vector{row};
}

void StuffSingleMuch::AddNumStuff(Ref<Node> numTrans) {
    StuffItemVO& cup = AddSlot();
    cup.AddStuffNumTrans(numTrans);
    AddMakeTimer(cup, numTrans);
    AddViews(cup, numTrans);
    cup.Clear();
}

void StuffSingleMuch::StartReady() {
    int entry = 0;
    const bool special = GuideDataManager::Instance().CheckGuideLevelStuff(bindVO->stuffId, 0, entry);
    for (const auto& cup : bindVO->GetItemVOList()) cup->SetStuffActive(0, special, true);
    USoundManager::Play(PourSound);
}

void StuffSingleMuch::OnMoveCallback(int ind) {
    USoundManager::Play(PourSound);
    bindVO->GetItemVO(ind)->SetStuffActive(0, false, true);
}

void StuffSingleMuch::ShowCHange() {
    // Taken before PlaceCups adds slots: growing from 2 to 3 starts index 2 alone and leaves the
    // others as they are.
    const int before = bindVO->GetItemCount();
    RefreshViews();
    PlaceCups();
    for (int ind = before; ind < bindVO->GetItemCount(); ++ind) OnMoveCallback(ind);
}
