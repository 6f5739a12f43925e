// The screens: how they open, and the nodes and settings that their code takes for granted. The settings that are
// held against the rows are the game's rules.

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/io/Resources.h"

namespace check {
namespace {

using engine::Json;

/// Hidden, these would keep the back key unless they give it up.
constexpr const char* kKeptScreens[] = {"ShopUI", "NoticeGuide", "OptionalGuideUI", "ACEggWindows",
                                        "LogUI",  "WinUI",       "LevelInfoUI",     "ChapterUI"};

/// Nodes that code finds by their path. Those that it gets from a field are checked when the template is built.
struct FixedNodes {
    const char* file;
    const char* under;
    std::vector<Need> needs;
};

const FixedNodes kFixedNodes[] = {
    {"UIPrefabs/GameUI",
     ".",
     {{"LevelParent", "", 0}, "3D/NpcParent", "3D/NPCGroup/NPC{4}/Start", "3D/NPCGroup/NPC{4}/End"}},
    {"UIPrefabs/GameUI",
     "NPCFoodGroup",
     {"FoodStuffParent", "NpcGoldParent/Favor{4}", {"NpcGoldParent/Gold{4}/CoinsAni", "CoinFly"}}},
    {"UIPrefabs/GameUI",
     "NPCFoodGroup/FoodGroup{4}",
     {{"dish", "", 3}, "dish/pos{3}", "Food{3}", {"Slider/*", "Image"}, {"bg/*", "Image"}}},
    {"UIPrefabs/LevelInfoUI", ".", {{".", "Popup"}}},
    {"UIPrefabs/LevelUpIcon/StuffIcon", ".", {{"StuffIcon", "StuffIcon"}}},
    {"UIPrefabs/SevenDayAwardUI", "Item{7}", {"Receive", "Image"}},
    {"UIPrefabs/CollectUI",
     ".",
     {{"CloseBtn", "Button"},
      {"LeftBtn", "Button"},
      {"RightBtn", "Button"},
      {"LeftPageTxt", "Text"},
      {"RightPageTxt", "Text"},
      {"ImgName", "Text"},
      {"ImgInfo", "Text"},
      {"TimeTxt", "Text"},
      {"BigBg", "Image"},
      "MaskObj",
      {"Stock/*/Img", "Image"}}},
    {"UIPrefabs/CollectUI",
     "Group",
     {{"ImageGrid", "", 6},
      {"ImageGrid/*/Image", "Image"},
      {"ImageGrid/*/Num", "Text"},
      {"ImageBar", "", 7},
      {"ImgName", "Text"},
      {"Dec{2}", "Image"},
      {"Glow", "Image"},
      "GlowEffect"}},
    {"UIPrefabs/FundUI",
     "Dialog",
     {{"TitleItem/Info", "Text"}, {"TitleItem/ADBtn", "Button"}, {"Scroll View", "ScrollView"}}},
    {"UIPrefabs/FundUI",
     "Dialog/Scroll View/ItemParent/*",
     {{"Star/Text", "Text"}, {"Award/Text", "Text"}, {"ADBtn", "Button"}, {"ADBtn/Text", "Text"}}},
    {"ConfirmUIItem/LoseNormal", ".", {{"Txt", "Text"}}},
};

/// A screen's template, with the fields of its component.
struct Screen {
    explicit Screen(const std::string& name) : root(Element::Load("UIPrefabs/" + name)), fields(root.Fields(name)) {}

    const Json& operator[](const char* field) const { return fields[field]; }
    /// The node that a field holds.
    Element Node(const char* field) const { return root.Search(fields[field].AsString()); }
    bool Sets(std::initializer_list<const char*> names) const {
        return All(names, [this](const char* field) { return fields.Has(field); });
    }

    Element root;
    const Json& fields;
};

struct ScreenRule {
    const char* screen;
    const char* message;
    bool (*holds)(const Screen&);
};

const ScreenRule kScreenRules[] = {
    {"LoadingUI", "nameList must hold \"LoadingUI\"",
     [](const Screen& s) { return Has(s["nameList"].Items(), Json("LoadingUI")); }},
    {"LoadingGameUI", "isTest, isCopyrightAPK, levelOpen and opneBirthLevel are for testing: leave them off",
     [](const Screen& s) {
         return !s["isTest"].AsBool() && !s["isCopyrightAPK"].AsBool() && !s["levelOpen"].AsInt() &&
                !s["opneBirthLevel"].AsInt();
     }},
    {"GameUI", "starParentTran needs exactly 3 children",
     [](const Screen& s) { return s.Node("starParentTran").Children().size() == 3; }},
    {"GameUI", "doubleDataArr needs 5 rows, each with the whole multiplier (1 or more) as percentAdd",
     [](const Screen& s) {
         const auto& rows = s["doubleDataArr"].Items();
         return rows.size() == 5 && All(rows, [](const Json& row) { return row["percentAdd"].AsFloat() >= 1; });
     }},
    {"GameUI", "the markers of lockObjList start hidden",
     [](const Screen& s) {
         bool hidden = true;
         ForEachText(s["lockObjList"], [&](const std::string& path) { hidden &= !s.root.Search(path).IsActive(); });
         return hidden;
     }},
    {"MenuUI", "waitTime and the collect... settings have no usable defaults",
     [](const Screen& s) {
         return s.Sets({"waitTime", "collectScaleFrom", "collectDuration", "collectDelay", "collectEase",
                        "collectBuildEffectDurtaion"});
     }},
    {"MenuUI", "watchVideoObj and packageObj start active",
     [](const Screen& s) { return s.Node("watchVideoObj").IsActive() && s.Node("packageObj").IsActive(); }},
    {"RoleUI", "watchVideoLvUp must stay 2, which the red dot counts on",
     [](const Screen& s) { return s["watchVideoLvUp"].AsInt(2) == 2; }},
    {"CollectUI", "stockIndDelay must be above 0", [](const Screen& s) { return s["stockIndDelay"].AsFloat() > 0; }},
    {"CollectUI", "\"MaskObj\" starts hidden", [](const Screen& s) { return !s.root.Find("MaskObj").IsActive(); }},
    {"NoticeGuide", "guideParent starts empty",
     [](const Screen& s) { return s.Node("guideParent").Children().empty(); }},
};

void CheckOpening(Report& report, const std::string& name) {
    const Element root = Element::Load("UIPrefabs/" + name);
    const Json& fields = root.Has(name) ? root.Fields(name) : root.Fields("UScreen");
    if (!root ||
        !report.Expect(!fields.IsNull(), root.Where(), "a screen's root needs the component of its name, or UScreen"))
        return;
    report.Expect(root.Setting("anchor") == Json("stretch"), root.Where(), "a screen's root is stretched");
    // The loader clears only the normal root, and tutorial paths start there. A story opens inside the level's
    // creation.
    const bool isPopup = fields["panelType"] == Json("弹窗界面");
    report.Expect(isPopup == (name == "StoryUI"), root.Where(), "StoryUI is a pop-up, and no other screen");
    report.Expect(!Has(kKeptScreens, name) || !fields["canReturn"].AsBool(true), root.Where(),
                  "a screen that is hidden but kept needs canReturn false");
}

/// Its label holds a language key, or else the wording itself.
void CheckQuitWarning(Report& report) {
    const Element label = Element::Load("ConfirmUIItem/LoseNormal").Find("Txt");
    if (!label) return;
    const std::string& text = label.Fields("Text")["text"].AsString();
    const Language::Entry* entry = Language::Reference().Find(text);
    report.Expect(Placeholders(entry ? entry->text : text).contains(0), label.Where(),
                  "needs a text with {0}, the stamina spent");
}

}  // namespace

void CheckScreens(Report& report) {
    for (const std::string& name : engine::Resources::List("UIPrefabs", "json")) CheckOpening(report, name);
    for (const FixedNodes& entry : kFixedNodes) {
        for (const Element& parent : Require(report, Element::Load(entry.file), entry.under)) {
            for (const Need& need : entry.needs) Require(report, parent, need);
        }
    }
    for (const ScreenRule& rule : kScreenRules) {
        const Screen screen(rule.screen);
        if (screen.root) report.Expect(rule.holds(screen), screen.root.Where(), rule.message);
    }
    RequireStates(report, Element::Load("UIPrefabs/WinUI"), {"WinUIani", "Lost"});
    CheckQuitWarning(report);
}

}  // namespace check
