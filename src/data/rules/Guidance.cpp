// The tutorial, the soft guide and the stories, as their rows lead from one to the next, what their steps point at in
// the screens, and the captions that they set in colour. docs/guidance.md explains them.

#include <map>

#include "data/records/UDataGuide.h"
#include "data/records/UDataOptionalGuide.h"
#include "data/records/UDataStory.h"
#include "data/rules/Element.h"
#include "data/rules/Rows.h"
#include "data/rules/Texts.h"
#include "data/rules/Topics.h"
#include "engine/io/Resources.h"
#include "framework/language/ULanguageManager.h"

namespace rules {
namespace {

using engine::Format;
using Level = UDataLevel;
using Line = UDataStory;
using Step = UDataGuide;

constexpr int kDoubleGoldStep = 60;
constexpr int kEndlessStory = 990;
constexpr int kBurnLessonLevel = 10, kBurnLessonCooker = 10003;
constexpr const char* kTriggerScreens[] = {"LevelInfoUI", "LevelUp", "ChapterUI", "RoleUI", "MenuUI", "CollectUI"};

/// A lesson or a story out of place is only told amiss: the game can do without them.
constexpr Effect kLesson = CheckAlone("a lesson or a story out of place is only told amiss, and the level plays on");

// Empty text passes as a position that is not given. Otherwise there must be exactly three
// numbers: 0;90;0 fits and 0;90 does not.
bool IsPosition(const std::string& text) {
    return text.empty() || Numbers(text).size() == 3;
}

bool NamesOneSeat(const std::string& path) {
    // Each segment of the path is tested by itself, and a stem counts only when a whole number
    // follows it: NPC2 names a seat, NPCRoot does not.
    return Any(engine::Split(path, '/'), [](const std::string& name) {
        return Any(std::array<std::string_view, 4>{"NPC", "FoodGroup", "Gold", "Favor"}, [&](std::string_view stem) {
            return name.starts_with(stem) && engine::ParseInt(name.substr(stem.size()));
        });
    });
}

// Tutorial

/// The rows from `first` to the end of its chain. Throws `std::length_error` for a chain without an end.
template <class T>
std::vector<const T*> Chain(const T& first, int T::*number, int T::*next) {
    // The two member pointers choose the columns to follow, so the same walk serves tutorial steps
    // and story lines. The chain holds at least its first row, which lets callers use front and
    // back without a test.
    std::vector<const T*> chain = {&first};
    while (chain.back()->*next != 0) {
        const T* row = &RowWith(number, chain.back()->*next);
        // Rows are compared by address. When steps 1, 2 and 3 lead back to 2, the second visit to
        // row 2 throws; without this test the vector would grow without end.
        if (Has(chain, row)) throw std::length_error("circle");
        chain.push_back(row);
    }
    return chain;
}

// Meant for levels whose guideStep is not 0, since the row of that step is looked up at once. The
// length_error of a circle passes through to the caller, and the rule about circles relies on
// that.
std::vector<const Step*> TutorialOf(const Level& level) {
    return Chain(RowWith(&Step::step, level.guideStep), &Step::step, &Step::nextStep);
}

bool IsRecorded(int step) {
    // Asks for all rows of the step, so a number that no row has gives an empty list and the
    // answer false.
    return Any(RowsWith(&Step::step, step), [](const Step* row) { return row->recordStep != 0; });
}

bool FillsSlots(const Step& step) {
    // An entry such as 10003;2;0 is a station, a number of slots from 1 to its countMax, and a
    // dish counted from 0. With four dishes the last index is 3; for a station without dishes the
    // max keeps the limit at 0 instead of -1. The station and the size are tested before the other
    // numbers are read.
    return All(UDataBase::ListEntries(step.stuffArr, "|"), [](const std::string& entry) {
        const std::vector<int> numbers = Numbers(entry);
        const UDataStuff* station = UDataManager::GetValueById<UDataStuff>(numbers.at(0));
        return station && numbers.size() == 3 && Within(numbers[1], 1, station->countMax) &&
               Within(numbers[2], 0, std::max(0, static_cast<int>(DishesOf(*station).size()) - 1));
    });
}

bool HasFittingLevelCondition(const Step& step) {
    // A single character is read as the step of a soft guide, which must have a row. Longer text
    // is judged only when guideUI is MenuUI or CollectUI, where it must hold two numbers, as 1;3
    // does; on other screens it passes.
    if (step.levelCondition.size() == 1) {
        return !RowsWith(&UDataOptionalGuide::step, engine::ToInt(step.levelCondition)).empty();
    }
    return step.levelCondition.empty() || (step.guideUI != "MenuUI" && step.guideUI != "CollectUI") ||
           Numbers(step.levelCondition).size() == 2;
}

// Paths

/// What a step whose path finds no node or no button does: it ends its lesson, with an error in the log, and play goes
/// on without the rest of it.
constexpr Effect kLessonCutShort =
    CheckAlone("a step that finds no node or no button ends its lesson, and play goes on without the rest of it");

bool Leads(const std::string& path) {
    return path.empty() || Follow(path);
}

/// Whether the step waits for a tap on what it lifts: any but a text step, which goes on at a tap anywhere.
bool WaitsForATap(const Step& step) {
    return step.guideType >= 2 && !step.selectTran.empty();
}

/// The node that a step waits for a tap on; empty where there is none.
Element TapTarget(const Step& step) {
    const Element lifted = Follow(step.selectTran);
    // An empty clickBtn becomes ".", which Find answers with the lifted element itself; otherwise
    // clickBtn is a path below that element.
    return lifted ? lifted.Find(step.clickBtn.empty() ? "." : step.clickBtn) : Element();
}

bool TapsAButton(const Step& step) {
    // A selectTran that leads nowhere passes here, because another rule tells it already. A
    // clickBtn that leads nowhere does fail: it gives an empty element, and that has no Button.
    return !WaitsForATap(step) || !Follow(step.selectTran) || TapTarget(step).Has("Button");
}

/// A Canvas of its own draws the node, and lets it take taps, by its own order, under the overlay that lifts it.
bool HasOwnCanvas(const Element& element) {
    return element.Has("Canvas");
}

// Each rule is an effect, the words of the finding, and a test that holds for a good row. The
// tests are split so that one wrong path is not told under several rules.
void CheckPaths(Judge& judge) {
    CheckRows<Step>(
        judge,
        {
            {kLessonCutShort, "selectTran leads to no node", [](const Step& s) { return Leads(s.selectTran); }},
            {CheckAlone("a companion that is missing is only not shown over the overlay"),
             "targetPath leads to no node", [](const Step& s) { return Leads(s.targetPath); }},
            {kLessonCutShort, "selectTran and clickBtn lead to no button", TapsAButton},
            // The lesson would wait for ever for a tap that the overlay takes.
            {BreaksPlay, "the element that a step waits for a tap on has a Canvas of its own, so the overlay covers it",
             [](const Step& s) {
                 // Both nodes count, the lifted one and the one to tap below it, since either may
                 // carry the Canvas. A path without a node gives an empty element, which has no
                 // Canvas and so passes here.
                 return !WaitsForATap(s) || (!HasOwnCanvas(Follow(s.selectTran)) && !HasOwnCanvas(TapTarget(s)));
             }},
            {CheckAlone("what a text step or a companion lifts is only shown"),
             "a lifted element with a Canvas of its own stays under the overlay",
             [](const Step& s) {
                 // Steps that wait for a tap are excused for selectTran, because the rule above
                 // judges them with a graver effect. The targetPath is tested for every step, as
                 // nothing there is tapped.
                 return (WaitsForATap(s) || !HasOwnCanvas(Follow(s.selectTran))) && !HasOwnCanvas(Follow(s.targetPath));
             }},
        });
    CheckRows<UDataOptionalGuide>(
        judge, {
                   {CheckAlone("a soft guide's finger that finds no node only points where its template puts it"),
                    "path leads to no node", [](const UDataOptionalGuide& s) { return bool(Follow(s.path)); }},
               });
}

// Captions

/// The language key of the caption on the button that a step lifts; empty when it lifts no button with words.
std::string CaptionKey(const Step& step) {
    const Element lifted = Follow(step.selectTran);
    // The Button must sit on the lifted node itself; one that only clickBtn leads to does not
    // count here.
    if (!lifted || !lifted.Has("Button")) return {};
    std::string key;
    lifted.Walk([&](const Element& node) {
        // Walk goes on to the last node, so the test for an empty key keeps the first caption
        // found and stops later ones from replacing it.
        if (key.empty() && node.Has("ULanguageItem")) key = node.Fields("ULanguageItem")["key"].AsString();
    });
    return key;
}

/// What a line sets in colour.
std::vector<std::string> Highlights(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t at = text.find("<color="); at != std::string::npos; at = text.find("<color=", at)) {
        const size_t start = text.find('>', at);
        // An opening tag that is never closed hands its npos on to end, so the single test below
        // covers both that case and a missing closing tag.
        const size_t end = start == std::string::npos ? start : text.find("</color>", start);
        if (end == std::string::npos) break;
        // Here start stands on the last character of the opening tag and end on the first of the
        // closing tag. With start 10 and end 15 the part is the four characters from 11 to 14.
        parts.push_back(text.substr(start + 1, end - start - 1));
        // The search goes on from the closing tag. If at stayed where it was, the same opening tag
        // would be found again for ever.
        at = end;
    }
    return parts;
}

bool SameWords(std::string_view a, std::string_view b) {
    // Only A to Z are folded. Every other byte, those of accented letters included, must match as
    // written, and texts of different length are never equal.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// A language's texts by key, read as the language service reads them: of a key written twice, the first.
std::map<std::string, std::string> LanguageTexts(const std::string& code) {
    std::map<std::string, std::string> texts;
    const std::string file = engine::Resources::ReadText(ULanguageManager::FOLDER + code, "txt").value_or("");
    // emplace leaves a key alone that is already in the map, which is what keeps the first text of
    // a repeated key; assigning through the index operator would keep the last.
    for (auto& [key, text] : ULanguageManager::Parse(file)) texts.emplace(std::move(key), std::move(text));
    return texts;
}

/// The steps' texts in a language, by row id.
std::map<int, std::string> StepTexts(const std::string& code) {
    // A record holds the texts of the language that is laid over the table, so the table's own are read as written.
    if (code != kTablesLanguage) return UDataManager::Texts(Step::TableName, "describe", code);
    return UDataManager::TableTexts(Step::TableName, "describe");
}

/// A player is told what to tap in words, and finds the button by them: a step that lifts a button with a caption
/// sets that caption in colour, in every language.
void CheckCaptions(Judge& judge) {
    // Asked before the loops, so that a rule which is not wanted costs no reading of language
    // files and no walk through templates.
    if (!judge.Tries(CheckAlone("a caption that is not set in colour only leaves the player to find the button alone"),
                     "a step that lifts a button with a caption sets that caption in colour, in every language"))
        return;
    for (const std::string& code : engine::Resources::List("Language", "txt")) {
        const std::map<std::string, std::string> captions = LanguageTexts(code);
        const std::map<int, std::string> texts = StepTexts(code);
        for (const Step* step : Rows<Step>()) {
            const auto caption = captions.find(CaptionKey(*step));
            const auto text = texts.find(step->id);
            // There is nothing to compare when the button has no caption in this language or the
            // step has no text in it, so neither case is told here.
            if (caption == captions.end() || text == texts.end() || text->second.empty()) continue;
            const auto names = [&](const std::string& part) { return SameWords(part, caption->second); };
            // One coloured part that equals the whole caption is enough, whatever else the text
            // colours. A part that merely contains the caption among other words does not count.
            judge.Expect(Any(Highlights(text->second), names), Where(*step),
                         Format("lifts the button \"{0}\", so its {1} text must set that caption in colour",
                                caption->second, code));
        }
    }
}

void CheckSteps(Judge& judge) {
    // Shared step numbers are found by address: RowWith gives one row for a number, so another row
    // with that number is not itself. Steps that only rise could form no circle either, yet
    // circles have a rule of their own among the levels, since they break play while a falling
    // nextStep is only told.
    CheckRows<Step>(
        judge,
        {
            {kLesson, "another row has this step", [](const Step& s) { return &RowWith(&Step::step, s.step) == &s; }},
            {kLesson, "nextStep must be a later step",
             [](const Step& s) { return s.nextStep == 0 || s.nextStep > s.step; }},
            {kLesson, "a step recorded at the win ends its chain",
             [](const Step& s) { return s.recordStep != 2 || s.nextStep == 0; }},
            {kLesson, "seats are drawn at random, so no path may name one, its bubble or its coins",
             [](const Step& s) { return !NamesOneSeat(s.selectTran) && !NamesOneSeat(s.targetPath); }},
            {kLesson, "a step with a text needs a selectTran",
             [](const Step& s) { return s.describe.empty() || !s.selectTran.empty(); }},
            {kLesson, "a lifted element needs scaleVal 1",
             [](const Step& s) { return s.selectTran.empty() || s.scaleVal == 1; }},
            {kLesson, "a position is three whole numbers joined by \";\"",
             [](const Step& s) {
                 // The four columns are put in one array so that the same test covers each of
                 // them; columns left empty pass.
                 return All(std::array{s.describPos, s.modelPos, s.fingerRotate, s.dragPos}, IsPosition);
             }},
            {kLesson, "a silent or closeUI step needs openCOndition 1 and a nextStep",
             [](const Step& s) {
                 // Only a step that lifts something and leaves closeUI unset passes by the left
                 // half. Any other step needs both openCOndition 1 and a step to go on to.
                 return (!s.closeUI && !s.selectTran.empty()) || (s.openCOndition == 1 && s.nextStep != 0);
             }},
            {kLesson, "guideUI names a screen that starts no steps",
             [](const Step& s) { return s.guideUI.empty() || Has(kTriggerScreens, s.guideUI); }},
            {kLesson, "uiCondition must be -1, 0 or a step that is recorded",
             [](const Step& s) { return s.guideUI.empty() || s.uiCondition <= 0 || IsRecorded(s.uiCondition); }},
            {kLesson, "levelCondition must be \"chapter;level\" or a soft-guide step", HasFittingLevelCondition},
            {kLesson, "stuffArr entries are station;slots;recipe, within that station's slots and dishes", FillsSlots},
            {kLesson, "only a step that a level names is asked for its stuffArr",
             [](const Step& s) { return s.stuffArr.empty() || !RowsWith(&Level::guideStep, s.step).empty(); }},
        });
    // One fitting row is enough for the whole table, so this is no rule for single rows. A step 60
    // with recordStep 1 meets it, and a step 60 with recordStep 0 does not.
    CheckTable<Step>(judge, kLesson, "doubled gold needs a recorded step of 60 or more", [] {
        return Any(Rows<Step>(),
                   [](const Step* step) { return step->step >= kDoubleGoldStep && step->recordStep != 0; });
    });
    CheckRows<UDataOptionalGuide>(judge, {
                                             {kLesson, "fingerPos is three whole numbers joined by \";\"",
                                              [](const UDataOptionalGuide& s) { return IsPosition(s.fingerPos); }},
                                             {kLesson, "stuffType must be the station's category",
                                              [](const UDataOptionalGuide& s) {
                                                  // StuffType is a list joined by underscores, and its
                                                  // first number is the category: 3_10 fits a
                                                  // stuffType of 3.
                                                  return Numbers(Row<UDataStuff>(s.stuffId).StuffType, "_").at(0) ==
                                                         s.stuffType;
                                              }},
                                         });
}

bool StaysInItsKitchen(const Level& level) {
    const std::string anyKitchen = "GameUI/LevelParent/";
    const auto isThere = [&](const std::string& path) {
        // Paths that do not enter a kitchen pass. Others must begin with one of the level's own
        // stations: with levelPrefab Level1 and station 10001,
        // GameUI/LevelParent/Level1/Stuff/10001 and the nodes below it fit, while a path into
        // another level's prefab fails.
        return !path.starts_with(anyKitchen) || Any(StationsOf(level), [&](const UDataStuff* station) {
            return path.starts_with(Format("{0}{1}/Stuff/{2}", anyKitchen, level.levelPrefab, station->id));
        });
    };
    return All(TutorialOf(level),
               [&](const Step* step) { return isThere(step->selectTran) && isThere(step->targetPath); });
}

bool TeachesBurning(const Level& level) {
    // The rule is for this one level and passes all others, so the chain is not even walked for
    // them.
    if (level.level != kBurnLessonLevel) return true;
    const Step& first = *TutorialOf(level).front();
    const auto isCooker = [](const UDataStuff* station) {
        return station->id == kBurnLessonCooker && station->failTime > 0;
    };
    // foodStick and stuffArr are read from the first step alone, while the step of guideType 4 may
    // stand anywhere in the chain. Splitting stuffArr at both separators makes one flat list of
    // its numbers, in which 10003 must not occur.
    return Any(StationsOf(level), isCooker) && first.foodStick &&
           !Has(Numbers(first.stuffArr, ";|"), kBurnLessonCooker) && !OneOf(level.lostCondition, {1, 2}) &&
           Any(TutorialOf(level), [](const Step* step) { return step->guideType == 4; });
}

void CheckTutorialLevels(Judge& judge) {
    // The filter leaves out levels without a tutorial, so each rule below may call TutorialOf,
    // which needs a step to start from.
    CheckRows<Level>(
        judge, [](const Level& l) { return l.guideStep != 0; },
        {
            {kLesson, "guideStep must rise with the level",
             [](const Level& l) {
                 // Compares with every lower level, not only the one before, and an equal step
                 // counts as a fault too. A level with guideStep 20 needs all lower levels to stay
                 // below 20; those without a tutorial have 0 and never stand in the way.
                 return Rows<Level>(
                            [&](const Level& other) { return other.level < l.level && other.guideStep >= l.guideStep; })
                     .empty();
             }},
            // Its steps would follow each other for ever, and the level would never be played.
            {BreaksPlay, "the tutorial leads round in a circle",
             [](const Level& l) {
                 // The chain is walked only to see whether it throws, and its rows are dropped.
                 // Nothing but length_error is caught, so any other exception goes on to the
                 // caller.
                 try {
                     TutorialOf(l);
                 } catch (const std::length_error&) {
                     return false;
                 }
                 return true;
             }},
            {CheckAlone("a lesson that records no step is only given again at the level's next start"),
             "the tutorial must end, and record a step, or it repeats for ever",
             [](const Level& l) { return Any(TutorialOf(l), [](const Step* step) { return step->recordStep != 0; }); }},
            {kLesson, "the tutorial's foodArr holds up to 3 dishes of foodLib",
             [](const Level& l) {
                 // The limit of three holds for each step by itself, not for the tutorial as a
                 // whole, and a step without dishes passes.
                 return All(TutorialOf(l), [&](const Step* step) {
                     const std::vector<int> dishes = Numbers(step->foodArr);
                     return dishes.size() <= 3 && All(dishes, [&](int dish) { return Has(l.foodLib, dish); });
                 });
             }},
            {kLesson, "a tutorial with enterGame needs npcCnt 0, NpcAddSpeed 0 and an initWait within waveTime",
             [](const Level& l) {
                 // Only the first step's enterGame counts. Where it is not set, the other three
                 // conditions are not asked for.
                 return !TutorialOf(l).front()->enterGame ||
                        (l.npcCnt == 0 && !l.NpcAddSpeed && l.initWait <= l.waveTime);
             }},
            {kLesson, "the tutorial points at a station that this level does not have", StaysInItsKitchen},
            {kLesson,
             "level 10 burns food on 10003: its tutorial needs foodStick, a step of guideType 4, no 10003 in stuffArr "
             "and "
             "no lostCondition 1 or 2",
             TeachesBurning},
        });
}

// Stories

bool IsFirstLine(const Line& line) {
    // No column marks the start of a story: a line is the first when no other row leads to it.
    return RowsWith(&Line::nextStoryId, line.storyId).empty();
}

std::vector<const Line*> StoryFrom(const Line& first) {
    return Chain(first, &Line::storyId, &Line::nextStoryId);
}

bool NamesEachNewSpeaker(const Line& first) {
    const Line* previous = nullptr;
    return All(StoryFrom(first), [&](const Line* line) {
        // On the first line previous is null, so the side counts as new and an icon is required.
        // With sides 1, 1, 2 the first and third lines need an iconName, and the second may leave
        // it out.
        const bool sameSide = previous && previous->IconPos == line->IconPos;
        // Moved on after the comparison and before the return. The lambda carries this state from
        // line to line, so it depends on being called in the order of the story.
        previous = line;
        return sameSide || !line->iconName.empty();
    });
}

void CheckStories(Judge& judge) {
    // Comparing record with the end of the chain judges both ways: a last line that does not
    // record fails, and so does an earlier line that does. The upper limit of openCondition falls
    // to 0 after the first line, so a 2 fits at the start of a story and fails in its middle.
    CheckRows<Line>(
        judge, {
                   {kLesson, "another row has this storyId",
                    [](const Line& l) { return &RowWith(&Line::storyId, l.storyId) == &l; }},
                   {kLesson, "nextStoryId must be a later line",
                    [](const Line& l) { return l.nextStoryId == 0 || l.nextStoryId > l.storyId; }},
                   {kLesson, "a story's last line records, and no other",
                    [](const Line& l) { return l.record == (l.nextStoryId == 0); }},
                   {kLesson, "only a recording line has a recordId",
                    [](const Line& l) { return l.record || l.recordId == 0; }},
                   {kLesson, "openCondition is 1 to 3 on a first line, and else 0",
                    [](const Line& l) { return Within(l.openCondition, 0, IsFirstLine(l) ? 3 : 0); }},
                   {kLesson, "openNum must be a chapter",
                    [](const Line& l) {
                        // openNum is a chapter only for openCondition 1 and 3. For 2 it is a
                        // level, which the next rule looks up.
                        return !OneOf(l.openCondition, {1, 3}) || !RowsWith(&UDataChapter::chapter, l.openNum).empty();
                    }},
                   {kLesson, "the album starts this story, so level openNum must deal a card",
                    [](const Line& l) {
                        // A level that no row has fails as well, because there is then no row that
                        // could deal a card.
                        return l.openCondition != 2 || Any(RowsWith(&Level::level, l.openNum),
                                                           [](const Level* level) { return level->cardNum > 0; });
                    }},
               });
    CheckRows<Line>(judge, IsFirstLine,
                    {
                        {kLesson, "the story's last line needs this line's storyId as its recordId",
                         [](const Line& l) { return StoryFrom(l).back()->recordId == l.storyId; }},
                        {kLesson, "the story needs an iconName on its first line and wherever the side changes",
                         NamesEachNewSpeaker},
                    });
    CheckRows<Level>(judge, [](const Level& l) { return l.storyId != 0; },
                     {
                         {kLesson, "storyId must be a first line without an openCondition",
                          [](const Level& l) {
                              const Line& line = RowWith(&Line::storyId, l.storyId);
                              return IsFirstLine(line) && line.openCondition == 0;
                          }},
                         {kLesson, "the stories must stand in the order of their levels",
                          [](const Level& l) {
                              const auto place = [](const Level& level) {
                                  // What counts is where the story's row stands, not how large its
                                  // storyId is.
                                  return Position(RowWith(&Line::storyId, level.storyId));
                              };
                              return Rows<Level>([&](const Level& other) {
                                         // Equal places count as out of order, so two different
                                         // levels cannot share one story.
                                         return other.storyId != 0 && other.level < l.level && place(other) >= place(l);
                                     })
                                  .empty();
                          }},
                     });
    CheckTable<Line>(judge, kLesson, "story 1 comes first, opens chapter 1 and hands over by guideId", [] {
        // at throws when the table has no rows, where the index operator would be undefined.
        const Line& first = *Rows<Line>().at(0);
        return first.storyId == 1 && first.openCondition == 1 && first.openNum == 1 &&
               StoryFrom(first).back()->guideId != 0;
    });
    CheckTable<Line>(judge, kLesson, "story 990, for the endless level, comes last and has no openCondition", [] {
        // The list holds only first lines, so its last entry is the start of the last story rather
        // than the last line of the table. It is tested for being empty before back is used.
        const auto stories = Rows<Line>(IsFirstLine);
        return !stories.empty() && stories.back()->storyId == kEndlessStory && stories.back()->openCondition == 0;
    });
}

}  // namespace

// The passes share nothing but the judge, and none hands a result to the next, so a new group of
// rules can be added here without regard to the others.
void CheckGuidance(Judge& judge) {
    CheckSteps(judge);
    CheckPaths(judge);
    CheckCaptions(judge);
    CheckTutorialLevels(judge);
    CheckStories(judge);
}

}  // namespace rules
