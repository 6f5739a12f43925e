/*
 * Sets up the level screen, from the registration of its fields and tap handlers to the point
 * where the intro countdown may open. On waking it first settles the cook's skill, then builds the
 * order generator, the kitchen and the customers, and last fills in the displays. Nearly every
 * step reads the level's record through `Level()`, which works only once `CreateLayout` has
 * initialised `levelMgr`. Results that other classes need, such as the tutorial flag and the
 * station levels of activity levels, are written to `PlayerDataManager`. The countdown starts from
 * `InitMgr`, either at once or when the level's story calls back.
 */
#include "level/GameUI.h"

#include <set>

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerGuide.h"
#include "data/queries/DataManagerRole.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataSkill.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guidance/OptionalGuideManager.h"
#include "guidance/StoryDataManager.h"
#include "guidance/StoryUI.h"
#include "level/GameConstData.h"
#include "level/GameLevelMgr.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffDataManager.h"
#include "screens/chapters/ChapterDataManager.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadMaterialManager.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/SoundManager.h"

using engine::Node;
using engine::Ref;

void GameUIParametData::Describe(engine::Type<GameUIParametData>& type) {
    type.Field("npcMoveTime", &GameUIParametData::npcMoveTime).Field("delStuffTime", &GameUIParametData::delStuffTime);
}

void Lock::Describe(engine::Type<Lock>& type) {
    type.MainField("objList", &Lock::objList);
}

void DoubleData::Describe(engine::Type<DoubleData>& type) {
    type.Field("doubleNum", &DoubleData::doubleNum).Field("percentAdd", &DoubleData::percentAdd);
}

// Constructor and destructor are defined here because the header only forward-declares the three
// manager classes, and `std::unique_ptr` needs the complete types to destroy them.
GameUI::GameUI() = default;
GameUI::~GameUI() = default;

// Pairs each name with a member pointer. The two are independent, so renaming a member leaves its
// registered name as it was until the string is edited too.
void GameUI::Describe(engine::Type<GameUI>& type) {
    type.Base<UScreen>();
    // Tuning
    type.Field("stuffColor", &GameUI::stuffColor)
        .Field("parametData", &GameUI::parametData)
        .Field("boubleHitTime", &GameUI::boubleHitTime)
        .Field("goldPercent", &GameUI::goldPercent)
        .Field("goldTargetPercent", &GameUI::goldTargetPercent)
        .Field("NPCBackHpPercent", &GameUI::NPCBackHpPercent)
        .Field("rotateSpeed", &GameUI::rotateSpeed)
        .Field("test", &GameUI::test)
        .Field("cntdownTime", &GameUI::cntdownTime)
        .Field("levelUpOpen", &GameUI::levelUpOpen)
        .Field("doubleDataArr", &GameUI::doubleDataArr)
        .Field("lockObjList", &GameUI::lockObjList);
    // The stand
    type.Field("bgTran3D", &GameUI::bgTran3D)
        .Field("npcDeskImg", &GameUI::npcDeskImg)
        .Field("deskImg", &GameUI::deskImg)
        .Field("decorateParent", &GameUI::decorateParent)
        .Field("modelParentTran", &GameUI::modelParentTran)
        .Field("fingerTran", &GameUI::fingerTran);
    // The top bar
    type.Field("throwImg", &GameUI::throwImg)
        .Field("targetImg", &GameUI::targetImg)
        .Field("targetSld", &GameUI::targetSld)
        .Field("targetNum", &GameUI::targetNum)
        .Field("topSldObj", &GameUI::topSldObj)
        .Field("starTran", &GameUI::starTran)
        .Field("endTran", &GameUI::endTran)
        .Field("starParentTran", &GameUI::starParentTran)
        .Field("lvImg", &GameUI::lvImg)
        .Field("npcNumTxt", &GameUI::npcNumTxt)
        .Field("doubleHitSld", &GameUI::doubleHitSld)
        .Field("doubleHitTimeSld", &GameUI::doubleHitTimeSld)
        .Field("hitTxt", &GameUI::hitTxt)
        .Field("combImg", &GameUI::combImg)
        .Field("specialLvObj", &GameUI::specialLvObj)
        .Field("specialScoreTxt", &GameUI::specialScoreTxt)
        .Field("maxScoreTxt", &GameUI::maxScoreTxt)
        .Field("maxScoreObj", &GameUI::maxScoreObj)
        .Field("closeBtn", &GameUI::closeBtn)
        .Field("levelUpObj", &GameUI::levelUpObj)
        .Field("testWinObj", &GameUI::testWinObj);
    // Overlays
    type.Field("countDown3Obj", &GameUI::countDown3Obj)
        .Field("countDown5Obj", &GameUI::countDown5Obj)
        .Field("emptyObj", &GameUI::emptyObj)
        .Field("heroSkillParent", &GameUI::heroSkillParent)
        .Field("skillEffectParent", &GameUI::skillEffectParent);

    type.Handler("OnClickPause", &GameUI::OnClickPause)
        .Handler("OnLevelUpClick", &GameUI::OnLevelUpClick)
        .Handler("OnGoldClick", &GameUI::OnGoldClick)
        .Handler("CheckTempWin", &GameUI::CheckTempWin);
}

// Takes no level: `CreateLayout` reads the chapter and level id from `LevelInfoManager`, so they
// have to be set there before this call.
void GameUI::Show() {
    OpenSelf();
}

// Dereferences both `levelMgr` and its record, which starts out null. Call it only after
// `CreateLayout` has run `levelMgr->Init`.
const UDataLevel& GameUI::Level() const {
    return *levelMgr->UData();
}

void GameUI::_Awake() {
    countDown3Obj->SetActive(false);
    countDown5Obj->SetActive(false);
    SoundManager::Instance().PlayBgSound("餐厅背景音乐");
    // Comes before `InitMgr` because it also puts the game into `Pause`: the kitchen and the
    // customers are then built while the level's clocks stand still.
    CalculateSkillType();
    // Without a story to tell, this already calls `OpenCountDown`, so the countdown is opened
    // before the steps below have run.
    InitMgr();

    // Refreshes the flag that the next line reads. It needs the record loaded by `InitMgr`, as
    // `InitFoodPath` needs the `LevelParent` found there.
    levelMgr->GetIsExistFoodGuide();
    if (levelMgr->IsExistFoodGuide()) OptionalGuideManager::Instance().InitFoodPath(LevelParent, Level());
    LevelInfoManager::Instance().ClearStuffAudioDic();
    InitTopInfo();

    emptyObj->SetActive(false);
    PlayerDataManager::closeGuide() = false;
    fingerTran->SetActive(false);
    if (testWinObj) testWinObj->SetActive(PlayerDataManager::isTestWin());
    countDown5Anim = countDown5Obj->Get<engine::Animator>();

    const int chapter = ChapterDataManager::Instance().GetChapter();
    if (!DataManagerLevel::GetChapter(chapter)) KelvoLog::Error("章节数值查找失败：", chapter);
    InitPictures();
    CreateDecorate(Level());
    specialBackFunction = [this] { OnSpecialFunc(); };
    CreateRoleModel();
    // The comparison is strict: with `levelUpOpen` at 7, level 7 hides the button and level 8
    // shows it. Activity levels hide it at any number.
    levelUpObj->SetActive(!levelMgr->IsActivity() && levelUpOpen < Level().level);
}

// Clears the skill first and fills it in last, so each early return leaves `NONE` with strength 0.
// A skill needs the player's wish to carry one, the consent of `LevelInfoManager`, a row for the
// chosen cook's skill, and enough progress in the chapter: with `levelOpen` 10, a chapter level of
// 9 gives none and 10 gives it.
void GameUI::CalculateSkillType() {
    SetGameSate(GameStateType::Pause);
    skillType = SkillType::NONE;
    effectVal = 0.0f;

    const bool wanted = PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 1) == 1;
    if (!wanted || !LevelInfoManager::Instance().IsCarrySkill()) return;
    roleData = DataManagerRole::FindRoleData(PlayerDataManager::GetLinUpHero());
    skillData = roleData ? DataManagerRole::FindSkillDataById(roleData->skillBox) : nullptr;
    if (!skillData) return;
    if (PlayerDataManager::GetChapterLevel(ChapterDataManager::Instance().GetChapter()) < skillData->levelOpen) return;

    skillType = static_cast<SkillType>(skillData->skillType);
    effectVal = skillData->effectVal;
}

void GameUI::InitMgr() {
    levelMgr = std::make_unique<GameLevelMgr>();
    stuffMgr = std::make_unique<LevelStuffMgr>();
    npcMgr = std::make_unique<LevelNPCMgr>();

    // Must come first: it loads the record that the calls up to `DecideTutorial` read through
    // `Level()`.
    const Ref<Node> layout = CreateLayout();
    InitActivityStuffLevel();
    StuffDataManager::Instance().CheckHaveNewFoodDeLock(&Level());
    // Before the kitchen is built, because a tutorial may fill slots in advance.
    DecideTutorial();
    stuffMgr->Init(layout);
    npcMgr->Init();

    const int storyId = Level().storyId;
    // An id of 0 or less means no story, and a completed story is not shown again.
    if (storyId <= 0 || StoryDataManager::Instance().CheckStoryIdIsComplete(storyId)) {
        OpenCountDown();
    } else {
        // The same action fills both callback parameters, so the countdown opens whichever of them
        // the story screen calls.
        const engine::Action countDown = engine::Owned(this, [this] { OpenCountDown(); });
        StoryUI::Show(storyId, countDown, countDown);
    }
}

Ref<Node> GameUI::CreateLayout() {
    LevelParent = node->At("LevelParent");
    Ref<Node> layout;
    if (LevelParent->ChildCount() == 1) {
        // A layout placed in the template as "Level_" + chapter is tried out on that chapter's first level.
        layout = LevelParent->Child(0);
        // Drops the six characters of "Level_" and reads the rest as the chapter: "Level_12" gives
        // chapter 12, with level id 0.
        levelMgr->Init(engine::ToInt(layout->Name().substr(6)), 0);
    } else {
        const LevelInfoManager& entry = LevelInfoManager::Instance();
        // Has to precede the instantiation, since the prefab's name comes from the record loaded
        // here.
        levelMgr->Init(entry.GetChapter(), entry.GetLevelID());
        layout = engine::Instantiate("UIPrefabs/GameLevel/" + Level().levelPrefab, LevelParent);
    }
    layout->ResetPlacement();
    layout->SetName(Level().levelPrefab);
    return layout;
}

// Gives the stations of an activity level their preset levels and counts by writing them into the
// player's data; on other level types it changes nothing. It runs before `stuffMgr->Init`, so the
// kitchen is built after the presets are in place.
void GameUI::InitActivityStuffLevel() {
    const UDataLevel& level = Level();
    if (DataManagerLevel::GetLevelType(level.level) != LevelType::ACTIVITY) return;

    // Each setting holds until a later level's names the same station, so they are read backwards.
    std::set<int> settled;
    for (int n = DataManagerLevel::GetLevelInd(level.chapter, level.level) + 1; n >= 0; --n) {
        const std::string key = "LevelStuff_" + engine::ToText(n);
        for (const auto& [stuffId, value] : DataManagerLevel::GetActivityPairs(level.chapter, key)) {
            // `insert` reports false for a station already set by a higher-numbered key. If
            // "LevelStuff_3" gives station 7 the value 2 and "LevelStuff_1" gives it 1, station 7
            // keeps 2. Within one key the first entry wins.
            if (!settled.insert(stuffId).second) continue;
            PlayerDataManager::SetStuffLv(stuffId, value);
            PlayerDataManager::SetStuffNum(stuffId, value);
        }
    }
}

// A level is a tutorial run while the saved step is below its own: for step 5, a saved 4 starts
// the lesson and a saved 5 does not. Step 0 marks a level without one. Doubled gold is offered
// only outside a lesson, once the saved step has reached `ShowDoubleAward`.
void GameUI::DecideTutorial() {
    const int step = Level().guideStep;
    const int savedStep = PlayerDataManager::GetGuideStep();
    isGuide = step > 0 && savedStep < step;
    isShowDouble = !isGuide && savedStep >= GameConstData::ShowDoubleAward;
    // Both are also cleared on every other level: a lesson quit half way would otherwise freeze the next level, and
    // its stored row would let that level's win count the lesson as learnt.
    PlayerDataManager::isInGuide() = isGuide;
    PlayerDataManager::guideData() = isGuide ? DataManagerGuide::FindGuideDataByStep(step) : nullptr;
    // A missing row is only logged: the level still counts as a tutorial run, with `guideData`
    // null.
    if (isGuide && !PlayerDataManager::guideData()) KelvoLog::Error("查找不到新手引导数据:", step);
}

// `levelBg` names two assets, the material of the 3D background and the sprite of the customers'
// desk, so both must exist under that one name.
void GameUI::InitPictures() {
    LoadMaterialManager::SetMaterialByName(bgTran3D, Level().levelBg, true);
    LoadSpriteManager::LoadSpriteByName(npcDeskImg, Level().levelBg, false);
    LoadSpriteManager::LoadSpriteByName(deskImg, Level().desk, true);
}

ENGINE_REGISTER(GameUI);
