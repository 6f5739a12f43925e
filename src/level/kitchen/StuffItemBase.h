#pragma once

#include <string>
#include <vector>

#include "level/kitchen/StuffBindVO.h"

class LevelStuffMgr;
struct GameUIParametData;

/// What all kinds of station have in common: the saved level and count, the tap handler, the rule by which a slot
/// takes a new thing (which is where dishes are combined), and the steps from which a kind builds its slots.
class StuffItemBase : public engine::Object {
public:
    // The names of a station's nodes in a layout.
    static constexpr const char* TAG_LV = "LV_";
    static constexpr const char* TAG_CLICK_BTN = "ClickBtn";
    static constexpr const char* TAG_NUM = "Num_";
    static constexpr const char* TAG_STUFF = "Stuff_";
    static constexpr const char* TAG_STUFF_MAKE = "TimeMake";
    static constexpr const char* TAG_TIME_FAIL = "TimeFail";
    static constexpr const char* TAG_STICK = "Stick";
    static constexpr const char* TAG_BG = "BG";
    static constexpr const char* TAG_RIPE = "Ripe";
    static constexpr const char* TAG_LOCK = "lock";

    /// The level whose tutorial burns something on purpose, and the cooker on which it does.
    static constexpr int BurnLessonLevel = 10;
    static constexpr int BurnLessonStuffId = 10003;
    /// How many burn runs have begun in that level; only the first is hurried.
    static int& ripeTimes();
    static bool IsBurnLessonLevel();

    void Init(StuffBindVO& bindVO, StuffModelType modelType);

    /// The saved level and slot count, held between 1 and the record's limits.
    int GetLevel() const;
    int GetNum() const;
    /// Whole seconds; 0 for a station without a make timer.
    int GetMackTime() const;

    /// Offers entries of `stuffKeys` to this station and says whether a slot took one. An empty slot takes only
    /// entry 0; a ready one takes the entry that is its own recipe plus one ingredient. The lowest slot wins.
    bool ShowNextStuff(const std::vector<int>& indList);
    /// The same for a delivery from the feeding station.
    bool ShowNextStuff(int ind);

    /// This station was upgraded while the level was paused.
    virtual void OnLevelUpBackFun() {}
    /// A station whose product shows on this one was upgraded.
    virtual void OnStuffLvUpEffectNext(const UDataStuff& /*stuffData*/) {}

protected:
    virtual void OnInit() {}
    /// Whether a tap on slot `ind` is passed on. A station with one button chooses the slot here.
    virtual bool CheckBtnClick(int& /*ind*/, engine::Ref<engine::Node> /*tran*/) { return true; }
    /// The thing in slot `ind` has been taken.
    virtual void OnMoveCallback(int /*ind*/) {}

    const UDataStuff& Data() const { return bindVO->stuffData(); }
    /// Makes the "ClickBtn" under `btnParent` act on slot `ind`.
    void AddBtnClick(engine::Ref<engine::Node> btnParent, int ind);
    /// Sets `ind` to the first slot that is ready; false when there is none.
    bool PickReadySlot(int& ind) const;

    /// The node of slot number `number` (from 1), or null.
    engine::Ref<engine::Node> FindNumTrans(int number) const;
    /// Shows the "LV_" node of the present level, hides the others, and answers it; null when it is missing.
    engine::Ref<engine::Node> ShowLevelLook();
    static void SetBackground(engine::Ref<engine::Node> holder, const std::string& imgName);

    /// Appends an empty slot record.
    StuffItemVO& AddSlot(engine::Action foodMack = nullptr);
    /// Adds the timer on `holder`'s "TimeMake" if the station has a make time.
    void AddMakeTimer(StuffItemVO& slot, engine::Ref<engine::Node> holder);
    /// Paints the views under `holder` and gives them to the slot and, on a base, to the pool of dish copies.
    void AddViews(StuffItemVO& slot, engine::Ref<engine::Node> holder);
    /// Paints the views of every slot, burnt ones included, by the present station levels.
    void RefreshViews();

    StuffBindVO* bindVO = nullptr;
    LevelStuffMgr* stuffMgr = nullptr;
    engine::Ref<engine::Node> trans;
    const GameUIParametData* parametData = nullptr;
    StuffModelType stuffModelType = StuffModelType::空;
    /// How many slots the tutorial has filled in advance.
    int BBQTime = 0;

private:
    void OnTap(engine::Ref<engine::Node> btnParent, engine::Ref<engine::Node> button, int ind);
    bool HandOn(engine::Ref<engine::Node> btnParent, engine::Ref<engine::Node> button, int ind);
    void SetLinkageLogic();
    bool CanTake(const StuffItemVO& slot, int entry) const;
    bool FillOpenSlots();
};
