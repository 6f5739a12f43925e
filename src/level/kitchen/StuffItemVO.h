#pragma once

#include <vector>

#include "level/kitchen/StuffTimeModel.h"

class UDataStuff;

enum class StuffItemState {
    NONE = 0,       ///< Empty.
    MAKE_TIME = 1,  ///< Cooking.
    COMPLETE = 2,   ///< Ready.
    FAIL_TIME = 3,  ///< Ready, and the burn timer is running.
    DISUSE = 4,     ///< Burnt: it can only be thrown away.
};

/// One slot of a station: what it holds, the views that show it, and its make and burn timers.
class StuffItemVO : public engine::Object {
public:
    using Timers = std::vector<engine::Ref<StuffTimeModel>>;

    /// `foodMack` runs when a make run ends and no burn run follows.
    explicit StuffItemVO(const UDataStuff& stuffData, engine::Action foodMack = nullptr);

    // Building. Timers come before views, because a view hands its raw and ripe layers to the timers.

    void AddTimeModel(engine::Ref<engine::Node> trans, float timeTotal, StuffTimeModelType modelType);
    void AddStuffTrans(engine::Ref<engine::Node> trans);
    void AddStuffNumTrans(engine::Ref<engine::Node> trans) { numTranList.push_back(trans); }
    void SetStickTrans(engine::Ref<engine::Node> trans);
    static void ChangeFoodImage(engine::Ref<engine::Node> itemTrans);

    /// Puts the station's entry `ind` into the slot, or empties it for -1. With `showTime` the timers follow: a new
    /// thing starts cooking (for half a second if `isSpecial`) and an emptied slot stops them.
    void SetStuffActive(int ind, bool isSpecial, bool showTime);
    void Clear() { SetStuffActive(-1, false, true); }
    /// Starts the make timer or stops all timers. A slot without timers ignores it.
    void SetTimeModelActive(bool isActive, bool isSpecial);
    void TimeComplete(int ind);
    /// Bounces the slot's own node.
    void SetNumTransAnim(bool index = true);

    StuffItemState GetItemState() const { return itemState; }
    /// Whether its thing can be taken.
    bool IsReady() const { return itemState == StuffItemState::COMPLETE || itemState == StuffItemState::FAIL_TIME; }
    /// The index into the station's `stuffKeys` (and a base's `foodList`) of what it holds; -1 when empty.
    int GetItemInd() const { return itemInd; }
    /// The make timer, then the burn timer; empty for a slot without timers.
    const Timers& GettimeModelList() const { return timeModelList; }
    const Timers& GetStuffTimeModel() const { return timeModelList; }
    /// One view per entry of the station's `stuffKeys`.
    const std::vector<engine::Ref<engine::Node>>& GetViews() const { return stuffObjList; }
    /// The slot's own "Num_" node; null where the station has no numbered slots.
    engine::Ref<engine::Node> GetNumTrans() const { return numTranList.empty() ? nullptr : numTranList.front(); }
    /// The burnt view; may be null.
    engine::Ref<engine::Node> GetStickTrans() const { return stickTran; }

private:
    void ShowView(int ind);
    void Burn();
    void FinishMaking(int ind);

    std::vector<engine::Ref<engine::Node>> stuffObjList;
    StuffItemState itemState = StuffItemState::NONE;
    const UDataStuff& stuffData;
    Timers timeModelList;
    int itemInd = -1;
    std::vector<engine::Ref<engine::Node>> numTranList;
    engine::Ref<engine::Node> stickTran;
    engine::Ref<engine::Image> ripeJuick;
    engine::Action OnFoodMackEnd;
};
