// The tutorial, the soft guide and the stories. docs/guidance.md explains them.

#include <map>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataGuide.h"
#include "data/records/UDataOptionalGuide.h"
#include "data/records/UDataStory.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"

namespace check {
namespace {

using engine::Format;
using Level = UDataLevel;
using Line = UDataStory;
using Step = UDataGuide;

constexpr int kDoubleGoldStep = 60;
constexpr int kEndlessStory = 990;
constexpr int kBurnLessonLevel = 10, kBurnLessonCooker = 10003;
/// The language that the tables are written in.
constexpr const char* kTablesLanguage = "en";
constexpr const char* kTriggerScreens[] = {"LevelInfoUI", "LevelUp", "ChapterUI", "RoleUI", "MenuUI", "CollectUI"};

// Paths

/// A node under which the code builds templates. In `pattern`, {0} is the name that the path gives the new child.
struct Mount {
    const char* screen;
    /// The screen's field that holds the node, or else the node's path.
    const char* node;
    const char* pattern;
};

constexpr Mount kMounts[] = {
    {"GameUI", "LevelParent", "UIPrefabs/GameLevel/{0}"},
    {"MenuUI", "mapParent", "UIPrefabs/Map/{0}"},
    {"LevelInfoUI", "itemParent", "UIPrefabs/LevelInfo/{0}"},
    {"LevelUp", "itemParentTran", "UIPrefabs/LevelUpIcon/StuffIcon"},
};

/// The node that a path from the normal screen root reaches in the running game.
Element Follow(const std::string& path) {
    const std::vector<std::string> names = engine::Split(path, '/');
    const Element screen = Element::Load("UIPrefabs/" + names.front());
    const auto mount = std::ranges::find_if(kMounts, [&](const Mount& entry) { return names.front() == entry.screen; });
    Element holder;
    if (mount != std::end(kMounts)) {
        const engine::Json& field = screen.Fields(mount->screen)[mount->node];
        holder = screen.Search(field.IsString() ? field.AsString() : mount->node);
    }
    Element at = screen;
    for (size_t i = 1; i < names.size(); ++i) {
        const bool isBuilt = holder && at.Where() == holder.Where();
        at = isBuilt ? Element::Load(Format(mount->pattern, names[i])) : at.Find(names[i]);
    }
    return at;
}

bool Leads(const std::string& path) {
    return path.empty() || Follow(path);
}

bool IsPosition(const std::string& text) {
    return text.empty() || Numbers(text).size() == 3;
}

bool NamesOneSeat(const std::string& path) {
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
    std::vector<const T*> chain = {&first};
    while (chain.back()->*next != 0) {
        const T* row = &RowWith(number, chain.back()->*next);
        if (Has(chain, row)) throw std::length_error("circle");
        chain.push_back(row);
    }
    return chain;
}

std::vector<const Step*> TutorialOf(const Level& level) {
    return Chain(RowWith(&Step::step, level.guideStep), &Step::step, &Step::nextStep);
}

bool IsRecorded(int step) {
    return Any(RowsWith(&Step::step, step), [](const Step* row) { return row->recordStep != 0; });
}

bool TapsAButton(const Step& step) {
    const Element lifted = Follow(step.selectTran);
    return step.guideType < 2 || !lifted || lifted.Find(step.clickBtn.empty() ? "." : step.clickBtn).Has("Button");
}

bool FillsSlots(const Step& step) {
    return All(UDataBase::ListEntries(step.stuffArr, "|"), [](const std::string& entry) {
        const std::vector<int> numbers = Numbers(entry);
        const UDataStuff* station = UDataManager::GetValueById<UDataStuff>(numbers.at(0));
        return station && numbers.size() == 3 && Within(numbers[1], 1, station->countMax) &&
               Within(numbers[2], 0, std::max(0, static_cast<int>(DishesOf(*station).size()) - 1));
    });
}

bool HasFittingLevelCondition(const Step& step) {
    if (step.levelCondition.size() == 1) {
        return !RowsWith(&UDataOptionalGuide::step, engine::ToInt(step.levelCondition)).empty();
    }
    return step.levelCondition.empty() || (step.guideUI != "MenuUI" && step.guideUI != "CollectUI") ||
           Numbers(step.levelCondition).size() == 2;
}

void CheckSteps(Report& report) {
    CheckRows<Step>(
        report,
        {
            {"another row has this step", [](const Step& s) { return &RowWith(&Step::step, s.step) == &s; }},
            {"nextStep must be a later step", [](const Step& s) { return s.nextStep == 0 || s.nextStep > s.step; }},
            {"a step recorded at the win ends its chain",
             [](const Step& s) { return s.recordStep != 2 || s.nextStep == 0; }},
            {"selectTran leads to no node", [](const Step& s) { return Leads(s.selectTran); }},
            {"targetPath leads to no node", [](const Step& s) { return Leads(s.targetPath); }},
            {"selectTran and clickBtn lead to no button", TapsAButton},
            {"a lifted element with a Canvas of its own stays under the overlay",
             [](const Step& s) { return !Follow(s.selectTran).Has("Canvas") && !Follow(s.targetPath).Has("Canvas"); }},
            {"seats are drawn at random, so no path may name one, its bubble or its coins",
             [](const Step& s) { return !NamesOneSeat(s.selectTran) && !NamesOneSeat(s.targetPath); }},
            {"a step with a text needs a selectTran",
             [](const Step& s) { return s.describe.empty() || !s.selectTran.empty(); }},
            {"a lifted element needs scaleVal 1",
             [](const Step& s) { return s.selectTran.empty() || s.scaleVal == 1; }},
            {"a position is three whole numbers joined by \";\"",
             [](const Step& s) {
                 return All(std::array{s.describPos, s.modelPos, s.fingerRotate, s.dragPos}, IsPosition);
             }},
            {"a silent or closeUI step needs openCOndition 1 and a nextStep",
             [](const Step& s) {
                 return (!s.closeUI && !s.selectTran.empty()) || (s.openCOndition == 1 && s.nextStep != 0);
             }},
            {"guideUI names a screen that starts no steps",
             [](const Step& s) { return s.guideUI.empty() || Has(kTriggerScreens, s.guideUI); }},
            {"uiCondition must be -1, 0 or a step that is recorded",
             [](const Step& s) { return s.guideUI.empty() || s.uiCondition <= 0 || IsRecorded(s.uiCondition); }},
            {"levelCondition must be \"chapter;level\" or a soft-guide step", HasFittingLevelCondition},
            {"stuffArr entries are station;slots;recipe, within that station's slots and dishes", FillsSlots},
            {"only a step that a level names is asked for its stuffArr",
             [](const Step& s) { return s.stuffArr.empty() || !RowsWith(&Level::guideStep, s.step).empty(); }},
        });
    CheckTable<Step>(report, "doubled gold needs a recorded step of 60 or more", [] {
        return Any(Rows<Step>(),
                   [](const Step* step) { return step->step >= kDoubleGoldStep && step->recordStep != 0; });
    });
    CheckRows<UDataOptionalGuide>(
        report, {
                    {"path leads to no node", [](const UDataOptionalGuide& s) { return bool(Follow(s.path)); }},
                    {"fingerPos is three whole numbers joined by \";\"",
                     [](const UDataOptionalGuide& s) { return IsPosition(s.fingerPos); }},
                    {"stuffType must be the station's category",
                     [](const UDataOptionalGuide& s) {
                         return Numbers(Row<UDataStuff>(s.stuffId).StuffType, "_").at(0) == s.stuffType;
                     }},
                });
}

// Captions

/// The language key of the caption on the button that a step lifts; empty when it lifts no button with words.
std::string CaptionKey(const Step& step) {
    const Element lifted = Follow(step.selectTran);
    if (!lifted || !lifted.Has("Button")) return {};
    std::string key;
    lifted.Walk([&](const Element& node) {
        if (key.empty() && node.Has("ULanguageItem")) key = node.Fields("ULanguageItem")["key"].AsString();
    });
    return key;
}

/// What a line sets in colour.
std::vector<std::string> Highlights(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t at = text.find("<color="); at != std::string::npos; at = text.find("<color=", at)) {
        const size_t start = text.find('>', at);
        const size_t end = start == std::string::npos ? start : text.find("</color>", start);
        if (end == std::string::npos) break;
        parts.push_back(text.substr(start + 1, end - start - 1));
        at = end;
    }
    return parts;
}

bool SameWords(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The steps' texts in a language, by row id.
std::map<int, std::string> StepTexts(const std::string& code) {
    std::map<int, std::string> texts;
    if (code == kTablesLanguage) {
        for (const Step* step : Rows<Step>()) texts[step->id] = step->describe;
        return texts;
    }
    const std::string path = UDataManager::TextsFile(Step::TableName, code);
    if (!engine::Resources::Exists(path, "json")) return texts;
    const engine::Json rows = ReadJson(path);
    for (const engine::Json& row : rows.Items()) texts[row["id"].AsInt()] = row["describe"].AsString();
    return texts;
}

/// A player is told what to tap in words, and finds the button by them: a step that lifts a button with a caption
/// sets that caption in colour, in every language.
void CheckCaptions(Report& report) {
    for (const std::string& code : engine::Resources::List("Language", "txt")) {
        const Language language = Language::Load(code);
        const std::map<int, std::string> texts = StepTexts(code);
        for (const Step* step : Rows<Step>()) {
            const std::string key = CaptionKey(*step);
            const Language::Entry* caption = key.empty() ? nullptr : language.Find(key);
            const auto text = texts.find(step->id);
            if (!caption || text == texts.end() || text->second.empty()) continue;
            const auto names = [&](const std::string& part) { return SameWords(part, caption->text); };
            report.Expect(Any(Highlights(text->second), names), Where(*step),
                          Format("lifts the button \"{0}\", so its {1} text must set that caption in colour",
                                 caption->text, code));
        }
    }
}

bool StaysInItsKitchen(const Level& level) {
    const std::string anyKitchen = "GameUI/LevelParent/";
    const auto isThere = [&](const std::string& path) {
        return !path.starts_with(anyKitchen) || Any(StationsOf(level), [&](const UDataStuff* station) {
            return path.starts_with(Format("{0}{1}/Stuff/{2}", anyKitchen, level.levelPrefab, station->id));
        });
    };
    return All(TutorialOf(level),
               [&](const Step* step) { return isThere(step->selectTran) && isThere(step->targetPath); });
}

bool TeachesBurning(const Level& level) {
    if (level.level != kBurnLessonLevel) return true;
    const Step& first = *TutorialOf(level).front();
    const auto isCooker = [](const UDataStuff* station) {
        return station->id == kBurnLessonCooker && station->failTime > 0;
    };
    return Any(StationsOf(level), isCooker) && first.foodStick &&
           !Has(Numbers(first.stuffArr, ";|"), kBurnLessonCooker) && !OneOf(level.lostCondition, {1, 2}) &&
           Any(TutorialOf(level), [](const Step* step) { return step->guideType == 4; });
}

void CheckTutorialLevels(Report& report) {
    CheckRows<Level>(
        report, [](const Level& l) { return l.guideStep != 0; },
        {
            {"guideStep must rise with the level",
             [](const Level& l) {
                 return Rows<Level>(
                            [&](const Level& other) { return other.level < l.level && other.guideStep >= l.guideStep; })
                     .empty();
             }},
            {"the tutorial must end, and record a step, or it repeats for ever",
             [](const Level& l) { return Any(TutorialOf(l), [](const Step* step) { return step->recordStep != 0; }); }},
            {"the tutorial's foodArr holds up to 3 dishes of foodLib",
             [](const Level& l) {
                 return All(TutorialOf(l), [&](const Step* step) {
                     const std::vector<int> dishes = Numbers(step->foodArr);
                     return dishes.size() <= 3 && All(dishes, [&](int dish) { return Has(l.foodLib, dish); });
                 });
             }},
            {"a tutorial with enterGame needs npcCnt 0, NpcAddSpeed 0 and an initWait within waveTime",
             [](const Level& l) {
                 return !TutorialOf(l).front()->enterGame ||
                        (l.npcCnt == 0 && !l.NpcAddSpeed && l.initWait <= l.waveTime);
             }},
            {"the tutorial points at a station that this level does not have", StaysInItsKitchen},
            {"level 10 burns food on 10003: its tutorial needs foodStick, a step of guideType 4, no 10003 in stuffArr "
             "and "
             "no lostCondition 1 or 2",
             TeachesBurning},
        });
}

// Stories

bool IsFirstLine(const Line& line) {
    return RowsWith(&Line::nextStoryId, line.storyId).empty();
}

std::vector<const Line*> StoryFrom(const Line& first) {
    return Chain(first, &Line::storyId, &Line::nextStoryId);
}

bool NamesEachNewSpeaker(const Line& first) {
    const Line* previous = nullptr;
    return All(StoryFrom(first), [&](const Line* line) {
        const bool sameSide = previous && previous->IconPos == line->IconPos;
        previous = line;
        return sameSide || !line->iconName.empty();
    });
}

void CheckStories(Report& report) {
    CheckRows<Line>(
        report,
        {
            {"another row has this storyId", [](const Line& l) { return &RowWith(&Line::storyId, l.storyId) == &l; }},
            {"nextStoryId must be a later line",
             [](const Line& l) { return l.nextStoryId == 0 || l.nextStoryId > l.storyId; }},
            {"a story's last line records, and no other",
             [](const Line& l) { return l.record == (l.nextStoryId == 0); }},
            {"only a recording line has a recordId", [](const Line& l) { return l.record || l.recordId == 0; }},
            {"openCondition is 1 to 3 on a first line, and else 0",
             [](const Line& l) { return Within(l.openCondition, 0, IsFirstLine(l) ? 3 : 0); }},
            {"openNum must be a chapter",
             [](const Line& l) {
                 return !OneOf(l.openCondition, {1, 3}) || !RowsWith(&UDataChapter::chapter, l.openNum).empty();
             }},
            {"the album starts this story, so level openNum must deal a card",
             [](const Line& l) {
                 return l.openCondition != 2 ||
                        Any(RowsWith(&Level::level, l.openNum), [](const Level* level) { return level->cardNum > 0; });
             }},
        });
    CheckRows<Line>(
        report, IsFirstLine,
        {
            {"the story's last line needs this line's storyId as its recordId",
             [](const Line& l) { return StoryFrom(l).back()->recordId == l.storyId; }},
            {"the story needs an iconName on its first line and wherever the side changes", NamesEachNewSpeaker},
        });
    CheckRows<Level>(report, [](const Level& l) { return l.storyId != 0; },
                     {
                         {"storyId must be a first line without an openCondition",
                          [](const Level& l) {
                              const Line& line = RowWith(&Line::storyId, l.storyId);
                              return IsFirstLine(line) && line.openCondition == 0;
                          }},
                         {"the stories must stand in the order of their levels",
                          [](const Level& l) {
                              const auto place = [](const Level& level) {
                                  return Position(RowWith(&Line::storyId, level.storyId));
                              };
                              return Rows<Level>([&](const Level& other) {
                                         return other.storyId != 0 && other.level < l.level && place(other) >= place(l);
                                     })
                                  .empty();
                          }},
                     });
    CheckTable<Line>(report, "story 1 comes first, opens chapter 1 and hands over by guideId", [] {
        const Line& first = *Rows<Line>().at(0);
        return first.storyId == 1 && first.openCondition == 1 && first.openNum == 1 &&
               StoryFrom(first).back()->guideId != 0;
    });
    CheckTable<Line>(report, "story 990, for the endless level, comes last and has no openCondition", [] {
        const auto stories = Rows<Line>(IsFirstLine);
        return !stories.empty() && stories.back()->storyId == kEndlessStory && stories.back()->openCondition == 0;
    });
}

}  // namespace

void CheckGuidance(Report& report) {
    CheckSteps(report);
    CheckCaptions(report);
    CheckTutorialLevels(report);
    CheckStories(report);
}

}  // namespace check
