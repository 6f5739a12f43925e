/*
 * Turns one look at the kitchen into a single tap. Waiting orders and the shared beginnings of the
 * level's dishes become plans, each plan is matched with a slot of its base, and NextMove then
 * tries its steps in a fixed order until one yields a button. The steps change neither the plans
 * nor the stations, so an instance is good for one move: after a tap its plans describe a kitchen
 * that is gone.
 */
#include "drive/bot/Cook.h"

#include <algorithm>

#include "data/queries/DataManagerFood.h"
#include "data/records/UDataFood.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataStuff.h"
#include "drive/Session.h"
#include "engine/base/Strings.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCFoodGoldVO.h"
#include "level/customers/NPCFoodGroupVO.h"
#include "level/customers/NPCVO.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffBindVO.h"

namespace drive {
namespace {

/// Food with less than this many seconds before it burns comes before everything else.
constexpr float RescueSeconds = 4.0f;

const std::vector<int>& ChainOf(int dish) {
    const UDataFood* food = DataManagerFood::GetFood(dish);
    if (!food) throw Failure(engine::Format("the bot cannot cook the dish {0}, which UDataFood does not have", dish));
    return food->stuff;
}

std::vector<int> ChainIn(const StuffBindVO& base, int slot) {
    return base.GetFoodId(slot) == 0 ? std::vector<int>() : ChainOf(base.GetFoodId(slot));
}

bool StartsWith(const std::vector<int>& chain, const std::vector<int>& start) {
    return std::ranges::mismatch(chain, start).in2 == start.end();
}

int ReadySlot(const StuffBindVO& station) {
    const int burning = station.FindItem(StuffItemState::FAIL_TIME);
    return burning >= 0 ? burning : station.FindItem(StuffItemState::COMPLETE);
}

/// The slot of `base` that the game would put the ingredient on, or -1.
int Landing(const StuffBindVO& base, int ingredient) {
    for (int slot = 0; slot < base.GetItemCount(); ++slot) {
        if (base.GetItemVO(slot)->GetItemState() != StuffItemState::COMPLETE) continue;
        std::vector<int> longer = ChainIn(base, slot);
        longer.push_back(ingredient);
        // The longer chain must equal a whole dish of this base, not just begin one. With {1, 2}
        // in the slot and ingredient 3, foodList has to contain {1, 2, 3}; {1, 2, 3, 4} alone is
        // not enough.
        if (std::ranges::any_of(base.stuffVO->foodList,
                                [&](const auto& dish) { return ChainOf(dish.second) == longer; })) {
            return slot;
        }
    }
    return -1;
}

bool TakesFood(const NPCVO& seat) {
    return seat.state == NPCState::WAIT || seat.state == NPCState::AngerWait || seat.state == NPCState::AngerLoop;
}

}  // namespace

Cook::Cook(const GameUI& level) : level(level) {
    // The kitchen leaves out a station whose product goes nowhere, so the bot would wait for it for ever.
    for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(level.levelMgr->UData()->chapter)) {
        if (station->nextStuff > UDataStuff::MIN_ID && !DataManagerFood::GetStuff(station->nextStuff)) {
            throw Failure(
                engine::Format("the bot cannot follow station {0} to its nextStuff {1}, which UDataStuff "
                               "does not have",
                               station->id, station->nextStuff));
        }
    }
    // The order matters: AssignSlots serves plans front to back, so orders have to be listed
    // before spares, and the list must be full before slots are given out.
    CollectOrders();
    CollectSpares();
    AssignSlots();
}

Cook::Move Cook::NextMove() const {
    // The first step with a button wins, so this order is the priority. Slots in the DISUSE state
    // are emptied even before a rescue, and orders get their ingredients before cookers are
    // started or spares are built.
    for (const auto step : {&Cook::ClearBurnt, &Cook::Rescue, &Cook::Serve, &Cook::AssembleOrders, &Cook::StartCookers,
                            &Cook::AssembleSpares, &Cook::CollectCoins}) {
        if (const Tap button = (this->*step)()) return {button};
    }
    // doubleTap is true even when FindLeftover found nothing, so a caller has to look at button
    // first.
    return {FindLeftover(), true};
}

// Only orders whose bubble is up count: the bot sees no more than a player does.
void Cook::CollectOrders() {
    std::vector<const NPCVO*> seats;
    for (const auto& seat : level.npcMgr->GetAllNpcVO()) {
        if (TakesFood(*seat)) seats.push_back(seat.get());
    }
    std::ranges::stable_sort(seats, {}, &NPCVO::GetSliderTime);
    for (const NPCVO* seat : seats) {
        for (const auto& place : seat->foodGroup->GetNPCFoodList()) {
            if (place->GetFoodId() == 0) continue;
            const Chain& chain = ChainOf(place->GetFoodId());
            plans.push_back({chain, &Station(chain.front()), true});
        }
    }
}

void Cook::CollectSpares() {
    for (StuffBindVO* base : level.stuffMgr->GetStuffBindVOList()) {
        Chain shared;
        for (const int dish : level.levelMgr->GetFoodLib()) {
            const Chain& chain = ChainOf(dish);
            if (chain.front() != base->stuffId) continue;
            if (shared.empty()) shared = chain;
            // Cuts shared down to what it has in common with this dish: {1, 2, 3} and {1, 2, 4}
            // leave {1, 2}. Both begin with this base's id, so shared is empty only until the
            // first dish is found.
            shared.erase(std::ranges::mismatch(shared, chain).in1, shared.end());
        }
        if (!shared.empty()) plans.insert(plans.end(), base->GetItemCount(), {shared, base, false});
    }
}

void Cook::AssignSlots() {
    const auto assign = [this](Plan& plan, bool finishedOnly) {
        if (plan.slot >= 0) return;
        for (int slot = 0; slot < plan.base->GetItemCount(); ++slot) {
            const Chain held = ChainIn(*plan.base, slot);
            if (PlanIn(*plan.base, slot) || !StartsWith(plan.chain, held) || (finishedOnly && held != plan.chain))
                continue;
            // Only a strictly longer start replaces the slot found so far. With slots holding
            // nothing, {1} and {1, 2}, the plan {1, 2, 3} ends in slot 2 with done = 2; on a tie
            // the lower slot stays.
            if (plan.slot >= 0 && held.size() <= plan.done) continue;
            plan.slot = slot;
            plan.done = held.size();
        }
    };
    // Finished dishes go to the orders that want exactly them before the rest is shared out. If
    // {1, 2, 3} is more urgent than {1, 2} and a slot holds {1, 2}, a single pass would give it to
    // the first order, and the second would have to start over.
    for (Plan& plan : plans) {
        if (plan.ordered) assign(plan, true);
    }
    for (Plan& plan : plans) assign(plan, false);
}

StuffBindVO& Cook::Station(int id) const {
    StuffBindVO* station = level.stuffMgr->FindStuff(id);
    if (!station) throw Failure(engine::Format("a dish of the level needs station {0}, which the kitchen lacks", id));
    return *station;
}

const Cook::Plan* Cook::PlanIn(const StuffBindVO& base, int slot) const {
    // Bases are compared by address, so a copy of a station would match no plan. The pointer
    // returned leads into plans, which does not grow after construction.
    const auto found =
        std::ranges::find_if(plans, [&](const Plan& plan) { return plan.base == &base && plan.slot == slot; });
    return found == plans.end() ? nullptr : &*found;
}

Cook::Tap Cook::ClearBurnt() const {
    for (const StuffBindVO* station : level.stuffMgr->GetStuffBindVOList()) {
        if (const int slot = station->FindItem(StuffItemState::DISUSE); slot >= 0) return station->GetButton(slot);
    }
    return nullptr;
}

Cook::Tap Cook::Rescue() const {
    for (const StuffBindVO* cooker : level.stuffMgr->GetStuffBindVOList()) {
        const StuffBindVO* base = level.stuffMgr->FindStuff(cooker->stuffVO->foodStuffId);
        for (int slot = 0; slot < cooker->GetItemCount() && base && base != cooker; ++slot) {
            const StuffItemVO& item = *cooker->GetItemVO(slot);
            if (item.GetItemState() != StuffItemState::FAIL_TIME) continue;
            if (item.GettimeModelList().back()->GetTimeLeft() > RescueSeconds) continue;
            if (Landing(*base, cooker->stuffId) >= 0) return cooker->GetButton(slot);
            if (const Tap button = Feed(*base)) return button;
        }
    }
    return nullptr;
}

Cook::Tap Cook::Serve() const {
    for (const Plan& plan : plans) {
        // done leaves 0 only together with a slot, and a chain has at least its base's id, so a
        // finished plan has a valid slot.
        if (plan.ordered && plan.done == plan.chain.size() && plan.base->GetItemVO(plan.slot)->IsReady()) {
            return plan.base->GetButton(plan.slot);
        }
    }
    return nullptr;
}

Cook::Tap Cook::Assemble(bool ordered) const {
    for (const Plan& plan : plans) {
        if (plan.ordered != ordered || plan.slot < 0 || plan.done == plan.chain.size()) continue;
        if (const Tap button = Continue(plan)) return button;
    }
    return nullptr;
}

Cook::Tap Cook::Continue(const Plan& plan) const {
    if (plan.done == 0) return Feed(*plan.base);
    const StuffBindVO& source = Station(plan.chain[plan.done]);
    const int landing = Landing(*plan.base, source.stuffId);
    if (landing < 0 || AwaitsDelivery(*plan.base)) return nullptr;
    // An earlier slot would take the ingredient. That may cost a spare, but must not spoil another order.
    const Plan* other = PlanIn(*plan.base, landing);
    // Slots with equal contents can swap orders at the next look, so that case passes. Say this
    // plan needs 3 on {1, 2} in slot 1, while slot 0 holds {1} for an order that needs 2 next. If
    // {1, 3} is also a dish, the 3 would land in slot 0 and spoil that order, so the move is held
    // back.
    if (other && other->ordered && ChainIn(*plan.base, landing) != ChainIn(*plan.base, plan.slot) &&
        (other->done == other->chain.size() || other->chain[other->done] != source.stuffId)) {
        return nullptr;
    }
    if (source.modelType == StuffModelType::单品自动分发) return Feed(source);
    return ReadySlot(source) >= 0 ? source.GetButton(ReadySlot(source)) : nullptr;
}

// What a pan drops by itself lands on the first slot that fits, so the slots must stay as they are until then.
bool Cook::AwaitsDelivery(const StuffBindVO& base) const {
    return std::ranges::any_of(level.stuffMgr->GetStuffBindVOList(), [&](const StuffBindVO* pan) {
        return pan->modelType == StuffModelType::单品自动分发 && pan->stuffVO->foodStuffId == base.stuffId &&
               pan->FindItem(StuffItemState::MAKE_TIME) >= 0;
    });
}

Cook::Tap Cook::StartCookers() const {
    for (const StuffBindVO* cooker : level.stuffMgr->GetStuffBindVOList()) {
        if (cooker->isFood || cooker->modelType != StuffModelType::多个单品) continue;
        // No more than there are places for, so that nothing is left to burn.
        const auto wanted = std::ranges::count_if(plans, [&](const Plan& plan) {
            // Only the part of the chain still to be added counts, and only for plans with a slot.
            // With three such plans and two of the cooker's slots in use, 2 < 3 starts one more;
            // at three it stops.
            const auto rest = plan.chain.begin() + static_cast<std::ptrdiff_t>(plan.done);
            return plan.slot >= 0 && std::find(rest, plan.chain.end(), cooker->stuffId) != plan.chain.end();
        });
        const auto underWay = std::ranges::count_if(
            cooker->GetItemVOList(), [](const auto& item) { return item->GetItemState() != StuffItemState::NONE; });
        if (const Tap button = underWay < wanted ? Feed(*cooker) : nullptr) return button;
    }
    return nullptr;
}

Cook::Tap Cook::Feed(const StuffBindVO& station) const {
    if (station.FindItem(StuffItemState::NONE) < 0) return nullptr;
    for (const StuffBindVO* feeder : level.stuffMgr->GetStuffBindVOList()) {
        if (feeder->stuffData().nextStuff != station.stuffId || feeder->modelType == StuffModelType::纯展示) continue;
        if (feeder->modelType == StuffModelType::特殊单品自动分发) {
            return feeder->FindItem(StuffItemState::MAKE_TIME) < 0 ? feeder->GetButton(0) : nullptr;
        }
        // With nothing ready on the feeder, the search goes one station back along nextStuff,
        // until it meets a tap, a full station or one that nothing feeds. The first feeder not
        // skipped decides, even if its answer is null.
        return ReadySlot(*feeder) >= 0 ? feeder->GetButton(ReadySlot(*feeder)) : Feed(*feeder);
    }
    return nullptr;
}

Cook::Tap Cook::CollectCoins() const {
    const auto& coins = level.stuffMgr->GetNPCFoodGoldVO();
    for (std::size_t seat = 0; seat < coins.size(); ++seat) {
        if (!coins[seat]->GetGoldState())
            return level.node->At("NPCFoodGroup/NpcGoldParent/Gold" + engine::ToText(seat + 1));
    }
    return nullptr;
}

// A dish that nobody wants is thrown away only when it keeps an order from being made.
Cook::Tap Cook::FindLeftover() const {
    if (level.levelMgr->UData()->lostCondition == static_cast<int>(LevelLostCondition::DiscardNum)) return nullptr;
    for (const Plan& plan : plans) {
        for (int slot = 0; plan.ordered && plan.slot < 0 && slot < plan.base->GetItemCount(); ++slot) {
            // An order stays without a slot only if each slot of its base has another plan or
            // holds food that its chain does not begin with. A slot without a plan is therefore of
            // the second kind, and emptying it makes room.
            if (!PlanIn(*plan.base, slot)) return plan.base->GetButton(slot);
        }
    }
    return nullptr;
}

}  // namespace drive
