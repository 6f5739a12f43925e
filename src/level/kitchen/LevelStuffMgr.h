#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class GameLevelMgr;
class LevelNPCMgr;
class NPCFoodFavorVO;
class NPCFoodGoldVO;
class NPCFoodGroupVO;
class StuffBindVO;

/// The kitchen of one level. It builds the stations from the layout, routes what a tapped station holds to the next
/// station or to a customer, owns each seat's order bubble, coin pop-up and like icon, and pools the copies of food
/// views that are shown in bubbles or fly across the screen.
class LevelStuffMgr : public engine::Object {
public:
    /// Spare copies by dish or station id. A copy is in use while it is active.
    using Pools = std::map<int, std::vector<engine::Ref<engine::Node>>>;

    LevelStuffMgr();
    ~LevelStuffMgr() override;

    /// Builds the stations that the level's dishes need and destroys the layout's others. The level screen must
    /// already hold its three managers.
    void Init(engine::Ref<engine::Node> levelTrans);

    /// Draws the order of customer number `createNum` (from 1) into `foodArr` and the bubble of seat `ind`.
    void SetFoodGroup(int ind, int createNum, std::vector<int>& foodArr);

    /// Hands on what slot `ind` of the station holds and says whether it was taken. `trans` is the tapped node, from
    /// which a served dish flies. `nextBindVO` is set only when the receiver is a station.
    bool StuffClick(StuffBindVO& bindVO, int ind, engine::Ref<engine::Node> trans, StuffBindVO*& nextBindVO,
                    bool isAutoComplete);

    /// In creation order, which is the layout's order reversed.
    const std::vector<StuffBindVO*>& GetStuffBindVOList() const { return bindVOList; }
    const std::map<int, StuffBindVO*>& GetFoodStuffbindVODic() const { return stuffdic; }
    /// Null when the level has no such station.
    StuffBindVO* FindStuff(int stuffId) const;
    /// The last station of the chain that starts at `stuffId`.
    static int GetNextStuffId(int stuffId);

    /// Throws for a seat without a bubble.
    NPCFoodGroupVO* GetFoodGroup(int ind) const;
    /// A seat beyond the last gets the last one's; null when there are none.
    NPCFoodGoldVO* GetFoodGoldVO(int ind) const;
    NPCFoodFavorVO* GetNpcFoodFavorVO(int ind) const;
    const std::vector<std::unique_ptr<NPCFoodGoldVO>>& GetNPCFoodGoldVO() const { return goldList; }

    /// Gives the dish its first spare copy; later views of the same dish are ignored.
    void AddFoodLib(int foodId, engine::Ref<engine::Node> obj);
    /// A free copy of the dish's view, still hidden. Hiding it again returns it. Null for a dish without a view.
    engine::Ref<engine::Node> GetFoodTrans(int foodId);
    /// The same pair for the burnt view of a station.
    void AddStickFoodTran(int stuffId, engine::Ref<engine::Node> obj);
    engine::Ref<engine::Node> GetStickFoodTran(int stuffId);
    const Pools& FindFoodModelLib() const { return foodModelLib; }
    const Pools& FindStickFoodDic() const { return stickTranDic; }
    /// The container of all spare copies.
    engine::Ref<engine::Node> FoodStuffParent() const { return foodStuffParent; }

private:
    using Copier = engine::Ref<engine::Node> (LevelStuffMgr::*)(engine::Ref<engine::Node>);

    void InitStuff();
    void InitFoodGroup();
    std::vector<int> DrawOrder(int createNum);
    /// Logs a station that the layout should have had.
    StuffBindVO* FindReceiver(int stuffId) const;

    void CheckFoodStuffParent();
    engine::Ref<engine::Node> InstantiateTrans(engine::Ref<engine::Node> obj);
    engine::Ref<engine::Node> InstanceStickTran(engine::Ref<engine::Node> obj);
    engine::Ref<engine::Node> TakeCopy(Pools& pools, int id, Copier copier);

    engine::Ref<engine::Node> levelTrans;
    engine::Ref<engine::Node> stuffParentTrans;
    std::vector<std::unique_ptr<StuffBindVO>> stations;
    std::map<int, StuffBindVO*> stuffdic;
    std::vector<StuffBindVO*> bindVOList;
    LevelNPCMgr* npcMgr = nullptr;
    GameLevelMgr* levelMgr = nullptr;
    engine::Ref<engine::Node> foodStuffParent;
    Pools foodModelLib;
    Pools stickTranDic;
    engine::Ref<engine::Node> foodGroupRoot;
    std::vector<std::unique_ptr<NPCFoodGroupVO>> groupList;
    std::vector<std::unique_ptr<NPCFoodGoldVO>> goldList;
    std::vector<std::unique_ptr<NPCFoodFavorVO>> favorList;
};
