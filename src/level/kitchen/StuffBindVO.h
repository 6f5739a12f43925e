#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/queries/DataManagerFood.h"
#include "level/kitchen/StuffItemVO.h"

class StuffItemBase;

/// The kinds of station.
enum class StuffModelType {
    空 = 0,
    单品 = 1,              ///< A source that never runs out.
    多个单品 = 2,          ///< Slots with a button each: plates and cookers.
    单品多个 = 3,          ///< A dispenser whose cups refill by themselves.
    特殊单品多个 = 4,      ///< A rack that one delivery fills.
    单品自动分发 = 5,      ///< A cooker that hands its product on by itself.
    纯展示 = 6,            ///< Only for show.
    特殊多个单品 = 7,      ///< Slots with a button each, all filled by one delivery.
    特殊单品自动分发 = 8,  ///< A cooker started by a tap, which hands its product on by itself.
};

/// One station of the running level: its record, its node, its slots and its behaviour.
class StuffBindVO {
public:
    /// Throws when `stuffId` names no station.
    StuffBindVO(int stuffId, engine::Ref<engine::Node> trans);
    ~StuffBindVO();

    const UDataStuff& stuffData() const { return *stuffVO->stuff; }
    /// Whether its product goes to the station `nextStuff`, rather than onto a plate or to a customer.
    bool HasNextStuff() const;

    StuffItemVO& AddItemVO(std::unique_ptr<StuffItemVO> itemVO);
    /// Null when there is no such slot.
    StuffItemVO* GetItemVO(int ind) const;
    int GetItemCount() const { return static_cast<int>(itemVOList.size()); }
    const std::vector<std::unique_ptr<StuffItemVO>>& GetItemVOList() const { return itemVOList; }
    /// The number of the first slot in that state, or -1.
    int FindItem(StuffItemState state) const;
    /// The dish in a slot of a base; 0 for an empty slot or another kind of station.
    int GetFoodId(int ind) const;
    /// The node to tap for slot `ind`: the slot's own button, else the station's; null for a station without one.
    engine::Ref<engine::Node> GetButton(int ind) const;

    const int stuffId;
    const engine::Ref<engine::Node> trans;
    /// A base: dishes are put together on it and served from it.
    bool isFood = false;
    const DataStuffVO* const stuffVO;
    /// The names of the views of what a slot can hold; on a base they run parallel to `stuffVO->foodList`.
    std::vector<std::string> stuffKeys;
    StuffModelType modelType = StuffModelType::空;
    /// Null for a station of no known kind.
    std::unique_ptr<StuffItemBase> item;

private:
    void InitStuffKeys();

    std::vector<std::unique_ptr<StuffItemVO>> itemVOList;
};
