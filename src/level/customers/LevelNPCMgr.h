#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "level/LevelEnums.h"

class GameLevelMgr;
class GameUI;
class LevelStuffMgr;
class NPCModelVO;
class NPCVO;

/// A level's customers and its score. It owns the seats, decides who comes when and who gets a finished dish, keeps
/// the counters, and ends the level.
///
/// Play ends with the clock or the last customer; then come a pause, the flight of the coins left on the counter and
/// another pause, and the level is handed to its result. A lose condition hands it over at once. A lost level may be
/// continued. Arrivals and serving are in LevelNPCMgr.cpp, the ending in LevelNPCMgrEnding.cpp.
class LevelNPCMgr : public engine::Object {
public:
    LevelNPCMgr();
    ~LevelNPCMgr() override;

    /// Needs the level screen's kitchen to be built.
    void Init();
    void Update(float dt);
    /// Takes back a seat whose customer has walked out, and its model.
    void HideNPC(NPCVO& npcVO);
    /// The seats in their order, free ones included.
    const std::vector<std::unique_ptr<NPCVO>>& GetAllNpcVO() const { return npcVOData; }
    /// Customers sent in so far.
    int TotleNpcNum() const { return curNpcNum; }
    void setNpcCreateNum(int count) { curNpcNum += count; }
    float GetGameRunTime() const { return levelRunTime; }
    /// Where the face of each of the level's customers is on the canvas at rest, at each seat, whether anyone sits
    /// there now or not: customers come and go while a lesson waits.
    std::vector<engine::Rect> SeatedFaces();

    /// Sends a dish flying from `trans` to the least patient customer who waits for it; false when nobody does.
    bool CheckFood(int foodId, engine::Ref<engine::Node> trans);
    /// A served dish has landed.
    void OnFoodFlyEnd(NPCVO& itemVO);

    // These add to their counters.
    void setGoldNum(int count);
    void setFavorNum(int count);
    void setOrderNum(int count);
    void setNpcAngerNum(int count) { npcAngerNum += count; }
    void setNpcLeaveNum(int count) { npcLeaveNum += count; }
    void npcLeaveAllNum(int count);
    void foodDiscardNum(int count) { discardFoodNum += count; }
    void foodStickNum(int count) { stickFoodNum += count; }
    /// Sets the combo, up to its cap.
    void SetDoubleHitNum(int count);
    /// Clears the counters and `isAccount`.
    void InitCondition();

    // The latest cause of each lose condition, where the fail notice points.
    void foodDisObj(engine::Ref<engine::Node> obj) { foodDiscardObj = obj; }
    void foodSticlObj(engine::Ref<engine::Node> obj) { foodStickObj = obj; }
    void SetAngerModel(engine::Ref<engine::Node> obj) { angerModelObj = obj; }
    void SetLeaveModelObj(engine::Ref<engine::Node> obj) { LeaveModelObj = obj; }
    engine::Ref<engine::Node> foodDiscardObj, foodStickObj, angerModelObj, LeaveModelObj;

    int GetGoldNum() const { return goldNum; }
    int GetDoubleHitNum() const { return doubleHitNum; }
    /// Customers who have left, happy or not.
    int leaveTotleNum() const { return leaveNpcCnt; }
    /// The counter of the win condition.
    int GetFinishNum() const { return this->*WinCounter(); }
    /// Whether the level has been handed to a result, or its loss is being handled.
    bool GetIsAccount() const { return isAccount; }
    /// False from the start of the end sequence until a continue.
    bool IsCheck() const { return isCheck; }
    /// Whether the level has in no way begun to end.
    bool IsPlaying() const { return isCheck && !isAccount; }
    /// Continue items used, as (`EndItemType`, uses) in order of first use.
    const std::vector<std::pair<int, int>>& ItemUseCntDic() const { return itemUseDic; }
    /// Sends the game-over log, which always carries the continue items used and the run time.
    void SendGameOverLog(bool isWin, int distance, int score, int coins) const;

    /// Switches the lose check.
    void IsCheckWin(bool check) { isCheckWin = check; }
    LevelLostCondition CheckLevelLostCondition() const;
    /// Starts the end sequence, if play is in fact over.
    void CheckGameWin(EndItemType failType);
    /// Hands the level to its result, or to the fail notice and the continue offer.
    void CheckIsShowItemUseUI(EndItemType failType, LevelLostCondition lostCondition);
    void OnFailUIClose();
    void OnCancleClick();
    void OnUseItemClick(EndItemType itemType);
    void GameContinue();
    /// Ends the level as won with three stars; ignored once it has begun to end.
    void CheckTestWin();

private:
    using Counter = int LevelNPCMgr::*;

    void InitNpcLib();
    void InitNpcSite();
    void AddNPC(float dt);
    bool CalculateIsCanCreatNpc() const;
    void SeatCustomer();
    void UpdateNPCVO(float dt);
    NPCVO* GetConditionNPCData(int foodId) const;
    void AddToCounter(int& counter, int count, LevelWinCondition kind);

    Counter WinCounter() const;
    /// Null when the level has no lose condition.
    Counter LostCounter() const;
    /// Whether the lose condition has occurred and not been forgiven.
    bool HasSlipped() const;
    bool CheckLevelIsWin() const;
    void CheckGoldVOState();
    void OnGoldFlyEnd();
    void ShowWin();
    void ShowEndlessResult();
    void ForgiveLostCondition();
    void SetNPCSliderFull();
    void DiffuseStickFood();

    engine::Ref<GameUI> screen;
    GameLevelMgr* levelMgr = nullptr;
    LevelStuffMgr* stuffMgr = nullptr;
    engine::Ref<engine::Node> npcGroupTrans;
    /// The faces of the level's customers at rest, each as its transform from the seat's node and its own rectangle;
    /// measured once.
    std::optional<std::vector<std::pair<engine::Affine, engine::Rect>>> restFaces;
    /// The models that are not at a seat.
    std::vector<std::unique_ptr<NPCModelVO>> npcModelList;
    std::vector<std::unique_ptr<NPCVO>> npcVOData;
    /// The indices of the taken seats, in order of arrival, and of the free ones.
    std::vector<int> npcShowList, npcHideList;

    /// The gap before the next arrival, and the time since the last.
    float createNPCTime = 0.0f, gapTime = 0.0f;
    /// The first `initNPCCnt` customers come at least `initWaitTime` apart.
    float initWaitTime = 0.0f;
    int initNPCCnt = 0;
    /// How long customers come in a time level, and how many come in a count level.
    float levelTime = 0.0f;
    int NPCCnt = 0;
    float levelRunTime = 0.0f;
    int curNpcNum = 0, leaveNpcCnt = 0;

    LevelWinCondition lvWinTarget = LevelWinCondition::None;
    int goldNum = 0, favorNum = 0, orderNum = 0;
    int stickFoodNum = 0, discardFoodNum = 0, npcAngerNum = 0, npcLeaveNum = 0;
    int doubleHitNum = 0;
    /// When the last dish landed.
    float hitTime = 0.0f;

    bool isCheckWin = true, isCheck = true, isAccount = false;
    bool isHandOffScheduled = false;
    bool gameWin = false;
    /// Whether the revival skill is still unused.
    bool allowSkill = true;
    EndItemType failType = EndItemType::Target_NotEnought;
    std::vector<std::pair<int, int>> itemUseDic;
};
