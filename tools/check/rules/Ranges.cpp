// The plausible range of every number in the tables that the game reads. A number outside it still reads as a number,
// but breaks play: an award that takes coins away, a cost that gives stamina back, a bar that reads "0/0". The rules
// of the other topics relate columns to each other; a bound that holds on its own belongs here.

#include <charconv>

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/pay/UPaymentConfigManager.h"

namespace check {
namespace {

/// Which numbers of a cell a range holds for. A list reads "a;b;c", a list of pairs "a_b;c_d".
enum class Part { Every, FirstOfPairs, SecondOfPairs };

struct Range {
    const char* table;
    /// In a table of settings, the setting's key; a key that ends in "*" stands for every key that starts so.
    const char* column;
    double lowest, highest;
    Part part = Part::Every;
};

constexpr double kScreen = 1280;  ///< A position anywhere on the canvas, or just beside it.

// Times are in seconds, and bounded to keep a level, a lesson or a story moving.
constexpr Range kRanges[] = {
    {"UDataLevel", "level", 1, 999},
    {"UDataLevel", "chapter", 1, 901},
    {"UDataLevel", "sameFoodNum", 0, 20},
    {"UDataLevel", "foodScreenNum", 1, 20, Part::SecondOfPairs},
    {"UDataLevel", "countLib", 0, 50, Part::SecondOfPairs},
    {"UDataLevel", "waveTime", 0, 60},
    {"UDataLevel", "interValTime", 0, 60},
    {"UDataLevel", "levelType", 1, 2},
    {"UDataLevel", "NPCCount", 0, 100},
    {"UDataLevel", "LevelTime", 0, 600},
    {"UDataLevel", "winCondition", 1, 3},
    {"UDataLevel", "lostCondition", 0, 4},
    {"UDataLevel", "levelTarget", 1, 100000},
    {"UDataLevel", "goldAward", 0, 100000},
    {"UDataLevel", "guideStep", 0, 999},
    {"UDataLevel", "storyId", 0, 999},
    {"UDataLevel", "initWait", 0, 60},
    {"UDataLevel", "npcCnt", 0, 100},
    {"UDataLevel", "powerCost", 0, 30},
    {"UDataLevel", "cardNum", 0, 100},

    {"UDataChapter", "chapter", 1, 99},
    {"UDataChapter", "starOpen", 0, 2400},
    {"UDataChapter", "levelOpen", 0, 800},
    {"UDataChapter", "starAward", 1, 2400, Part::FirstOfPairs},
    {"UDataChapter", "starAward", 1, 10000, Part::SecondOfPairs},
    {"UDataChapter", "nextChapterAward", 1, 100000, Part::SecondOfPairs},

    {"UDataEndLessLevel", "chapter", 1, 99},
    {"UDataEndLessLevel", "openCondition", 1, 800},
    {"UDataEndLessLevel", "chanllengeCnt", 0, 10},
    {"UDataEndLessLevel", "minTime", 1, 300},
    {"UDataEndLessLevel", "reduceTime", 0, 60},
    {"UDataEndLessLevel", "startReduce", 0, 1000},
    {"UDataEndLessLevel", "invertCnt", 1, 1000},
    {"UDataEndLessLevel", "startProp", 0, 100, Part::SecondOfPairs},
    {"UDataEndLessLevel", "finialProp", 0, 100, Part::SecondOfPairs},
    {"UDataEndLessLevel", "propVal", 0, 100},
    {"UDataEndLessLevel", "invertProp", 1, 1000},

    {"UDataActivityLevel", "openLevel", 1, 800},
    {"UDataActivityLevel", "itemTotal", 1, 10000},
    {"UDataActivityLevel", "levelGap", 1, 20},
    {"UDataActivityLevel", "boxAward_*", 1, 100000, Part::SecondOfPairs},

    {"UDataStage", "itemType", 1, 5},
    {"UDataStage", "itemEffect", 0, 300},
    {"UDataStage", "watchVideo", 0, 20},

    {"UDataFood", "complex", 1, 10},
    {"UDataFood", "foodScale", 0.1, 2},

    {"UDataStuff", "chapter", 1, 901},
    {"UDataStuff", "StuffType", 1, 20, Part::FirstOfPairs},
    {"UDataStuff", "addNum", 0, 10},
    {"UDataStuff", "priority", 0, 100},
    {"UDataStuff", "levelMax", 1, 10},
    {"UDataStuff", "countMax", 1, 20},
    {"UDataStuff", "modelType", 1, 8},
    {"UDataStuff", "makeTime", 0, 60},
    {"UDataStuff", "failTime", 0, 60},
    {"UDataStuff", "goldNum", 0, 10000},
    {"UDataStuff", "openLevel", 0, 800},

    {"UDataNPC", "waitTime", 0, 300},
    {"UDataNPC", "angerTime", 0, 300},

    {"UDataRole", "videoTime", 0, 20},
    {"UDataSkill", "maxLevel", 1, 20},
    {"UDataSkill", "effectVal", 0, 60},
    {"UDataSkill", "levelOpen", 0, 800},
    {"UDataSkill", "levelExp", 1, 100000},
    {"UDataSkill", "initTime", 0, 10},
    {"UDataSkill", "skillType", 1, 4},
    {"UDataShop", "goodsNum", 1, 100000},
    {"UDataCollect", "chapter", 1, 99},
    {"UDataCollect", "group", 1, 10},

    {"UDataGuide", "step", 1, 999},
    {"UDataGuide", "describPos", -kScreen, kScreen},
    {"UDataGuide", "modelPos", -kScreen, kScreen},
    {"UDataGuide", "recordStep", 0, 2},
    {"UDataGuide", "guideType", 0, 4},
    {"UDataGuide", "nextStep", 0, 999},
    {"UDataGuide", "fingerRotate", -kScreen, kScreen},
    {"UDataGuide", "dragPos", -kScreen, kScreen},
    {"UDataGuide", "flyTime", 0, 5},
    {"UDataGuide", "scaleVal", 0.1, 5},
    {"UDataGuide", "openCOndition", 0, 1},
    {"UDataGuide", "uiCondition", -1, 999},
    {"UDataGuide", "waitTime", 0, 10},
    {"UDataOptionalGuide", "step", 1, 9},
    {"UDataOptionalGuide", "stuffType", 1, 20},
    {"UDataOptionalGuide", "fingerPos", -kScreen, kScreen},
    {"UDataStory", "storyId", 1, 999},
    {"UDataStory", "recordId", 0, 999},
    {"UDataStory", "waitTime", 1, 60},
    {"UDataStory", "nextStoryId", 0, 999},
    {"UDataStory", "openCondition", 0, 3},
    {"UDataStory", "openNum", 0, 800},
    {"UDataStory", "guideId", 0, 999},
    {"UDataStory", "alpha", 0, 1},
    {"UDataStory", "guideWaitTime", 0, 10},

    {"UDataSoundGroup", "count", 1, 32},
    {"UDataSoundProp", "priority", 0, 100},
    {"UDataSoundProp", "volume", 0.01, 1},
    {"UDataSoundProp", "minDistance", 0, 10000},
    {"UDataSoundProp", "maxDistance", 0, 10000},

    {"UDatapayConfig", "kind", 0, 2},
    {"UDatapayConfig", "count", 1, 100},
    {"UDatapayConfig", "coins", 0, 1000000},
    {"UDatapayConfig", "diamonds", 0, 100000},
    {"UDatapayConfig", "materials", 1, 10000, Part::SecondOfPairs},
};

/// The tables of settings, whose rows are a key and a value.
struct Settings {
    const char* table;
    const char* key;
    const char* value;
};

constexpr Settings kSettings[] = {{"UDataActivityLevel", "activityKey", "activityValue"}};

const Settings* SettingsOf(std::string_view table) {
    for (const Settings& settings : kSettings) {
        if (table == settings.table) return &settings;
    }
    return nullptr;
}

bool Names(std::string_view pattern, std::string_view key) {
    return pattern.ends_with('*') ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern;
}

/// The pieces of a cell that the range holds for. Pieces that are no number are left to the rules of the cell's form.
std::vector<std::string> Pieces(const std::string& text, Part part) {
    if (part == Part::Every) return check::Pieces(text, ";_,|");
    std::vector<std::string> pieces;
    for (const std::string& entry : check::Pieces(text, ";")) {
        const std::vector<std::string> pair = check::Pieces(entry, "_");
        const size_t at = part == Part::FirstOfPairs ? 0 : 1;
        if (pair.size() == 2) pieces.push_back(pair[at]);
    }
    return pieces;
}

std::optional<double> Number(const std::string& piece) {
    double number = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// A cell that a range holds for: where it is, and its text.
using Cell = std::pair<std::string, std::string>;

/// The price records, "kind_count_coins_diamonds_materials_...", whose first five fields the ranges name. The
/// materials, "id*count#id*count", read as pairs.
std::vector<Cell> PriceCells(const Range& range) {
    constexpr const char* kFields[] = {"kind", "count", "coins", "diamonds", "materials"};
    const auto field =
        std::ranges::find_if(kFields, [&](const char* name) { return name == std::string_view(range.column); });
    if (field == std::end(kFields)) throw std::logic_error(std::string("a price record has no field ") + range.column);
    std::vector<Cell> cells;
    const engine::Json table = ReadJson(std::string("CFG/") + range.table);
    for (const engine::Json& item : table["items"].Items()) {
        const std::string where =
            engine::Format("{0}, item {1}, {2}", TableFile(range.table), item["itemId"].ToString(), range.column);
        for (const std::string& record : engine::Split(item["content"].AsString(), '|')) {
            const std::vector<std::string> fields = engine::Split(record, '_');
            const size_t at = field - std::begin(kFields);
            if (at >= fields.size()) continue;
            const std::string& text = fields[at];
            const bool isMaterials = std::string_view(range.column) == "materials";
            cells.emplace_back(where, isMaterials ? engine::Replace(engine::Replace(text, "#", ";"), "*", "_") : text);
        }
    }
    return cells;
}

std::vector<Cell> RowCells(const Range& range) {
    const auto record = UDataBase::FindClass(range.table);
    if (!record) throw std::logic_error(std::string("no table ") + range.table);
    const Settings* settings = SettingsOf(range.table);
    // A column that the record lacks is a mistake of the range table, not of the content.
    if (!settings && !record()->FindColumn(range.column))
        throw std::logic_error(std::string(range.table) + " has no column " + range.column);
    std::vector<Cell> cells;
    for (const UDataBase* row : UDataManager::Rows(range.table)) {
        if (IsPlaceholder(row->id)) continue;
        const auto cell = [&](const char* column) {
            const auto found = row->Values.find(column);
            return found == row->Values.end() ? std::string() : found->second;
        };
        if (!settings) {
            cells.emplace_back(row->Place(range.column), cell(range.column));
        } else if (Names(range.column, cell(settings->key))) {
            cells.emplace_back(row->Place(cell(settings->key)), cell(settings->value));
        }
    }
    return cells;
}

void CheckRange(Report& report, const Range& range) {
    const bool isPrices = range.table == std::string_view(UPaymentConfigManager::CFG_NAME);
    for (const auto& [where, text] : isPrices ? PriceCells(range) : RowCells(range)) {
        for (const std::string& piece : Pieces(text, range.part)) {
            const std::optional<double> number = Number(piece);
            if (!number) continue;
            report.Expect(*number >= range.lowest && *number <= range.highest, where,
                          engine::Format("{0} is not within {1} to {2}", piece, engine::ToText(range.lowest),
                                         engine::ToText(range.highest)));
        }
    }
}

}  // namespace

std::vector<std::string> RangeLines() {
    std::vector<std::string> lines;
    for (const Range& range : kRanges) {
        const char* part = range.part == Part::FirstOfPairs    ? ", first of each pair"
                           : range.part == Part::SecondOfPairs ? ", second of each pair"
                                                               : "";
        lines.push_back(engine::Format("| {0} | {1}{2} | {3} | {4} |", range.table, range.column, part,
                                       engine::ToText(range.lowest), engine::ToText(range.highest)));
    }
    return lines;
}

void CheckRanges(Report& report) {
    for (const Range& range : kRanges) CheckRange(report, range);
}

}  // namespace check
