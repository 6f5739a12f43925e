#pragma once

#include <vector>

#include "level/kitchen/LevelStuffMgr.h"
#include "toolkit/KelvoInstanceEasy.h"

class UDataStuff;

/// Remembers which stations were upgraded while a level was paused and applies them to the running kitchen. It also
/// paints food views by the stations' levels and keeps the slots' markers of the no-burn skill.
class GameLvUpManager : public KelvoInstanceEasy<GameLvUpManager> {
public:
    void ClearDataList() { stuffDataList.clear(); }
    /// A station is listed once, however often it is upgraded.
    void AddStuffData(const UDataStuff& data);
    const std::vector<const UDataStuff*>& GetGameLvUpData() const { return stuffDataList; }
    /// Applies the listed upgrades and lets the level run again.
    void GameLevelUpLogic();

    /// Gives each "Stuff_" layer of a food view the picture of its station's present level.
    static void ChangeFoodImage(engine::Ref<engine::Node> itemTrans);

    /// Hides the marker until `SetEffectTanActive`; null is ignored.
    void AddEffectTranList(engine::Ref<engine::Node> trans);
    void SetEffectTanActive();
    void ClearEffectList() { effectTranList.clear(); }

private:
    static bool CheckStuffIsMatchStuffBindVO(const std::vector<StuffBindVO*>& bindList, const UDataStuff& stuffData,
                                             StuffBindVO*& vo);
    static void ApplyUpgrade(StuffBindVO& bindVO);
    static StuffBindVO* FindNextStuffBindData(const StuffBindVO& bindVo);
    static void CalculateStuffLevelUpFoodEffect(const StuffBindVO& bindVO);
    static void CheckStuffLvUpEffectMackTime(const StuffBindVO& bindVO);
    static void ChangeNPCFood(const LevelStuffMgr::Pools& foodRectDic);
    static void ChangeStickFood(const LevelStuffMgr::Pools& stickDic);

    std::vector<const UDataStuff*> stuffDataList;
    std::vector<engine::Ref<engine::Node>> effectTranList;
};
