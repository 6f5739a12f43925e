/*
 * Turns the state of the kitchen and the waiting customers into one scene path to tap.
 * InitFoodPath has to run first for a level, as it fills the table of tappable paths and the list
 * of guided dishes that the later calls read. FindFoodPath then chooses a dish, looks for a
 * finished plate of it, and failing that walks its ingredients for a station that can move it one
 * step on. The free functions judge one station against one dish and only read the kitchen. An
 * empty path is the common answer for "nothing to suggest", whether the cause is missing data or a
 * pan that is still busy.
 */
#include "guidance/OptionalGuideManager.h"

#include <algorithm>
#include <set>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/records/UDataLevel.h"
#include "engine/base/Strings.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCFoodGroupVO.h"
#include "level/customers/NPCVO.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffBindVO.h"
#include "toolkit/KelvoLog.h"

using engine::Node;
using engine::Ref;

namespace {

// The drink pours itself, so the guide leads to it last.
constexpr int kDrink = 9008;
// Two dishes are another dish plus one topping, which is marked `guideThree`.
constexpr int kToppedDishA = 9040, kPlainDishA = 9035;
constexpr int kToppedDishB = 9042, kPlainDishB = 9036;
// What an ingredient adds to a recipe key: "_" and a station id.
constexpr size_t kKeyStep = 6;

// Kitchen and Seats go through GameUI without a check, so whatever uses them needs a level screen
// with both managers in place.
const LevelStuffMgr& Kitchen() {
    return *GameUI::Instance()->stuffMgr;
}

const std::vector<std::unique_ptr<NPCVO>>& Seats() {
    return GameUI::Instance()->npcMgr->GetAllNpcVO();
}

const StuffBindVO* FindStation(int stuffId) {
    const StuffBindVO* station = Kitchen().FindStuff(stuffId);
    if (!station) KelvoLog::Error("查找不到素材的数值：" + std::to_string(stuffId));
    return station;
}

bool HasSlotButtons(const StuffBindVO& station) {
    return station.modelType == StuffModelType::多个单品 || station.modelType == StuffModelType::特殊多个单品;
}

// A slot without an item counts as not complete.
bool IsComplete(const StuffBindVO& station, int slot) {
    const StuffItemVO* item = station.GetItemVO(slot);
    return item && item->GetItemState() == StuffItemState::COMPLETE;
}

// The next two answer a slot number, or -1.
int FindReadySlot(const StuffBindVO& station) {
    for (int slot = 0; slot < station.GetItemCount(); ++slot) {
        if (station.GetItemVO(slot)->IsReady()) return slot;
    }
    return -1;
}

// The plate must be finished and hold exactly this dish: a finished 9035 is no match for 9040,
// although 9040 is built on it.
int FindPlate(const StuffBindVO& base, int dishId) {
    for (int slot = 0; slot < base.GetItemCount(); ++slot) {
        if (IsComplete(base, slot) && base.GetFoodId(slot) == dishId) return slot;
    }
    return -1;
}

// Lists the tappable children of a station, in slot order. The model type decides how those
// children are named; a type without a case yields no paths, and InitFoodPath then leaves the
// station out of its table.
std::vector<std::string> TappableParts(const Node& root, const UDataStuff& station) {
    std::vector<std::string> paths;
    const auto add = [&](const std::string& prefix, int number) {
        const std::string child = prefix + std::to_string(number);
        if (root.FindChild(child)) {
            paths.push_back(root.Name() + "/" + child);
        } else {
            KelvoLog::Error("查找不到对应的等级组件：" + std::to_string(number));
        }
    };
    switch (static_cast<StuffModelType>(station.modelType)) {
        case StuffModelType::单品:
            // A station at level 0 is looked up as LV_1, since the names start at 1.
            add("LV_", std::max(1, PlayerDataManager::GetStuffInitLv(station)));
            break;
        case StuffModelType::多个单品:
        case StuffModelType::单品多个:
        case StuffModelType::特殊单品多个:
        case StuffModelType::特殊多个单品:
            // Names count from 1 and slots from 0, so slot 0 is reached through Num_1.
            for (int slot = 1; slot <= PlayerDataManager::GetStuffUnits(station); ++slot) add("Num_", slot);
            break;
        case StuffModelType::特殊单品自动分发:
            paths.push_back(root.Name() + "/ClickBtn");
            break;
        default:
            break;
    }
    return paths;
}

bool Wants(const NPCVO& customer, int dishId) {
    return customer.foodGroup && std::ranges::any_of(customer.foodGroup->GetNPCFoodList(),
                                                     [dishId](const auto& dish) { return dish->CheckFood(dishId); });
}

// The dish of an order to work on next; 0 for none.
int NextDishOf(const NPCVO& customer) {
    if (!customer.foodGroup) {
        KelvoLog::Error("NPC食物数组获取失败");
        return 0;
    }
    std::vector<const NPCFoodVO*> order;
    for (const auto& dish : customer.foodGroup->GetNPCFoodList()) {
        // Entries without food are dropped here, so that front() and back() below are real dishes.
        if (dish->HasFood()) order.push_back(dish.get());
    }
    if (order.empty()) {
        KelvoLog::Error("此NPC没有食物:" + std::to_string(customer.ind));
        return 0;
    }
    // With an order of 9008 and 9035 this answers 9035 for as long as that dish passes CheckFood.
    // After that the loop finds nothing, and the last line answers 9008 from the front of the
    // order.
    for (const NPCFoodVO* dish : order) {
        if (const int id = dish->GetFoodId(); id != kDrink && dish->CheckFood(id)) return id;
    }
    return order.back()->CheckFood(kDrink) || order.front()->CheckFood(kDrink) ? kDrink : 0;
}

// Where a tap on a station sends its product, and which of the receiver's recipe entries that makes.
struct Delivery {
    // Null means that the source has no use for this dish.
    const StuffBindVO* receiver = nullptr;
    int entry = 0;
};

// Tries the cases from the most direct to the most general: a station with a successor feeds that
// one, a station that makes food by itself and the last topping of a topped dish are their own
// receivers, and the rest go to the base named by foodStuffId.
Delivery DeliveryOf(const StuffBindVO& source, int dishId) {
    if (source.HasNextStuff()) return {FindStation(source.stuffData().nextStuff)};
    const bool isLastTopping = (dishId == kToppedDishA || dishId == kToppedDishB) && source.stuffData().guideThree;
    if (source.isFood || isLastTopping) return {&source};

    const StuffBindVO* base = FindStation(source.stuffVO->foodStuffId);
    if (!base) return {};
    const std::vector<int>& endings = base->stuffVO->endStuffList;
    const auto ending = std::ranges::find(endings, source.stuffId);
    // The position in endStuffList doubles as the index into the base's foodList: the second
    // ending gives entry 1. A source missing from the list delivers nowhere.
    return ending == endings.end() ? Delivery{} : Delivery{base, static_cast<int>(ending - endings.begin())};
}

// Whether the base should be brought to recipe `entry` now. A plate that is as far along already says no.
bool CanTake(const StuffBindVO& base, int entry) {
    // Entry 0 starts a new plate, so it needs an empty slot instead of a plate to add to.
    if (entry == 0) return base.FindItem(StuffItemState::NONE) >= 0;
    const auto& recipes = base.stuffVO->foodList;
    // at() throws when the entry is out of range, so foodList must be at least as long as
    // endStuffList.
    const std::string& wanted = recipes.at(entry).first;
    for (int slot = 0; slot < base.GetItemCount(); ++slot) {
        if (!IsComplete(base, slot)) continue;
        const std::string& held = recipes.at(base.GetItemVO(slot)->GetItemInd()).first;
        // Only the lengths are compared, so a plate with as many ingredients stops the search even
        // when they are different ones.
        if (held.size() == wanted.size()) return false;
        // One step apart means exactly one more ingredient: a held key of 11 characters accepts a
        // wanted key of 17 that begins with it, as 11 + 6 = 17. A wanted key of 23 is two steps
        // away, and the search goes on. This holds while station ids have five digits.
        if (held.size() + kKeyStep == wanted.size() && wanted.starts_with(held)) return true;
    }
    return false;
}

bool IsSourceFree(const StuffBindVO& source, int dishId) {
    // An ordinary station is free when it has an empty slot. A marked topping goes onto a finished
    // plain dish instead, so it needs that plate on its base: 9035 for dish 9040, otherwise 9036.
    if (!source.stuffData().guideThree) return source.FindItem(StuffItemState::NONE) >= 0;
    const StuffBindVO* base = FindStation(source.stuffVO->foodStuffId);
    return base && FindPlate(*base, dishId == kToppedDishA ? kPlainDishA : kPlainDishB) >= 0;
}

// The station to tap so that `source` does its part for the dish; null when that cannot be done now.
const StuffBindVO* StationToTap(const StuffBindVO& source, int dishId) {
    // The receiver may be the source itself, in which case the tests below ask about the source's
    // own slots.
    const auto [receiver, entry] = DeliveryOf(source, dishId);
    if (!receiver) return nullptr;
    if (receiver->modelType == StuffModelType::特殊单品多个) return IsComplete(*receiver, 0) ? receiver : &source;
    if (receiver->modelType == StuffModelType::单品) return IsSourceFree(*receiver, dishId) ? &source : nullptr;
    // Three things must hold here: the receiver has slots to choose from, the source has a product
    // ready, and a plate can take it. CanTake comes last, so its recipe lookup runs only for
    // receivers with slots.
    return HasSlotButtons(*receiver) && FindReadySlot(source) >= 0 && CanTake(*receiver, entry) ? &source : nullptr;
}

// -1 while there is only waiting to do.
int SlotToTap(const StuffBindVO& target, const StuffBindVO& source) {
    // A single-product station has one path, at index 0.
    if (target.modelType == StuffModelType::单品) return 0;
    if (target.modelType != StuffModelType::特殊单品自动分发) return FindReadySlot(source);
    const StuffItemVO* cooker = target.GetItemVO(0);
    // Without a running timer list there is nothing to judge the cooker by, which counts as
    // waiting.
    if (!cooker || cooker->GettimeModelList().empty()) return -1;
    return cooker->GettimeModelList().front()->IsAleradyShowTime() ? -1 : 0;
}

}  // namespace

void OptionalGuideManager::InitFoodPath(Ref<Node> levelParent, const UDataLevel& udata) {
    // The answers of an earlier level are dropped before the lookup can fail, so a level without a
    // "Stuff" node ends up with an empty table and not with old paths.
    foodId = 0;
    foodPathDic.clear();
    curLevelGuideFoodList = PlayerDataManager::GetGuideFoodList(udata);
    const Ref<Node> stations = levelParent->FindChild(udata.levelPrefab + "/Stuff");
    if (!stations) {
        KelvoLog::Error("路径查找失败:");
        return;
    }

    // A set, because dishes share ingredients; ids without a dish row are passed over.
    std::set<int> ingredients;
    for (const int dishId : udata.foodLib) {
        if (const UDataFood* dish = DataManagerFood::GetFood(dishId))
            ingredients.insert(dish->stuff.begin(), dish->stuff.end());
    }
    for (const Ref<Node>& root : stations->Children()) {
        // The nodes are named after station ids; a name that is no number is looked up as 0.
        const UDataStuff* station = DataManagerFood::GetStuff(engine::ParseInt(root->Name()).value_or(0));
        // Stations are matched through GetLastStuffId and not by their own id, so more than one
        // station can be kept for the same ingredient.
        if (!station || !ingredients.contains(DataManagerFood::GetLastStuffId(station->id))) continue;
        if (auto paths = TappableParts(*root, *station); !paths.empty()) foodPathDic[station->id] = std::move(paths);
    }
}

std::string OptionalGuideManager::FindFoodPath() {
    const int dishId = FindNearestTimeNPCFoodId();
    const UDataFood* dish = dishId > 0 ? DataManagerFood::GetFood(dishId) : nullptr;
    if (!dish) return {};
    const std::string plate = GetCompleteFoodPath(*dish);
    // foodId stays as it was on this way out, since it names the dish of a finished plate and not
    // one still being made.
    if (plate.empty()) return GetFoodMackPath(*dish);
    foodId = dishId;
    return plate;
}

bool OptionalGuideManager::CheckNPCState(const NPCVO& itemVO) const {
    return itemVO.state == NPCState::WAIT || itemVO.state == NPCState::WatchMenu ||
           itemVO.state == NPCState::AngerWait || itemVO.state == NPCState::AngerLoop;
}

int OptionalGuideManager::FindNearestTimeNPCFoodId() const {
    if (Seats().empty()) {
        KelvoLog::Error("NPC个数为空");
        return 0;
    }
    // A finished plate goes before urgency, but only for a guided dish; otherwise the search goes
    // on to the customers.
    if (const int finished = FindFoodByComplete(); IsGuided(finished)) return finished;

    const NPCVO* mostUrgent = nullptr;
    for (const auto& seat : Seats()) {
        if (!CheckNPCState(*seat)) continue;
        // The smallest slider time wins, so 8 goes before 12; on a tie the earlier seat keeps its
        // place.
        if (!mostUrgent || seat->GetSliderTime() < mostUrgent->GetSliderTime()) mostUrgent = seat.get();
    }
    const int dishId = mostUrgent ? NextDishOf(*mostUrgent) : 0;
    // If the most urgent customer's dish is not guided, the answer is 0 and no other customer is
    // tried.
    return IsGuided(dishId) ? dishId : 0;
}

int OptionalGuideManager::FindFoodByComplete() const {
    for (const StuffBindVO* station : Kitchen().GetStuffBindVOList()) {
        // Stations that do not make food get -1 and are skipped; of the others, the first complete
        // slot speaks for the station.
        const int slot = station->isFood ? station->FindItem(StuffItemState::COMPLETE) : -1;
        if (slot < 0) continue;
        const int dishId = station->GetFoodId(slot);
        const auto waitsForIt = [&](const auto& seat) { return CheckNPCState(*seat) && Wants(*seat, dishId); };
        // A finished dish that no waiting customer wants is passed over in favour of the next
        // station.
        if (std::ranges::any_of(Seats(), waitsForIt)) return dishId;
    }
    return 0;
}

bool OptionalGuideManager::IsGuided(int dishId) const {
    return std::ranges::find(curLevelGuideFoodList, dishId) != curLevelGuideFoodList.end();
}

std::string OptionalGuideManager::GetCompleteFoodPath(const UDataFood& dish) const {
    if (Kitchen().GetFoodStuffbindVODic().empty()) {
        KelvoLog::Error("食物字典为空");
        return {};
    }
    // The first ingredient of a dish is taken as its base, so the ingredient list must not be
    // empty.
    const StuffBindVO* base = FindStation(dish.stuff.front());
    if (!base) return {};

    int slot = -1;
    if (HasSlotButtons(*base)) slot = FindPlate(*base, dish.id);
    // This type answers slot 0 without a look at its state, so its dish gets as far as
    // GetFoodMackPath only when the station has no path.
    if (base->modelType == StuffModelType::单品) slot = 0;
    if (base->modelType == StuffModelType::单品多个 && base->FindItem(StuffItemState::COMPLETE) >= 0) slot = 0;
    if (slot < 0) return {};
    // Only logged: PathOf then answers an empty path, and FindFoodPath turns to the making of the
    // dish.
    if (!foodPathDic.contains(base->stuffId)) engine::Log::Error("路径查找不到：" + std::to_string(base->stuffId));
    return PathOf(base->stuffId, slot);
}

std::string OptionalGuideManager::GetFoodMackPath(const UDataFood& dish) const {
    // Ingredients are tried in recipe order, so the base comes before what goes on it, and the
    // first station that can act wins.
    for (const int ingredient : dish.stuff) {
        for (const UDataStuff* candidate : DataManagerFood::GetUDataStuffList()) {
            if (candidate->id <= UDataStuff::MIN_ID || DataManagerFood::GetLastStuffId(candidate->id) != ingredient)
                continue;
            const StuffBindVO* source = FindStation(candidate->id);
            const StuffBindVO* target = source ? StationToTap(*source, dish.id) : nullptr;
            // Returns even when SlotToTap says -1. PathOf makes that an empty path, so the guide
            // waits for this step and does not jump to a later ingredient.
            if (target) return PathOf(target->stuffId, SlotToTap(*target, *source));
        }
    }
    return {};
}

std::string OptionalGuideManager::PathOf(int stuffId, int slot) const {
    const auto found = foodPathDic.find(stuffId);
    if (found == foodPathDic.end() || slot < 0 || slot >= std::ssize(found->second)) return {};
    return found->second[slot];
}
