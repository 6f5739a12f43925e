/*
 * Answers what the rules ask about the loaded rows: how a cell's text splits, whether a name or
 * award is known, which kind a level is, and which dishes and stations belong together. Nothing is
 * kept between calls; the row queries scan the tables anew and return pointers to the data
 * manager's own rows.
 */
#include "data/rules/Rows.h"

#include "data/records/UDataItem.h"
#include "engine/draw/Sprite.h"
#include "screens/awards/AwardText.h"

namespace rules {

std::string TableFile(const std::string& table) {
    return UDataBase::TableFile(table);
}

std::string RowPlace(const std::string& table, int id) {
    return UDataBase::RowPlace(table, id);
}

std::vector<std::string> Pieces(const std::string& text, std::string_view separators) {
    std::string lines = text;
    // Turns each separator into a newline so that one split serves them all: "a;b,,c" with ";,"
    // gives a, b and c. A newline already in the text separates too.
    std::ranges::replace_if(
        lines, [&](char letter) { return Has(separators, letter); }, '\n');
    return engine::SplitNonEmpty(lines, '\n');
}

std::vector<int> Numbers(const std::string& text, std::string_view separators) {
    return UDataBase::ParseList(text, separators);
}

std::vector<std::pair<int, int>> Pairs(const std::string& text) {
    return UDataBase::ParsePairs(text);
}

bool HasSprite(const std::string& name) {
    return static_cast<bool>(engine::Sprite::Named(name));
}

std::string NoSprite(const std::string& name) {
    return engine::Format("no sprite \"{0}\"", name);
}

std::optional<std::vector<int>> AwardCounts(const std::string& text) {
    // The lookup lets the parser test each id against the item table.
    const auto entries = AwardText::Parse(text, [](int id) { return UDataManager::GetValueById<UDataItem>(id); });
    if (!entries) return std::nullopt;
    std::vector<int> counts;
    for (const AwardText::Entry& entry : *entries) counts.push_back(entry.count);
    return counts;
}

bool IsAward(const std::string& text) {
    return AwardCounts(text).has_value();
}

bool IsNormal(const UDataLevel& level) {
    return level.level < DataManagerLevel::LEVEL_IDS[1];
}

bool IsEndless(const UDataLevel& level) {
    // The endless ids run from `LEVEL_IDS[1]` up to, but without, `LEVEL_IDS[2]`.
    return !IsNormal(level) && level.level < DataManagerLevel::LEVEL_IDS[2];
}

bool IsPlayable(const UDataChapter& chapter) {
    return chapter.chapterOpen;
}

std::vector<const UDataLevel*> LevelsOf(int chapter) {
    // Leaves out the endless levels rather than keeping the normal ones, so levels from
    // `LEVEL_IDS[2]` on stay in.
    return Rows<UDataLevel>([=](const UDataLevel& level) { return level.chapter == chapter && !IsEndless(level); });
}

bool IsBase(const UDataStuff& station) {
    return !DishesOf(station).empty();
}

bool IsTimed(const UDataStuff& station) {
    // Compares text, not a number: an empty cell and "0" both mean untimed.
    return !station.makeTime.empty() && station.makeTime != "0";
}

std::vector<const UDataFood*> DishesOf(const UDataStuff& base) {
    // The first station in a dish's list is its base; the others do not count here.
    return Rows<UDataFood>([&](const UDataFood& dish) { return dish.stuff.front() == base.id; });
}

std::vector<const UDataStuff*> FeedersOf(const UDataStuff& station) {
    return RowsWith(&UDataStuff::nextStuff, station.id);
}

std::vector<const UDataStuff*> StationsOf(const UDataLevel& level) {
    return StationsOf(level.foodLib);
}

std::vector<const UDataStuff*> StationsOf(const std::vector<int>& dishes) {
    std::vector<const UDataStuff*> stations;
    // Skips ids without a row and stations already listed, which also lets the walk below end when
    // stations feed each other in a ring.
    const auto add = [&](const UDataStuff* station) {
        if (station && !Has(stations, station)) stations.push_back(station);
    };
    for (const int dishId : dishes) {
        const UDataFood* dish = UDataManager::GetValueById<UDataFood>(dishId);
        if (!dish) continue;
        for (const int id : dish->stuff) add(UDataManager::GetValueById<UDataStuff>(id));
    }
    // The list grows while it is walked, so it goes by index and reads the size anew; iterators
    // would not survive a `push_back`. If C feeds B and B feeds A, starting from A gives A, B, C.
    for (size_t i = 0; i < stations.size(); ++i) std::ranges::for_each(FeedersOf(*stations[i]), add);
    return stations;
}

}  // namespace rules
