#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "framework/screen/UPanelBase.h"
#include "level/LevelEnums.h"
#include "level/kitchen/StuffTimeModel.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class GameLevelMgr;
class LevelNPCMgr;
class LevelStuffMgr;
class UDataLevel;
class UDataRole;
class UDataSkill;

/// Timings that the level screen's template may tune.
struct GameUIParametData {
    static void Describe(engine::Type<GameUIParametData>& type);

    /// Seconds that a customer walks between door and seat.
    float npcMoveTime = 3.0f;
    /// A second tap within this many seconds throws a slot's food away.
    float delStuffTime = 0.2f;
};

/// The lock markers of one group of station slots.
struct Lock {
    static void Describe(engine::Type<Lock>& type);

    std::vector<engine::Ref<engine::Node>> objList;
};

/// The gold multiplier of one combo count.
struct DoubleData {
    static void Describe(engine::Type<DoubleData>& type);

    int doubleNum = 0;
    float percentAdd = 0.0f;
};

/// The screen on which a level is played. It owns the order generator, the kitchen and the customers, and runs them
/// from its frame step.
///
/// A level goes from set-up through its story, the countdown and the cook's skill into play, which the pause window
/// and the upgrade screen may interrupt. Its end belongs to `LevelNPCMgr`. Set-up is in GameUI.cpp, the course of play
/// in GameUIFlow.cpp, and the top bar and the other displays in GameUIDisplays.cpp.
class GameUI : public UPanelBase<GameUI> {
public:
    static constexpr const char* C_NAME = "GameUI";

    GameUI();
    ~GameUI() override;
    static void Describe(engine::Type<GameUI>& type);
    /// Opens the level that `LevelInfoManager` holds.
    static void Show();

    void SetGameSate(GameStateType state, bool hideCountDown = false, bool playAudio = false);
    GameStateType GetGameState() const { return gameState; }
    /// The carried skill's strength; 0 without a skill.
    float skillEffectVal() const { return effectVal; }
    /// Whether the pause window or the upgrade screen is open, or a hold lasts: the level does not end meanwhile.
    bool IsInLevelUp() const { return isInLevelUp || holds > 0; }
    static bool CheckIsInGuide();
    /// The seconds left on the clock of a time level.
    int GetDownTime() const { return downTime; }

    /// While a hold lasts, for a notice that lies above every screen, play stands still as under the pause window:
    /// whatever would set it going, such as the end of the intro or a continue, waits for the last hold to end, and
    /// play goes on then. A level that has ended stays ended.
    void Hold();
    void Release();

    /// Refused during the intro and once the level has begun to end, as is `OnLevelUpClick`.
    void OnClickPause();
    void OnPauseClose();
    void OnLevelUpClick();
    /// The player quits. The caller loads the next scene.
    void ClickClose();
    /// A tap on the coins that lie at a seat; `obj` is their node's name, "Gold" and the seat number.
    void OnGoldClick(const std::string& obj);
    /// Wins the level on the spot, for testers.
    void CheckTempWin();

    // What a continue does to the screen.
    void PlayEndSkill(engine::Action skillEnd);
    void SetDownTime(int time);
    void SetShowLostUI() { showLostUI = false; }
    void SetNPCTotleCnt(int addCnt);

    /// Shows the counter of the win condition.
    void FlushTopTargetNum(int curNum);
    void FlushPlayerDoubleHit(int hitNum);
    /// A customer has reached its seat.
    void FlushNPCNum();
    /// Shows the markers of group `index` (from 1) on all slots but the first `num`.
    void FlushLockUI(int index, int num);

    StuffColorGradual stuffColor;
    GameUIParametData parametData;
    /// Seconds between two dishes that still make a combo.
    float boubleHitTime = 5.0f;
    /// The share of the gold award that a replay without more stars pays.
    float goldPercent = 0.3f;
    /// The least share of an order's price that a customer pays.
    float goldTargetPercent = 0.5f;
    /// The share of its patience that a customer gets back with each dish.
    float NPCBackHpPercent = 0.25f;
    float rotateSpeed = 3.0f;
    /// Keeps all customers away.
    bool test = false;
    /// By combo count, from 1.
    std::vector<DoubleData> doubleDataArr;

    std::unique_ptr<GameLevelMgr> levelMgr;
    std::unique_ptr<LevelStuffMgr> stuffMgr;
    std::unique_ptr<LevelNPCMgr> npcMgr;
    SkillType skillType = SkillType::NONE;

    /// The icons of the lose condition and of the win condition; coins and likes fly to the second.
    engine::Ref<engine::Image> throwImg, targetImg;
    /// Takes all taps while it is shown.
    engine::Ref<engine::Node> emptyObj;
    /// The bin; null without a decoration.
    engine::Ref<engine::Node> diffuseTran;
    /// Whether the bin has a picture with its lid open.
    bool canDiff = true;
    /// Whether a win may offer doubled gold.
    bool isShowDouble = true;
    /// Whether the cook has said goodbye since the last departure.
    bool isPlayNext = false;

private:
    void _Awake() override;
    void OnFrame() override;
    const UDataLevel& Level() const;

    // Set-up
    void CalculateSkillType();
    void InitMgr();
    engine::Ref<engine::Node> CreateLayout();
    void InitActivityStuffLevel();
    void DecideTutorial();
    void InitPictures();

    // The course of play
    void OpenCountDown();
    void PlayCountDown();
    void PlayHeroSkill();
    void PlaySkillCommon(engine::Action skillEnd);
    void OnSkillPlayEnd();
    void OnSkillEndCommon();
    void CheckGameIsOver();
    bool CanInterrupt() const;
    void Interrupt();
    void OnSpecialFunc();
    void OnLevelBackFunc();

    // Displays
    void InitTopInfo();
    void PlaceStarMarks();
    void InitScorePanel();
    void CreateDecorate(const UDataLevel& levelData);
    void CreateRoleModel();
    void DecayCombo();
    void PlayWelcomeAudio();
    void CheckIsOpenOptionGuide();
    void OnGoldFlyEnd();

    /// Seconds of the intro countdown.
    float cntdownTime = 5.0f;
    /// The upgrade button shows on levels above this one.
    int levelUpOpen = 7;
    std::vector<Lock> lockObjList;

    engine::Ref<engine::Image> targetSld, doubleHitSld, doubleHitTimeSld, lvImg, deskImg, npcDeskImg, combImg;
    engine::Ref<engine::Text> targetNum, npcNumTxt, hitTxt, specialScoreTxt, maxScoreTxt;
    engine::Ref<engine::Node> bgTran3D, closeBtn, starTran, endTran, starParentTran, fingerTran, decorateParent;
    engine::Ref<engine::Node> countDown3Obj, countDown5Obj, modelParentTran, topSldObj, specialLvObj, maxScoreObj;
    engine::Ref<engine::Node> levelUpObj, heroSkillParent, skillEffectParent, testWinObj;
    engine::Ref<engine::Node> LevelParent, decorateObj, modelObj;
    engine::Ref<engine::Animator> countDown5Anim;

    GameStateType gameState = GameStateType::NONE;
    EndLevelType curLevelType = EndLevelType::NpcCnt;
    bool isRun = true, isIntroOver = false, isInLevelUp = false;
    int holds = 0;
    /// The state of play that a hold keeps waiting.
    std::optional<GameStateType> heldState;
    /// Whether this is a tutorial run.
    bool isGuide = false;
    engine::Job countDownCall;

    const UDataRole* roleData = nullptr;
    const UDataSkill* skillData = nullptr;
    float effectVal = 0.0f;

    // The clock: whether there is one, whether it has run out, its seconds, and the time towards the next tick.
    bool isOpenDownTime = false, showLostUI = false;
    int downTime = 0;
    engine::Ticker waitTime;

    /// The star thresholds.
    std::vector<int> conditionArr;
    int starTargetNum = 0;
    std::vector<engine::Ref<engine::Image>> starImgList;
    /// Customers still to come, and customers seated so far.
    int npcTotalCnt = 0, NPCEnterNum = 0;
    int endlessScore = 0;
    float doubleHitWaitTime = 0.0f;

    std::string welcomeAudio, nextComeAudio;
    float welcomeWaitTime = 0.0f;
    bool isPlaywle = false;
    /// Seconds since the finger last looked for its place.
    engine::Ticker guideTime{1.0f};
};
