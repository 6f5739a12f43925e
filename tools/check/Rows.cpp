#include "check/Rows.h"

#include "engine/io/Resources.h"

namespace check {

std::string TableFile(const std::string& table) {
    return UDataBase::TableFile(table);
}

std::string RowPlace(const std::string& table, int id) {
    return UDataBase::RowPlace(table, id);
}

bool Holds(const std::function<bool()>& holds) {
    try {
        return holds();
    } catch (const BrokenReference&) {
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

std::vector<std::string> TableNames() {
    std::vector<std::string> names = engine::Resources::List("CFG", "json");
    std::erase_if(names, [](const std::string& name) { return !UDataBase::FindClass(name); });
    return names;
}

int IdOf(const engine::Json& row) {
    return engine::ParseInt(row["id"].ToString()).value_or(0);
}

engine::Json ReadJson(const std::string& path) {
    return engine::Json::Parse(engine::Resources::ReadText(path, "json").value_or("")).value_or(engine::Json());
}

std::vector<std::string> Pieces(const std::string& text, std::string_view separators) {
    std::string lines = text;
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

bool IsNormal(const UDataLevel& level) {
    return level.level < DataManagerLevel::LEVEL_IDS[1];
}

bool IsEndless(const UDataLevel& level) {
    return !IsNormal(level) && level.level < DataManagerLevel::LEVEL_IDS[2];
}

bool IsPlayable(const UDataChapter& chapter) {
    return chapter.chapterOpen;
}

std::vector<const UDataLevel*> LevelsOf(int chapter) {
    return Rows<UDataLevel>([=](const UDataLevel& level) { return level.chapter == chapter && !IsEndless(level); });
}

bool IsBase(const UDataStuff& station) {
    return !DishesOf(station).empty();
}

bool IsTimed(const UDataStuff& station) {
    return !station.makeTime.empty() && station.makeTime != "0";
}

std::vector<const UDataFood*> DishesOf(const UDataStuff& base) {
    return Rows<UDataFood>([&](const UDataFood& dish) { return dish.stuff.front() == base.id; });
}

std::vector<const UDataStuff*> FeedersOf(const UDataStuff& station) {
    return RowsWith(&UDataStuff::nextStuff, station.id);
}

std::vector<const UDataStuff*> StationsOf(const UDataLevel& level) {
    std::vector<const UDataStuff*> stations;
    const auto add = [&](const UDataStuff* station) {
        if (station && !Has(stations, station)) stations.push_back(station);
    };
    for (const int dishId : level.foodLib) {
        const UDataFood* dish = UDataManager::GetValueById<UDataFood>(dishId);
        if (!dish) continue;
        for (const int id : dish->stuff) add(UDataManager::GetValueById<UDataStuff>(id));
    }
    for (size_t i = 0; i < stations.size(); ++i) std::ranges::for_each(FeedersOf(*stations[i]), add);
    return stations;
}

}  // namespace check
