#pragma once

#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// Makes a record class the design table of the same name, with the id range its rows should keep to.
#define UDATA_TABLE(Class, minId, maxId)             \
    static constexpr const char* TableName = #Class; \
    static constexpr int MIN_ID = minId;             \
    static constexpr int MAX_ID = maxId;             \
    std::string_view Table() const override {        \
        return TableName;                            \
    }                                                \
    static inline const bool registered = UDataBase::Register<Class>(#Class)

/// Marks a table that the game cannot play without, such as the levels: when its file is missing or holds no rows the
/// game refuses to start, as it does when a table does not load.
#define UDATA_NEEDED static constexpr bool Needed = true

/// Names the text columns that the player reads. The tables are written in English; every other language lays its own
/// texts over them from "Language/<code>/<record class>.json" (see `UDataManager`).
#define UDATA_TEXTS(...) static constexpr std::string_view TextKeys[] = {__VA_ARGS__}

/// Declares a column of type int, float, bool or std::string: the member `key` and the constant `key_label`. Every
/// row must give it, unless a default follows the label: what a row that leaves the column out reads as, which the
/// game plays with. `UDATA_COLUMN(int, guideStep, 引导步骤, 0)`.
#define UDATA_COLUMN(Type, key, label, ...)            \
    static constexpr const char* key##_##label = #key; \
    Type key = Declare<Type>(#key, &std::remove_pointer_t<decltype(this)>::key __VA_OPT__(, Type(__VA_ARGS__)))

/// Declares a column of ids separated by ",": the int list `key` and its raw text `_s_key`. Every row must give it.
#define UDATA_LIST_COLUMN(key, label)                                                          \
private:                                                                                       \
    std::optional<std::string> _s_##key;                                                       \
                                                                                               \
public:                                                                                        \
    static constexpr const char* key##_##label = #key;                                         \
    std::vector<int> key = DeclareList(#key, &std::remove_pointer_t<decltype(this)>::_s_##key, \
                                       &std::remove_pointer_t<decltype(this)>::key)

/// One row of a design table. A record class names its table and declares each column once; loading and `Values`
/// follow from that:
///
///     class UDataBadge : public UDataBase {
///     public:
///         UDATA_TABLE(UDataBadge, 30000, 30999);
///         UDATA_TEXTS("name");
///         UDATA_COLUMN(int, rank, 等级);
///     };
class UDataBase {
public:
    /// A list member and the text it is derived from.
    struct ListMember {
        std::optional<std::string> UDataBase::*raw;
        std::vector<int> UDataBase::*list;
    };
    using Member =
        std::variant<int UDataBase::*, float UDataBase::*, bool UDataBase::*, std::string UDataBase::*, ListMember>;
    struct Column {
        std::string_view key;
        Member member;
        /// Whether the column names what a row that leaves it out reads as.
        bool defaulted = false;
        /// Whether the row gives the column, so that a number that is missing can be told from a 0.
        bool given = false;
    };
    using Factory = std::unique_ptr<UDataBase> (*)();

    /// The factory of the record class of that name; null when there is none.
    static Factory FindClass(std::string_view className);
    /// The columns of that record class that the player reads, as `UDATA_TEXTS` names them.
    static std::vector<std::string_view> TextColumns(std::string_view className);
    /// The record classes marked `UDATA_NEEDED`, by name.
    static std::vector<std::string_view> NeededTables();
    /// Every record class, by name.
    static std::vector<std::string_view> TableNames();

    /// Reads "a_b;a_b;..." as pairs of whole numbers, as every such cell is read. Throws `std::invalid_argument`,
    /// quoting the entry, for any other text.
    static std::vector<std::pair<int, int>> ParsePairs(std::string_view text);
    /// Splits at ","; a part that is not a whole number gives 0, so the empty text gives {0}. Only for the list
    /// columns, which the start refuses by `ParseList` when they hold such a part.
    static std::vector<int> ParseToIntArray(std::string_view data);
    /// The entries of a cell of numbers or ids joined by any of `separators`: "9002,9003", "5;4;3" or the orders
    /// "9002_9003;9008". The empty text holds none. Throws `std::invalid_argument` in the words of the start and the
    /// content check for an empty entry, between two separators or at either end: it would read as nothing in one
    /// place and as 0 in another.
    static std::vector<std::string> ListEntries(std::string_view text, std::string_view separators);
    /// Reads such a cell as whole numbers, blanks around each allowed. Every list cell of numbers or ids is read by
    /// this, in the game and in the check. Throws as `ListEntries`, and for an entry that is no whole number.
    static std::vector<int> ParseList(std::string_view text, std::string_view separators);

    virtual ~UDataBase() = default;

    /// Runs once per row after its members are set: derives the lists and writes every member into `Values`.
    virtual void InitValues();

    /// The name of the record's table.
    virtual std::string_view Table() const { return {}; }
    /// The file of a table, "CFG/UDataLevel.json".
    static std::string TableFile(std::string_view table);
    /// A row as the content check and the errors of bad cells name it: "CFG/UDataLevel.json, row 11003".
    static std::string RowPlace(std::string_view table, int id);
    /// Where a cell of this row is written: "CFG/UDataLevel.json, row 11003, levelTarget".
    std::string Place(std::string_view column) const;
    /// The words for a cell that names an id that `table` lacks: "...row 11003, npcLib: UDataNPC has no id 8777".
    std::string Unknown(std::string_view column, std::string_view table, int id) const;
    /// Reads `text`, which is the row's `column` or what stands in for it, as whole numbers joined by `separator`, at
    /// least `least` of them. Throws, naming the row and the column, for any other text.
    std::vector<int> Numbers(std::string_view column, std::string_view text, char separator, size_t least = 0) const;
    /// Reads "a_b;a_b;..." in the same way, as pairs of whole numbers.
    std::vector<std::pair<int, int>> Pairs(std::string_view column, std::string_view text) const;
    /// Runs `read` on a cell of this row. What it throws comes out as an error that names the row and the column.
    template <class Read>
    auto ReadCell(std::string_view column, Read read) const -> decltype(read()) {
        try {
            return read();
        } catch (const std::exception& failure) {
            throw std::invalid_argument(Place(column) + ": " + failure.what());
        }
    }

    void AddValue(const std::string& key, std::string value);
    bool CheckProperty(const std::string& propertyName, std::string_view value) const;

    /// The column of that key; null when the record has none.
    const Column* FindColumn(std::string_view key) const;
    Column* FindColumn(std::string_view key);
    /// The columns that the row leaves out although they name no default, in the order of their declaration.
    std::vector<std::string_view> Missing() const;

protected:
    UDataBase() = default;

    template <class Record>
    static bool Register(const char* className) {
        std::vector<std::string_view> texts;
        if constexpr (requires { Record::TextKeys; })
            texts.assign(std::begin(Record::TextKeys), std::end(Record::TextKeys));
        bool needed = false;
        if constexpr (requires { Record::Needed; }) needed = Record::Needed;
        AddClass(
            className, []() -> std::unique_ptr<UDataBase> { return std::make_unique<Record>(); }, std::move(texts),
            needed);
        return true;
    }

    template <class Type, class Record>
    Type Declare(std::string_view key, Type Record::*member) {
        AddColumn({key, static_cast<Type UDataBase::*>(member)});
        return Type{};
    }

    template <class Type, class Record>
    Type Declare(std::string_view key, Type Record::*member, Type fallback) {
        AddColumn({key, static_cast<Type UDataBase::*>(member), true});
        return fallback;
    }

    template <class Record>
    std::vector<int> DeclareList(std::string_view key, std::optional<std::string> Record::*raw,
                                 std::vector<int> Record::*list) {
        AddColumn({key, ListMember{static_cast<std::optional<std::string> UDataBase::*>(raw),
                                   static_cast<std::vector<int> UDataBase::*>(list)}});
        return {};
    }

private:
    static void AddClass(const char* className, Factory factory, std::vector<std::string_view> textColumns,
                         bool needed);
    /// A derived class's column takes over a base column of the same key.
    void AddColumn(Column column);

    // Stands before every column, since their initialisers add to it.
    std::vector<Column> columns;

public:
    UDATA_COLUMN(int, id, 物品ID);                  ///< Unique across all tables.
    UDATA_COLUMN(std::string, name, 名称, "");      ///< The display name.
    UDATA_COLUMN(std::string, dataType, 类型, "");  ///< The table's name, only when the row carries it.

    /// The text form of the members, by column name.
    std::map<std::string, std::string> Values;
};
