/*
 * Opens one dialog per table row, taps its button and presses the back key while it is still
 * opening, and checks that nothing changes; the same tap must act once the dialog accepts input. A
 * row brings its own way of opening, either a driver script or a piece of code that runs after the
 * title screen is reached. The fixture condenses the game's state into a list of strings, so that
 * before and after can be compared whole. The rows' labels also become the names of the tests.
 */
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataItem.h"
#include "data/records/UDataShop.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Ui.h"
#include "framework/UButton.h"
#include "framework/UDataManager.h"
#include "framework/screen/UScreen.h"
#include "level/prelevel/LevelInfoUI.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/AwardUI.h"
#include "screens/awards/NoviceGiftUI.h"
#include "screens/awards/SuperMirtUI.h"
#include "screens/dialogs/BuyTipsUI.h"
#include "screens/dialogs/BuyUI.h"
#include "screens/dialogs/UserProPriWindows.h"
#include "screens/roles/RoleDisPlayUI.h"
#include "support/GameTest.h"
#include "uikit/ItemCostUI.h"

namespace {

// Declared ahead because the two types need each other: a row's opening function takes the
// fixture, and the fixture is parameterised by the row.
class OpeningDialogs;

/// A dialog that a stray tap can hurt: how to open it, the button that such a tap would hit, and the driver's lines
/// that hold once the button has acted.
struct Dialog {
    const char* name;
    std::function<void(OpeningDialogs&)> open;
    const char* screen;
    const char* button;
    const char* acted;
};

// GoogleTest finds this overload by the type's namespace and prints the label in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Dialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

class OpeningDialogs : public GameTest, public testing::WithParamInterface<Dialog> {
public:
    using GameTest::Drive;

    /// What a stray tap must not change: the screens that are shown and what the player owns.
    std::vector<std::string> Standing() {
        // The order of the entries is fixed, so a screen that opens, closes or changes places
        // shows up as a difference, just as a changed count does.
        std::vector<std::string> standing;
        for (const engine::Ref<engine::Node>& screen : Screens()) standing.push_back(screen->Name());
        // Among these are the ids that the table's closing lines check: 2, 107 and 109.
        for (const int item : {1, 2, 3, 107, 108, 109}) standing.push_back(std::to_string(DataManager::getCount(item)));
        standing.push_back(std::to_string(PlayerDataManager::GetGamePower()));
        return standing;
    }
};

// The closure keeps its own copy of the lines, because the table is built before the tests run and
// the argument is long gone when a row is opened.
std::function<void(OpeningDialogs&)> Drives(std::string lines) {
    return [lines](OpeningDialogs& game) { game.Drive(lines); };
}

/// Goes to the title screen, and then opens the dialog by code, with enough in the pockets to buy anything once.
std::function<void(OpeningDialogs&)> Opens(std::function<void()> open) {
    return [open](OpeningDialogs& game) {
        game.Drive("include common/title.drive");
        DataManager::setCount(CurrentType::Diamond, 5000);
        open();
    };
}

// The option takes the number of the level before the one to be played, so 13 leads to level 14
// and 3 to level 4. Both strings must stay above the table: objects in one file are initialised
// from top to bottom, and the rows join these strings while the table is being built.
const std::string kLevel14 = "options --set LoadingGameUI.levelOpen=13\ninclude common/level.drive\nuntil GameUI\n";
const std::string kLevel4 = "options --set LoadingGameUI.levelOpen=3\ninclude common/level.drive\nuntil GameUI\n";

// Several rows pass a callback that sets the coins to 7. This leaves a mark for both halves of the
// test: `item 2 7` shows that the callback ran after the proper tap, and a callback set off by the
// stray tap would change the compared state.
const Dialog kDialogs[] = {
    {"the continue offer's give up", Drives(kLevel14 + "until FailUI\nback"), "UseItemUI", "UseItemUI/DeclineBtn",
     "until WinUI"},
    {"the continue offer's use", Drives(kLevel14 + "give 109 1\nuntil FailUI\nback"), "UseItemUI", "UseItemUI/UseBtn",
     "gone UseItemUI\nitem 109 0"},
    {"the continue offer's buy", Drives(kLevel14 + "give 1 5000\nuntil FailUI\nback\ntap UseItemUI/UseBtn"), "BuyUI",
     "BuyUI/BuyBtn", "gone BuyUI\ngone UseItemUI"},
    {"the buy dialog", Opens([] {
         // The lookup is inside the closure, so it happens once the title screen is up and not
         // while the table is being built, before any game has started.
         const UDataStage* hourglass = DataManagerShop::GetStageDataByType(1);
         BuyUI::Show(hourglass, hourglass->Icon, hourglass->itemId, nullptr, nullptr);
     }),
     "BuyUI", "BuyUI/BuyBtn", "gone BuyUI\nitem 107 1"},
    {"the buy confirmation", Opens([] {
         BuyTipsUI::Show(
             "?", EnumManager::TipUIType::免费技能, [] { DataManager::setCount(CurrentType::Coin, 7); }, nullptr,
             nullptr);
     }),
     "BuyTipsUI", "BuyTipsUI/ConfirmBtn", "gone BuyTipsUI\nitem 2 7"},
    {"the pre-level dialog's start",
     [](OpeningDialogs& game) {
         // By code, so that no tap on the map arms the guard against double clicks.
         game.Drive(
             "options --set LoadingGameUI.levelOpen=3\ninclude common/no-guidance.drive\ninclude common/map.drive");
         LevelInfoUI::Show(1, 4);
     },
     "LevelInfoUI", "LevelInfoUI/StartBtn", "until GameUI"},
    {"the pause window's quit", Drives(kLevel4 + "gone GameUI/Intro\ntap GameUI/PauseBtn"), "PauseWindows",
     "PauseWindows/QuitBtn", "until ConfirmUI"},
    {"the confirmation of quitting",
     Drives(kLevel4 + "gone GameUI/Intro\ntap GameUI/PauseBtn\ntap PauseWindows/QuitBtn"), "ConfirmUI",
     "ConfirmUI/NormalBtn", "until MenuUI"},
    {"the award", Opens([] { AwardUI::ShowUI(300, CurrentType::Coin, 1); }), "AwardUI", "AwardUI/OkBtn",
     "gone AwardUI"},
    {"the starter gift", Opens([] { NoviceGiftUI::Show(true); }), "NoviceGiftUI", "NoviceGiftUI/BuyBtn",
     "gone NoviceGiftUI"},
    {"the pack", Opens([] { SuperMirtUI::Show(); }), "SuperMirtUI", "SuperMirtUI/BuyBtn", "gone SuperMirtUI"},
    {"an item's use", Opens([] {
         const UDataItem* ticket = UDataManager::GetValueById<UDataItem>(4);
         ItemCostUI::Show(ticket, [](int) { DataManager::setCount(CurrentType::Coin, 7); });
     }),
     "ItemCostUI", "ItemCostUI/UseBtn", "gone ItemCostUI\nitem 2 7"},
    {"the activity's invitation",
     Drives("options --set LoadingGameUI.levelOpen=7\ninclude common/no-guidance.drive\ninclude common/map.drive\n"
            "tap MenuUI/ActivityBtn"),
     "LevelActivityMemoUI", "LevelActivityMemoUI/AcceptBtn", "gone LevelActivityMemoUI\nuntil LevelActivityUI"},
    {"the activity's quit",
     Drives("options --set LoadingGameUI.levelOpen=7\ninclude common/no-guidance.drive\ninclude common/map.drive\n"
            "tap MenuUI/ActivityBtn\nuntil LevelActivityMemoUI\n"
            "tap LevelActivityMemoUI/AcceptBtn\ngone LevelActivityMemoUI\ngive 3 30\n"
            "tap LevelActivityUI/Level1/Level\ntap LevelInfoUI/StartBtn\nuntil GameUI\ngone GameUI/Intro\n"
            "tap GameUI/PauseBtn\ntap PauseWindows/QuitBtn"),
     "LevelActivityQuitUI", "LevelActivityQuitUI/LeaveBtn", "until LevelActivityUI"},
    {"an award's claim",
     Opens([] { AwardDisPlayUI::ShowReceive("107_1", [] { DataManager::setCount(CurrentType::Coin, 7); }); }),
     "AwardDisPlayUI", "AwardDisPlayUI/ConfirmBtn", "item 2 7"},
    {"a new cook's welcome",
     Opens([] { RoleDisPlayUI::Show(1001, [] { DataManager::setCount(CurrentType::Coin, 7); }); }), "RoleDisPlayUI",
     "RoleDisPlayUI/ConfirmBtn", "gone RoleDisPlayUI\nitem 2 7"},
    {"the privacy terms' consent",
     Opens([] { UserProPriWindows::Show([] { DataManager::setCount(CurrentType::Coin, 7); }); }), "UserProPriWindows",
     "UserProPriWindows/AgreeBtn", "gone UserProPriWindows\nitem 2 7"},
    {"the exit dialog", Drives("include common/title.drive\nback"), "ExitDialog", "ExitDialog/LeaveBtn", "ended"},
};

// The order matters: the dialog must be shown but still held when the stray input arrives, and the
// state is noted after opening, so that what the opening itself changes is not blamed on the tap.
TEST_P(OpeningDialogs, AStrayTapOrBackKeyWhileItOpensDoesNothingAndTheSameTapAfterwardsActs) {
    const Dialog& dialog = GetParam();
    dialog.open(*this);
    // An assertion and not an expectation, since the lines below look up nodes inside this screen.
    ASSERT_TRUE(WaitUntil([&] { return IsShown(dialog.screen); }));
    Wait(0.05f);

    const engine::Ref<engine::Node> button = At(dialog.button);
    const engine::Vec2 opening = engine::Ui::CentreOf(*button);
    ASSERT_EQ(engine::Ui::ClickTarget(opening), button) << "the tap would reach the button, were it not held";
    // By the gate that holds every opening screen, which the driver's taps and back key wait for too.
    EXPECT_TRUE(engine::IsInputHeld(button));
    const std::vector<std::string> before = Standing();
    // Raw input, because the driver's own tap and back would wait for the gate and so arrive too
    // late to be stray.
    Click(opening);
    Key("Escape");
    // An action that was set off by mistake gets a few frames to show its effect before the
    // comparison.
    Wait(0.1f);
    EXPECT_EQ(Standing(), before);
    // A screen that has begun to close may still be listed as shown, so the comparison above could
    // miss it. A screen node without a UScreen component has no such state, and the check passes
    // for it.
    EXPECT_FALSE(At(dialog.screen)->Get<UScreen>() && At(dialog.screen)->Get<UScreen>()->IsClosing());

    // The hold must also end: a dialog that stays deaf for more than a second fails here.
    ASSERT_TRUE(WaitUntil([&] { return !engine::IsInputHeld(button); }, 1.0f));
    // Past the guard against double clicks, which the tap that opened the dialog may have armed.
    Wait(UButton::MIN_TIME_BETWEEN_CLICK);
    // The centre is computed anew, because the button may have moved or grown since the opening.
    Click(engine::Ui::CentreOf(*button));
    Drive(dialog.acted);
}

// Test names may hold only letters, digits and underscores, so the label is turned into joined
// words: "the pre-level dialog's start" becomes ThePreLevelDialogsStart. Two labels that differ
// only in punctuation or spacing would clash, as names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(, OpeningDialogs, testing::ValuesIn(kDialogs), [](const auto& info) {
    std::string name;
    bool isWordStart = true;
    for (const char letter : std::string(info.param.name)) {
        // The character functions are undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte)) name += isWordStart ? static_cast<char>(std::toupper(byte)) : letter;
        // An apostrophe is dropped without starting a new word, so "offer's" gives Offers and not
        // OfferS.
        if (letter != '\'') isWordStart = !std::isalnum(byte);
    }
    return name;
});

}  // namespace
