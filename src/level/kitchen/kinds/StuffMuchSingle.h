#pragma once

#include "level/kitchen/StuffItemBase.h"

/// Numbered slots with a button each: plates, and cookers with their make and burn timers. A double tap throws a
/// ready thing away, and a single tap a burnt one.
class StuffMuchSingle : public StuffItemBase {
public:
    void OnLevelUpBackFun() override;
    void OnStuffLvUpEffectNext(const UDataStuff&) override { RefreshViews(); }

private:
    void OnInit() override;
    bool CheckBtnClick(int& ind, engine::Ref<engine::Node> tran) override;
    void OnMoveCallback(int ind) override;

    void FlushLockUI(int owned) const;
    void AddLevelStuff(engine::Ref<engine::Node> numTrans);
    /// Fills the slot in advance if the tutorial wants it so.
    void NoticeGuide(StuffItemVO& itemVO);

    /// Notes a tap and says whether it is the second of a double tap.
    bool CheckDel();
    void ResetDel() { delTime = 0.0f; }
    void DelStuff(StuffItemVO& itemVO, engine::Ref<engine::Node> tran, int ind);
    void SetDelStuffFly(int ind, engine::Ref<engine::Node> tran);

    /// Game time of the last tap on any ready slot.
    float delTime = 0.0f;
};
