#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "level/LevelEnums.h"
#include "level/customers/AnimState.h"

namespace engine {
class Image;
}

class GameLevelMgr;
class GameUI;
class LevelNPCMgr;
class NPCFoodFavorVO;
class NPCFoodGoldVO;
class NPCFoodGroupVO;
class NPCModelVO;

/// `NONE` is a free seat. A customer takes food in `WAIT`, `WatchMenu`, `AngerWait` and `AngerLoop`.
enum class NPCState {
    NONE = 0,
    ENTER = 1,
    WAIT = 2,
    WatchMenu = 3,
    AngerWait = 4,
    AngerLoop = 5,
    AngerLeave = 6,
    EatFood = 7,
    Happy = 8,
    happyLeave = 9,
};

/// One seat and the customer in it: the walk in, the patience, the pay for a finished order and the walk out.
/// Reading the menu, flaring up, eating and cheering last as long as their animations, whose behaviours move the seat
/// on (see `AnimatorStateMachine`).
class NPCVO : public engine::Object {
public:
    /// `seat` holds the markers "Start" (the door) and "End" (the counter).
    NPCVO(int ind, engine::Ref<engine::Node> seat);
    ~NPCVO() override;

    /// 1 once a tutorial has put its first customer at the counter without a walk.
    static int& moveNum();

    /// Shows `modelVO` at the seat and works out its patience.
    void ShowModel();
    void SaveCurNpcFoodList(std::vector<int> foodList);
    /// Enters a state. `animState` chooses how `WAIT` is entered.
    void SetState(NPCState state, AnimState animState = AnimState::NONE);
    /// Changes the state and nothing else.
    void State(NPCState st) { state = st; }
    void Update(float dt);

    /// A customer does not walk out while a dish is flying to it.
    void SetNpcCanLeave(bool canLeave) { NpcCanLeave = canLeave; }
    /// A dish has landed, and more are to come.
    void SetNPCGetFood();
    void SetNPCGetAllFood();
    /// Sets the seconds of patience used up.
    void SetWaitTimeFull(float fillCnt);
    /// Flies the like to the top bar, where the level counts likes and one is earned.
    void ShowFavorFly();

    /// The share of patience left, as the bubble shows it.
    float GetSliderTime() const;
    /// How the seat's node lies on the canvas while its customer stands at the counter, also while the customer walks
    /// or the seat is free.
    engine::Affine SeatedToCanvas() const;
    float CalculateNPCWaitTime() const;
    float CalculateSkillAddWaitTime(float initTime) const;
    int CalculateNpcGetGoldCnt() const;
    bool IsEndLessLevel() const { return isEndlessLevel; }
    bool IsAddSpeed() const { return isAddSpeed; }
    /// Hurried customers walk twice as fast, order at once and do not stay to cheer.
    bool IsHurried() const { return isEndlessLevel || isAddSpeed; }
    bool IsCanPlayAngerWait() const { return isIgnoreAnger || levelIsAnger; }

    const int ind;
    NPCState state = NPCState::NONE;
    /// Null while the seat is free.
    std::unique_ptr<NPCModelVO> modelVO;
    NPCFoodGroupVO* foodGroup = nullptr;

private:
    engine::Vec2 GetPos(const char* name) const;
    /// Places the seat on its way, and answers whether it has arrived.
    bool Walk(engine::Vec2 from, engine::Vec2 to);
    void UpdateEnter();
    void UpdateWaiting(float dt);
    void UpdateEating();
    void UpdateWaitingVoice(float dt);
    void OnSliderProcess(float dt, bool calm);
    void OnStateChangeEnd();
    void StartWalkingIn();
    void StartLeaving();
    void DisPlayGold();
    void OnGoldFlyEnd();
    void SetFill(float fill);
    void SetBgInit(bool active);
    bool HasEarnedLike() const;
    static void PlayAudio(const std::string& name);

    engine::Ref<GameUI> screen;
    LevelNPCMgr* npcMgr = nullptr;
    GameLevelMgr* levelMgr = nullptr;
    NPCFoodGoldVO* goldVo = nullptr;
    NPCFoodFavorVO* favorVo = nullptr;
    bool isEndlessLevel = false, isAddSpeed = false, levelIsAnger = true;
    LevelWinCondition levelTarget = LevelWinCondition::None;

    /// The seat's node, which carries the model on its walks.
    engine::Ref<engine::Node> modelParentTrans;
    engine::Vec2 startPos, endPos;
    /// The patience bar: the warning colour, and over it the calm one.
    std::vector<engine::Ref<engine::Image>> slider;
    engine::Ref<engine::Node> sliderparent;
    engine::Ref<engine::Image> foodBg;

    /// Seconds into the current walk.
    float stateTime = 0.0f;
    /// The whole patience, how much of it is used, and the rest below which the customer is angry.
    float waitTime = 0.0f, curWaitTime = 0.0f, angerTime = 0.0f;
    bool isIgnoreAnger = false, isCanShowFavor = false, NpcCanLeave = true, isGetAllFood = false;
    std::vector<int> foodList;
    /// The finished order's gold, until it is credited.
    int curGoldNum = 0;
    std::string waitAudioName;
    float audioWaitTime = 5.0f;
    /// 1 once the plain eating animation has been forced.
    int indesds = 0;
};
