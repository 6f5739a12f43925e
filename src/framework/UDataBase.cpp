/*
 * Keeps the registry of record classes and gives a row its shared behaviour: its declared columns,
 * its text form in `Values`, and the reading of cells that hold lists or pairs. Classes enter the
 * registry during static initialisation, and lookups by name are answered from it. Building a
 * record fills `columns` through its member initialisers; once the members are set, `InitValues`
 * walks those columns to derive the lists and `Values`. The static cell readers throw plain
 * errors, which the member versions pass through `ReadCell` so that the message names file, row
 * and column.
 */
#include "framework/UDataBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Strings.h"

namespace {

struct RecordClass {
    UDataBase::Factory factory;
    std::vector<std::string_view> textColumns;
    bool needed;
};

// Filled before main by the record classes themselves and constant from then on.
std::map<std::string_view, RecordClass>& Classes() {
    // Built on first use, because classes register from static initialisers in other source files,
    // whose order against this one is not fixed.
    static std::map<std::string_view, RecordClass> classes;
    return classes;
}

}  // namespace

void UDataBase::AddClass(const char* className, Factory factory, std::vector<std::string_view> textColumns,
                         bool needed) {
    // `emplace` leaves an existing entry alone, so the first class registered under a name stays.
    // The map keeps only views of the names, which have to outlive it, as the literals from
    // `UDATA_TABLE` do.
    Classes().emplace(className, RecordClass{factory, std::move(textColumns), needed});
}

std::vector<std::string_view> UDataBase::TableNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, recordClass] : Classes()) names.push_back(name);
    return names;
}

UDataBase::Factory UDataBase::FindClass(std::string_view className) {
    const auto found = Classes().find(className);
    return found == Classes().end() ? nullptr : found->second.factory;
}

std::vector<std::string_view> UDataBase::TextColumns(std::string_view className) {
    const auto found = Classes().find(className);
    return found == Classes().end() ? std::vector<std::string_view>() : found->second.textColumns;
}

std::vector<std::string_view> UDataBase::NeededTables() {
    std::vector<std::string_view> needed;
    for (const auto& [name, recordClass] : Classes()) {
        if (recordClass.needed) needed.push_back(name);
    }
    return needed;
}

std::vector<int> UDataBase::ParseToIntArray(std::string_view data) {
    std::vector<int> numbers;
    for (const std::string& part : engine::Split(data, ',')) numbers.push_back(engine::ParseInt(part).value_or(0));
    return numbers;
}

std::vector<std::string> UDataBase::ListEntries(std::string_view text, std::string_view separators) {
    std::vector<std::string> entries;
    if (text.empty()) return entries;
    size_t start = 0;
    // Each pass takes one entry, and the last ends at npos. For "5;" the first pass yields "5" and
    // sets `start` to 2, the length of the text; `substr` still accepts that and gives an empty
    // entry, which throws.
    while (true) {
        const size_t end = text.find_first_of(separators, start);
        const std::string_view entry = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (engine::Trim(entry).empty())
            throw std::invalid_argument(
                engine::Format("\"{0}\" has an entry \"{1}\" that is no whole number", text, entry));
        entries.emplace_back(entry);
        if (end == std::string_view::npos) return entries;
        start = end + 1;
    }
}

std::vector<int> UDataBase::ParseList(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    for (const std::string& entry : ListEntries(text, separators)) numbers.push_back(engine::ToInt(entry));
    return numbers;
}

void UDataBase::InitValues() {
    for (const Column& column : columns) {
        const std::string key(column.key);
        std::visit(
            [&]<class M>(M member) {
                // A list has two members. Its raw text goes into `Values` under "_s_" and the key;
                // the numbers derived from it are not written there.
                if constexpr (std::is_same_v<M, ListMember>) {
                    // A list that the row leaves out stays empty, and the start tells it (`Missing`).
                    const std::optional<std::string>& raw = this->*member.raw;
                    if (!raw) return;
                    this->*member.list = ParseToIntArray(*raw);
                    AddValue("_s_" + key, *raw);
                } else {
                    AddValue(key, engine::ToText(this->*member));
                }
            },
            column.member);
    }
}

std::string UDataBase::TableFile(std::string_view table) {
    return "CFG/" + std::string(table) + ".json";
}

std::string UDataBase::RowPlace(std::string_view table, int id) {
    return engine::Format("{0}, row {1}", TableFile(table), id);
}

std::string UDataBase::Place(std::string_view column) const {
    return RowPlace(Table(), id) + ", " + std::string(column);
}

std::string UDataBase::Unknown(std::string_view column, std::string_view table, int unknown) const {
    return engine::Format("{0}: {1} has no id {2}", Place(column), table, unknown);
}

std::vector<int> UDataBase::Numbers(std::string_view column, std::string_view text, char separator,
                                    size_t least) const {
    // Only the parsing runs inside `ReadCell`. The check on the count puts `Place` into its own
    // message, so in there the place would appear twice.
    const std::vector<int> numbers = ReadCell(column, [&] { return ParseList(text, std::string(1, separator)); });
    if (numbers.size() < least) {
        throw std::invalid_argument(engine::Format("{0}: \"{1}\" holds fewer than {2} numbers joined by \"{3}\"",
                                                   Place(column), text, least, std::string(1, separator)));
    }
    return numbers;
}

std::vector<std::pair<int, int>> UDataBase::ParsePairs(std::string_view text) {
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& entry : ListEntries(text, ";")) {
        const std::optional<int> first = engine::ParseInt(entry.substr(0, entry.find('_')));
        // Without the test for npos, npos + 1 would wrap to 0 and an entry "7" would be read whole
        // a second time, as the pair 7 and 7.
        const std::optional<int> second =
            entry.find('_') == std::string::npos ? std::nullopt : engine::ParseInt(entry.substr(entry.find('_') + 1));
        if (!first || !second) {
            throw std::invalid_argument(engine::Format("\"{0}\" is not a pair of numbers such as 1_2", entry));
        }
        pairs.emplace_back(*first, *second);
    }
    return pairs;
}

std::vector<std::pair<int, int>> UDataBase::Pairs(std::string_view column, std::string_view text) const {
    return ReadCell(column, [&] { return ParsePairs(text); });
}

void UDataBase::AddValue(const std::string& key, std::string value) {
    Values[key] = std::move(value);
}

bool UDataBase::CheckProperty(const std::string& propertyName, std::string_view value) const {
    const auto found = Values.find(propertyName);
    return found != Values.end() && found->second == value;
}

const UDataBase::Column* UDataBase::FindColumn(std::string_view key) const {
    const auto found = std::ranges::find(columns, key, &Column::key);
    return found == columns.end() ? nullptr : &*found;
}

UDataBase::Column* UDataBase::FindColumn(std::string_view key) {
    // `as_const` picks the const overload; without it this would call itself without end. The cast
    // is sound because this object is not const.
    return const_cast<Column*>(std::as_const(*this).FindColumn(key));
}

std::vector<std::string_view> UDataBase::Missing() const {
    std::vector<std::string_view> missing;
    for (const Column& column : columns) {
        if (!column.given && !column.defaulted) missing.push_back(column.key);
    }
    return missing;
}

void UDataBase::AddColumn(Column column) {
    // Base members are initialised before derived ones, so the later declaration wins and moves to
    // the end of the order. A class that declares `name` again without a default thereby makes it
    // a column that rows must give.
    std::erase_if(columns, [&](const Column& other) { return other.key == column.key; });
    columns.push_back(column);
}
