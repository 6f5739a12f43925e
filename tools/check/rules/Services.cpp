// The boot scene and the settings of the offline services.

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/rules/GiftCodes.h"
#include "engine/io/Resources.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;

constexpr const char* kServices[] = {"USDKManager",   "USDKLinker",  "ServerDataManager", "SDKSupport",
                                     "UUILogCollect", "PushControl", "OfflineServices",   "UPanelManager"};
constexpr int kUnitsPerPool = 3;
/// The account's parameters that the game reads as switches.
constexpr const char* kSwitches[] = {"GeneralControl", "iscode", "RandomControl", "logCollect", "channelIcon"};

struct BootRule {
    const char* component;
    const char* message;
    bool (*holds)(const Json& fields);
};

bool ListsPushedPacks(const Json& fields) {
    return All(Pieces(fields["showGiftsbox"].AsString(), ";"), [](const std::string& entry) {
        const std::vector<int> numbers = Numbers(entry, "_");
        return numbers.size() == 4 && Within(numbers[0], 1, 3) && Within(numbers[1], 1, 2) && numbers[3] >= 1;
    });
}

const BootRule kBootRules[] = {
    {"UPanelManager", "needs a tipsPrefab", [](const Json& f) { return f["tipsPrefab"].IsString(); }},
    {"UPanelManager", "keep UseDefaultBackKey and AutoCanvasOrder on, and useOnCloseEvent off",
     [](const Json& f) {
         return f["UseDefaultBackKey"].AsBool(true) && f["AutoCanvasOrder"].AsBool(true) &&
                !f["useOnCloseEvent"].AsBool();
     }},
    {"USDKManager", "scriptDefineSymbol stays empty",
     [](const Json& f) { return f["scriptDefineSymbol"].AsString().empty(); }},
    {"USDKLinker", "needs an appId above 0, and isQJGame and hasInited off",
     [](const Json& f) { return f["appId"].AsInt() > 0 && !f["isQJGame"].AsBool() && !f["hasInited"].AsBool(); }},
    {"ServerDataManager", "showGiftsbox entries are pack (1 to 3)_position (1 or 2)_percent_count", ListsPushedPacks},
};

void CheckBootScene(Report& report) {
    const Element scene = Element::Load("Scenes/0");
    std::vector<std::string> created;
    scene.Walk([&](const Element& node) {
        for (const engine::Blueprint::Part& part : node.Components()) created.push_back(part.key);
        for (const BootRule& rule : kBootRules) {
            if (node.Has(rule.component))
                report.Expect(Holds([&] { return rule.holds(node.Fields(rule.component)); }), node.Where(),
                              rule.message);
        }
    });
    for (const char* service : kServices)
        report.Expect(Has(created, service), scene.Where(), Format("needs a {0}", service));
    report.Expect(std::ranges::find(created, "USDKManager") <= std::ranges::find(created, "USDKLinker"), scene.Where(),
                  "USDKManager comes before USDKLinker");

    Require(report, scene, "UIScene/Canvas/_TipRoot");
    for (const char* screens : {"UIScene/Canvas/_NormalRoot/*", "UIScene/Canvas/_PopupRoot/*"}) {
        for (const Element& screen : Require(report, scene, screens))
            report.ExpectExists(Kind::Template, "UIPrefabs/" + screen.Name(), screen.Where());
    }
}

/// Reports a file that is no JSON object, and a key that it writes twice in one object.
Json ReadSettings(Report& report, const std::string& path) {
    const std::string text = engine::Resources::ReadText(path, "json").value_or("");
    std::vector<std::string> repeated;
    Json settings = Json::Parse(text, nullptr, &repeated).value_or(Json());
    report.Expect(settings.IsObject(), path + ".json", "must be a JSON object");
    for (const std::string& key : repeated) {
        report.Add(path + ".json", Format("\"{0}\" is written twice, and only the later value counts", key));
    }
    return settings;
}

/// The gift codes that can never be typed, or that a later one of the same name replaces. Those that would give the
/// wrong thing, and a file that does not load, stop the start (`CheckGiftCodes`); these only leave a code unused.
void CheckGiftCodeNames(Report& report) {
    std::vector<std::string> repeated;
    const Json codes = GiftCodes::Read(nullptr, &repeated).value_or(Json());
    const std::string file = std::string(GiftCodes::FILE) + ".json";
    for (const std::string& code : repeated)
        report.Add(file, Format("\"{0}\" is written twice, and only the later value counts", code));
    for (const auto& [code, rewards] : codes.Members()) {
        // An empty code stops the start.
        report.Expect(code == GiftCodes::Typed(code) || GiftCodes::Typed(code).empty(), file + ", code " + code,
                      "can never be redeemed: write a code in capitals, without spaces around it");
    }
}

void CheckAccount(Report& report) {
    CheckGiftCodeNames(report);
    const Json account = ReadSettings(report, "Offline/Account");
    const std::string where = "Offline/Account.json";
    report.Expect(!account["channelId"].AsString().empty(), where, "needs a channelId");
    const Json& parameters = account["parameters"];
    if (!report.Expect(parameters.IsObject(), where,
                       "needs the object \"parameters\", or the gift codes and packs are off"))
        return;
    for (const auto& [name, value] : parameters.Members()) {
        report.Expect(!value.IsBool() && !value.IsNull() && value != Json(""), where,
                      name + ": a switch is a number, and an empty text or null is left out");
    }
    // Read as whole numbers, and anything else, null too, as off.
    for (const char* name : kSwitches) {
        const Json& value = parameters[name];
        report.Expect(!parameters.Has(name) || OneOf(engine::ParseInt(value.ToString()).value_or(-1), {0, 1}), where,
                      Format("{0}: a switch is 0 or 1", name));
    }
    report.Expect(parameters.Has("iscode"), where, "iscode: needs 0 or 1, or the gift-code button hides");
}

void CheckAds(Report& report) {
    const Json config = ReadSettings(report, "Offline/AdConfig");
    const std::string file = "Offline/AdConfig.json";
    for (const Json& site : config["coverParam"].Items()) {
        report.Expect(Within(site["site"].AsInt(), 1, 4), file, "an interstitial's site is 1 to 4");
    }
    report.Expect(Any(config["data"].Items(), [](const Json& pool) { return pool["pool_type"] == Json(1); }), file,
                  "without pool 1 every video button is hidden");
    std::vector<std::string> unitIds;
    for (const Json& pool : config["data"].Items()) {
        const std::string where = Format("{0}, pool {1}", file, pool["pool_type"].Dump());
        report.Expect(pool["ad_detail"].Items().size() >= kUnitsPerPool, where,
                      "needs three units, or the loader polls for ever");
        for (const Json& unit : pool["ad_detail"].Items()) {
            const std::vector<std::string> fields = engine::Split(unit.AsString(), '|');
            if (!report.Expect(fields.size() == 7 && engine::ParseInt(fields[5]) > 0, where,
                               unit.Dump() + " is not platform|app|key|unit|type|limit above 0|ECPM"))
                continue;
            report.Expect(!Has(unitIds, fields[3]), where, Format("the unit id \"{0}\" is taken", fields[3]));
            unitIds.push_back(fields[3]);
        }
    }
}

}  // namespace

void CheckServices(Report& report) {
    CheckBootScene(report);
    CheckAccount(report);
    CheckAds(report);
}

}  // namespace check
