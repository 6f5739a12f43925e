/*
 * Decides which dishes each customer orders. Init has to come first, as it reads the level row
 * into weights and limits; RandomFood then fills the queue of opening orders and the pools of
 * ready-made groups. GetFoodList empties that queue and afterwards rolls orders dish by dish,
 * while endless play draws whole groups from the pools. Two running lists, alreadyEatList and
 * conDiffrenetList, remember recent dishes, and rolled orders are checked against them.
 */
#include "level/GameLevelMgr.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerNPC.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataFood.h"
#include "data/records/UDataNPC.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "level/GameConstData.h"
#include "platform/ServerDataManager.h"
#include "toolkit/KelvoLog.h"

using engine::Random;

namespace {

// Standing in for "no limit", it lets the comparisons below work without a special case.
constexpr int Unlimited = std::numeric_limits<int>::max();
/// Dishes that never open a level and never come in an endless one.
constexpr int SpecialFoodIds[] = {9006, 9007};

int Count(const std::vector<int>& dishes, int foodId) {
    return static_cast<int>(std::ranges::count(dishes, foodId));
}

/// The chances in a list of size_percent entries, at least `least` of them.
std::vector<float> ParseChances(const UDataEndLessLevel& row, std::string_view column, const std::string& text,
                                size_t least = 0) {
    return row.ReadCell(column, [&] {
        std::vector<float> chances;
        for (const std::string& entry : UDataBase::ListEntries(text, ";")) {
            const std::vector<std::string> parts = engine::Split(entry, '_');
            if (parts.size() < 2) throw std::invalid_argument("\"" + entry + "\" is not size_percent");
            // Only the part after "_" is read. The size comes from the entry's position, so the
            // entries must stand in order of size, starting at 1.
            chances.push_back(engine::ToFloat(parts[1]));
        }
        if (chances.size() < least) throw std::invalid_argument(engine::Format("\"{0}\" has too few chances", text));
        return chances;
    });
}

/// Deals one group, so that none comes twice before all have come.
GameLevelMgr::Order Deal(std::vector<GameLevelMgr::Order>& pool, const std::vector<GameLevelMgr::Order>& source) {
    // Refilled only when empty. A group that stands twice in the source is dealt twice a round, as
    // the two-dish groups of muchFoodList are.
    if (pool.empty()) pool = source;
    return pool.empty() ? GameLevelMgr::Order() : Random::Take(pool);
}

}  // namespace

void GameLevelMgr::Init(int chapter, int levelId) {
    const UDataLevel* level = DataManagerLevel::GetLevelForId(chapter, levelId);
    if (!level) throw std::runtime_error(engine::Format("Chapter {0} has no levels", chapter));
    Init(*level);
    // Replaces the type that the other Init took from the row with the type of the id that was
    // asked for.
    levelType = DataManagerLevel::GetLevelType(levelId);
}

// Everything from an earlier level is wiped first. The rows are kept as pointers and must outlive
// their use here; `endless` may be null, and the row is then looked up on first need.
void GameLevelMgr::Init(const UDataLevel& level, const UDataEndLessLevel* endless) {
    *this = GameLevelMgr();
    data = &level;
    endLessData = endless;
    levelType = DataManagerLevel::GetLevelType(level.level);
    endLevelType = static_cast<EndLevelType>(level.levelType);
    for (const int customer : level.npcLib) {
        // Fails while the level loads, before a customer without a row could be due.
        if (!DataManagerNPC::GetNPC(customer)) {
            throw std::invalid_argument(level.Unknown(UDataLevel::npcLib_顾客库, UDataNPC::TableName, customer));
        }
    }

    sizes = ParseEntries(level.Pairs(UDataLevel::countLib_订单数量库, level.countLib));
    caps = ParseEntries(level.Pairs(UDataLevel::foodScreenNum_食物同屏数量, level.foodScreenNum));
    // A sameFoodNum of 0 or less means that repeats are not limited.
    diffrentNum = level.sameFoodNum > 0 ? level.sameFoodNum : Unlimited;
    // Without caps there is no total; with them it starts at 0 and adds up, so caps of 2 and 3
    // give 5.
    curFoodNum = caps.empty() ? Unlimited : 0;
    // With at most 20 dishes an entry and an order weight of at most 50, neither sum nears the end of an int.
    for (const Entry& cap : caps) curFoodNum = engine::ClampToInt(int64_t{curFoodNum} + cap.value);
    for (const Entry& size : sizes) foodGroupNum = engine::ClampToInt(int64_t{foodGroupNum} + size.value);
}

std::vector<GameLevelMgr::Entry> GameLevelMgr::ParseEntries(const std::vector<std::pair<int, int>>& pairs) {
    std::vector<Entry> entries;
    for (const auto& [key, value] : pairs) entries.push_back({key, value});
    return entries;
}

void GameLevelMgr::RandomFood() {
    for (const std::string& order :
         data->ReadCell(UDataLevel::fixFood_固定订单, [&] { return UDataBase::ListEntries(data->fixFood, ";"); })) {
        fixGroupList.push_back(data->Numbers(UDataLevel::fixFood_固定订单, order, '_'));
    }

    std::vector<Order> groups = DrawGroups();
    // Fixed orders in the row replace the easy opening. singleFoodList then stays empty, and the
    // one-dish groups go to muchFoodList with the rest.
    if (fixGroupList.empty()) {
        // The one-dish groups were drawn first.
        const auto singlesEnd = std::ranges::find_if(groups, [](const Order& group) { return group.size() > 1; });
        // Brings the simplest dishes to the front. With complexities 3, 1 and 2, the groups of 1
        // and 2 open the level and the 3 goes to the pool.
        std::ranges::stable_sort(groups.begin(), singlesEnd, {}, CalculateFoodListComplex);
        const auto keptEnd =
            groups.begin() + std::min<std::ptrdiff_t>(GameConstData::singleFoodCnt, singlesEnd - groups.begin());
        singleFoodList.assign(groups.begin(), keptEnd);
        fixGroupList = singleFoodList;
        // The opening groups leave the list, so they are not put into the pools as well.
        groups.erase(groups.begin(), keptEnd);
    }

    for (const Order& group : groups) {
        // Two-dish groups go in twice, which doubles their chance; groups of other sizes go in
        // once.
        muchFoodList.insert(muchFoodList.end(), group.size() == 2 ? 2 : 1, group);
        if (group.size() == 3) thiredFoodList.push_back(group);
    }
    Random::Shuffle(muchFoodList);
}

std::vector<GameLevelMgr::Order> GameLevelMgr::DrawGroups() const {
    const std::vector<int> pool = DeleteSpecialFoodId();
    // An empty pool has to stop here, as the loop below could never fill a group from it.
    if (pool.empty()) return {};

    std::vector<Order> groups;
    std::size_t size = 0;
    // The size is the position in the list: counts of 4, 3 and 1 make four single dishes, three
    // pairs and one group of three.
    for (const int count : GetLibCount()) {
        ++size;
        for (int made = 0; made < count; ++made) {
            Order& group = groups.emplace_back();
            while (group.size() < size) {
                const int dish = Random::Pick(pool);
                const bool hasOthers = Count(pool, dish) < std::ssize(pool);
                // When a size has three groups or more and the pool offers another dish, a third
                // copy is refused and drawn again: 9035, 9035 cannot take another 9035.
                if (count < 3 || !hasOthers || Count(group, dish) < 2) group.push_back(dish);
            }
        }
    }
    return groups;
}

GameLevelMgr::Order GameLevelMgr::GetFoodList() {
    if (fixGroupList.empty()) return GetNewRuleFoodList();

    const Order order = std::move(fixGroupList.front());
    fixGroupList.erase(fixGroupList.begin());
    // Fixed orders skip the limits but are still remembered, so the rolled orders after them take
    // them into account.
    alreadyEatList.insert(alreadyEatList.end(), order.begin(), order.end());
    conDiffrenetList.insert(conDiffrenetList.end(), order.begin(), order.end());
    return order;
}

GameLevelMgr::Order GameLevelMgr::GetNewRuleFoodList() {
    const std::vector<int>& candidates = GetFoodLib();
    const std::size_t different = std::set<int>(candidates.begin(), candidates.end()).size();
    // Without candidates the size is 0, and the loop never picks from an empty list.
    const int size = candidates.empty() ? 0 : RandomCurGroupCount();

    Order order;
    std::set<int> refused;
    while (std::ssize(order) < size) {
        const int dish = Random::Pick(candidates);
        const bool hasNoChoice = different < 2 || refused.size() == different;
        // Once each different dish has been refused, the next pick is taken whatever the limits
        // say. Without this, two dishes that are both at their cap would keep the loop running for
        // good.
        if (hasNoChoice || (CheckFoodNumIsAllow(dish) && JudgeFoodContinueSameCnt(dish))) {
            order.push_back(dish);
            AddRangealreadyEatList(dish);
            AddRangeconDiffrenetList(dish);
        } else {
            refused.insert(dish);
        }
    }
    return order;
}

int GameLevelMgr::RandomCurGroupCount() const {
    // Without an entry that has both a size and a weight, the loop below would never end. Weights
    // that are not negative cannot add up to more than foodGroupNum, so the call logs and answers
    // 0.
    if (std::ranges::none_of(sizes, [](const Entry& size) { return size.key > 0 && size.value > 0; })) {
        return CalculateFoodGroup(foodGroupNum);
    }
    int size = 0;
    while (size <= 0) size = CalculateFoodGroup(Random::Range(0, foodGroupNum));
    return size;
}

// Walks the running sum of the weights. With 50, 30 and 20 for sizes 1, 2 and 3, a draw of 49
// gives 1, since 50 > 49; a draw of 50 gives 2, since 80 > 50.
int GameLevelMgr::CalculateFoodGroup(int draw) const {
    int sum = 0;
    for (const Entry& size : sizes) {
        sum = engine::ClampToInt(int64_t{sum} + size.value);  // Weights of at most 50 never near the end of an int.
        if (sum > draw) return size.key;
    }
    engine::Log::Error("查找不到组合数:" + engine::ToText(draw));
    return 0;
}

int GameLevelMgr::CalculateFoodScreenMaxCnt(int foodId) const {
    const auto cap = std::ranges::find(caps, foodId, &Entry::key);
    return cap == caps.end() ? Unlimited : cap->value;
}

bool GameLevelMgr::CheckFoodNumIsAllow(int foodId) const {
    const int cap = CalculateFoodScreenMaxCnt(foodId);
    // A cap of 0 or less means no limit for the dish. Otherwise a cap of 2 refuses it once it
    // stands in the list twice.
    return cap <= 0 || Count(alreadyEatList, foodId) < std::min(curFoodNum, cap);
}

bool GameLevelMgr::JudgeFoodContinueSameCnt(int foodId) const {
    // With a limit of 3, a dish that fills the last three places is refused, so rolled dishes do
    // not come four in a row while there is a choice.
    return Count(conDiffrenetList, foodId) < diffrentNum;
}

void GameLevelMgr::AddRangealreadyEatList(int foodId) {
    // A full list starts a new round: with a total of 5, the sixth dish clears it and stands there
    // alone.
    if (std::ssize(alreadyEatList) >= curFoodNum) alreadyEatList.clear();
    alreadyEatList.push_back(foodId);
}

void GameLevelMgr::AddRangeconDiffrenetList(int foodId) {
    conDiffrenetList.push_back(foodId);
    while (std::ssize(conDiffrenetList) > diffrentNum) conDiffrenetList.erase(conDiffrenetList.begin());
}

GameLevelMgr::Order GameLevelMgr::GetEndLessLevelFoodList(int npcCnt, int levelId) {
    // Only logged; the draw goes on with the number as it is.
    if (npcCnt <= 0) KelvoLog::Error("数值传入错误:", npcCnt);
    if (!endLessData) endLessData = DataManagerLevel::GetEndless(data->chapter);
    if (!endLessData) {
        KelvoLog::Error("无尽关卡查找不到关卡数据:", levelId);
        return {};
    }

    switch (DrawEndlessSize(npcCnt)) {
        case 1:
            // Picked and not taken out, so the same single dish can come again at once.
            return singleFoodList.empty() ? Order() : Random::Pick(singleFoodList);
        case 2:
            return Deal(endlessTwoList, muchFoodList);
        case 3:
            return Deal(endlessThiredList, thiredFoodList);
        default:
            return {};
    }
}

int GameLevelMgr::DrawEndlessSize(int npcCnt) const {
    const UDataEndLessLevel& row = *endLessData;
    const std::vector<float> first = ParseChances(row, UDataEndLessLevel::startProp_初始概率, row.startProp);
    const std::vector<float> last =
        ParseChances(row, UDataEndLessLevel::finialProp_最终概率, row.finialProp, first.size());
    // The division is between whole numbers, so the shift grows in steps: with propVal 5 and
    // invertProp 10, 25 customers give 5 * 2 = 10. max() keeps an invertProp of 0 from dividing by
    // zero.
    const float shift = endLessData->propVal * static_cast<float>(npcCnt / std::max(1, endLessData->invertProp));

    float sum = 0.0f;
    for (std::size_t tier = 0; tier < first.size(); ++tier) {
        const float from = first[tier], to = last.at(tier);
        // Each chance moves towards its final value and stops there, from either side: with a
        // shift of 10, 60 on its way to 30 counts as 50, and 10 on its way to 40 as 20.
        sum += from <= to ? std::min(to, from + shift) : std::max(to, from - shift);
        if (sum >= static_cast<float>(Random::Range(0, 100))) return static_cast<int>(tier) + 1;
    }
    // Reached when the sums never met a draw, or when the row lists no chances.
    return 1;
}

void GameLevelMgr::DelectNpcLeaveFoodList(const Order& fodList) {
    ++groupNum;
    // With a total of 5, the first five departing groups change nothing; from the sixth on, one
    // entry for each of their dishes is freed.
    if (curFoodNum >= groupNum) return;
    for (const int dish : fodList) engine::RemoveFirst(alreadyEatList, dish);
}

void GameLevelMgr::GetIsExistFoodGuide() {
    isExistFoodGuide = PlayerDataManager::IsExistFoodGuide(*data);
}

std::vector<int> GameLevelMgr::GetStarTargets() const {
    return StarTargets(*data);
}

std::vector<int> GameLevelMgr::StarTargets(const UDataLevel& level) {
    constexpr size_t kStars = 3;
    return level.Numbers(UDataLevel::levelTarget_关卡目标, ServerDataManager::instance()->GetServerLevelData(level),
                         ';', kStars);
}

std::vector<int> GameLevelMgr::GetLibCount() const {
    std::vector<int> counts;
    // Zeros and negatives stay in as 0, because DrawGroups reads the size from the position; the
    // upper bound keeps an oversized cell from producing endless groups.
    for (const Entry& size : sizes) counts.push_back(std::clamp(size.value, 0, UDataLevel::MAX_ORDERS));
    return counts;
}

std::vector<int> GameLevelMgr::DeleteSpecialFoodId() const {
    // A copy, so the library itself stays whole; GetNewRuleFoodList draws from that one and can
    // still pick these dishes.
    std::vector<int> dishes = GetFoodLib();
    for (const int special : SpecialFoodIds) engine::RemoveFirst(dishes, special);
    return dishes;
}

int GameLevelMgr::CalculateFoodListComplex(const Order& foodList) {
    int sum = 0;
    for (const int foodId : foodList) {
        if (const UDataFood* food = DataManagerFood::GetFood(foodId)) {
            sum = engine::ClampToInt(int64_t{sum} + food->complex);  // At most 10 a dish: far from the end.
        } else {
            // An unknown dish adds nothing, so its group sorts as an easy one.
            KelvoLog::Error("查找不到食物的数据:", foodId);
        }
    }
    return sum;
}

bool GameLevelMgr::JudgeFoodIsInLib(int foodId) const {
    return Count(GetFoodLib(), foodId) > 0;
}

GameLevelMgr::Order GameLevelMgr::GetFoodListByLevelTime(int num) const {
    if (num <= 0) KelvoLog::Error("数值传入错误:", num);
    // Counts from 1: num 1 gives the first opening group, and a number beyond the list gives an
    // empty order.
    return num > 0 && num <= std::ssize(singleFoodList) ? singleFoodList[num - 1] : Order();
}

std::string GameLevelMgr::sfbdgbfg(const std::vector<Order>& groups) {
    std::string text;
    for (const Order& group : groups) text += kdmskdmkd(group);
    return text;
}

// Writes a group as text for reading: 9035 and 9036 become "组9035_9036_".
std::string GameLevelMgr::kdmskdmkd(const Order& group) {
    std::string text = "组";
    for (const int dish : group) text += engine::ToText(dish) + "_";
    return text;
}
