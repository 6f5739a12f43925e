#pragma once

#include <string>
#include <vector>

#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataLevel.h"
#include "level/LevelEnums.h"

/// Holds the running level's record and decides what each customer orders.
///
/// A level opens with its fixed orders, or else with its two simplest one-dish orders. Later orders are drawn under
/// two rules against repetition: a cap per dish within a window, and a longest run of one dish. Endless levels deal
/// from pools of pre-drawn groups instead, with larger orders growing likelier.
class GameLevelMgr {
public:
    /// The dish ids of one order.
    using Order = std::vector<int>;

    /// Throws when the chapter has no levels.
    void Init(int chapter, int levelId);
    /// `level` must outlive this object. Without `endless`, the chapter's endless record is looked up when needed.
    void Init(const UDataLevel& level, const UDataEndLessLevel* endless = nullptr);
    /// Prepares the opening orders and the endless pools. Once per level.
    void RandomFood();

    /// The next order of a normal or activity level; empty when the record allows none.
    Order GetFoodList();
    /// The order of the `npcCnt`-th customer of an endless level; empty when its size has no pool.
    Order GetEndLessLevelFoodList(int npcCnt, int levelId);
    /// A customer has left: in time, the dishes of finished orders stop counting against the caps.
    void DelectNpcLeaveFoodList(const Order& fodList);

    /// Works out again whether one of the level's dishes still needs its first-time guide.
    void GetIsExistFoodGuide();
    bool IsExistFoodGuide() const { return isExistFoodGuide; }

    const UDataLevel* UData() const { return data; }
    bool IsEndless() const { return levelType == LevelType::ENDLESS; }
    bool IsActivity() const { return levelType == LevelType::ACTIVITY; }
    bool IsNormal() const { return levelType == LevelType::NORMAL; }
    /// Whether the level ends with its last customer.
    bool EndsByCustomers() const { return endLevelType == EndLevelType::NpcCnt; }
    const std::vector<int>& GetFoodLib() const { return data->foodLib; }
    const std::vector<int>& GetNpcLib() const { return data->npcLib; }
    float GetCreateNPCTime() const { return data->waveTime; }
    bool GetOpenAnger() const { return true; }
    /// The counter values that earn one, two and three stars: the server's if it has any, else the record's.
    std::vector<int> GetStarTargets() const;
    /// What one, two and three stars take in a level, from the server where it says. Throws, naming the row, unless
    /// there are three numbers.
    static std::vector<int> StarTargets(const UDataLevel& level);

    /// The order counts of `countLib`, by size.
    std::vector<int> GetLibCount() const;
    /// The level's dishes without those that are never pre-drawn.
    std::vector<int> DeleteSpecialFoodId() const;
    static int CalculateFoodListComplex(const Order& foodList);
    bool JudgeFoodIsInLib(int foodId) const;
    /// The `num`-th opening one-dish order, counted from 1; empty when there is none.
    Order GetFoodListByLevelTime(int num) const;
    /// Groups as text, for debugging.
    static std::string sfbdgbfg(const std::vector<Order>& groups);
    static std::string kdmskdmkd(const Order& group);

private:
    /// One "key_value" entry of a table cell.
    struct Entry {
        int key;
        int value;
    };

    static std::vector<Entry> ParseEntries(const std::vector<std::pair<int, int>>& pairs);
    std::vector<Order> DrawGroups() const;
    Order GetNewRuleFoodList();
    int RandomCurGroupCount() const;
    int CalculateFoodGroup(int draw) const;
    int CalculateFoodScreenMaxCnt(int foodId) const;
    bool CheckFoodNumIsAllow(int foodId) const;
    bool JudgeFoodContinueSameCnt(int foodId) const;
    void AddRangealreadyEatList(int foodId);
    void AddRangeconDiffrenetList(int foodId);
    int DrawEndlessSize(int npcCnt) const;

    const UDataLevel* data = nullptr;
    LevelType levelType = LevelType::NORMAL;
    EndLevelType endLevelType = EndLevelType::levelTime;
    /// Order size and its weight; dish and its cap.
    std::vector<Entry> sizes, caps;
    /// The lengths of the cap window and the run window, and the sum of the sizes' weights.
    int curFoodNum = 0, diffrentNum = 0, foodGroupNum = 0;
    bool isExistFoodGuide = false;

    std::vector<Order> singleFoodList, muchFoodList, thiredFoodList;
    const UDataEndLessLevel* endLessData = nullptr;
    std::vector<Order> endlessTwoList, endlessThiredList;
    /// The cap window and the run window.
    std::vector<int> alreadyEatList, conDiffrenetList;
    /// Orders that come before any drawn one.
    std::vector<Order> fixGroupList;
    /// Orders ended so far.
    int groupNum = 0;
};
