#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/KelvoInstanceEasy.h"

namespace engine {
class Node;
}
class NPCVO;
class UDataFood;
class UDataLevel;

/// The soft guide in a level. Until a marked dish has been served once under its guidance, it works out the next
/// useful tap: a finished plate that somebody wants, else the next step towards the most urgent order.
class OptionalGuideManager : public KelvoInstanceEasy<OptionalGuideManager> {
public:
    /// Notes where the level's stations can be tapped, and which of its dishes need guiding.
    void InitFoodPath(engine::Ref<engine::Node> levelParent, const UDataLevel& udata);
    /// The path of the next tap below the layout's "Stuff"; empty when there is nothing to suggest.
    std::string FindFoodPath();
    /// Whether the customer is waiting for food.
    bool CheckNPCState(const NPCVO& itemVO) const;

    /// The dish whose finished plate the finger pointed at last.
    int foodId = 0;

private:
    /// 0 for none.
    int FindNearestTimeNPCFoodId() const;
    int FindFoodByComplete() const;
    bool IsGuided(int dishId) const;
    std::string GetCompleteFoodPath(const UDataFood& dish) const;
    std::string GetFoodMackPath(const UDataFood& dish) const;
    /// Empty for a slot that was not there when the level began.
    std::string PathOf(int stuffId, int slot) const;

    /// By station id: one path per slot, or a single one.
    std::map<int, std::vector<std::string>> foodPathDic;
    std::vector<int> curLevelGuideFoodList;
};
