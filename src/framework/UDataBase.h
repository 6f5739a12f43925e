#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// Makes a record class the design table of the same name, with the id range its rows should keep to.
#define UDATA_TABLE(Class, minId, maxId)             \
    static constexpr const char* TableName = #Class; \
    static constexpr int MIN_ID = minId;             \
    static constexpr int MAX_ID = maxId;             \
    static inline const bool registered = UDataBase::Register<Class>(#Class)

/// Declares a column of type int, float, bool or std::string: the member `key` and the constant `key_label`.
#define UDATA_COLUMN(Type, key, label)                 \
    static constexpr const char* key##_##label = #key; \
    Type key = Declare<Type>(#key, &std::remove_pointer_t<decltype(this)>::key)

/// Declares a column of ids separated by ",": the int list `key` and its raw text `_s_key`. Every row must carry it.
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
    };
    using Factory = std::unique_ptr<UDataBase> (*)();

    /// The factory of the record class of that name; null when there is none.
    static Factory FindClass(std::string_view className);

    /// Splits at ","; a part that is not a whole number gives 0, so the empty text gives {0}.
    static std::vector<int> ParseToIntArray(std::string_view data);

    virtual ~UDataBase() = default;

    /// Runs once per row after its members are set: derives the lists and writes every member into `Values`.
    /// Throws when the row lacks a list column.
    virtual void InitValues();

    void AddValue(const std::string& key, std::string value);
    bool CheckProperty(const std::string& propertyName, std::string_view value) const;

    /// The column of that key; null when the record has none.
    const Column* FindColumn(std::string_view key) const;

protected:
    UDataBase() = default;

    template <class Record>
    static bool Register(const char* className) {
        AddClass(className, []() -> std::unique_ptr<UDataBase> { return std::make_unique<Record>(); });
        return true;
    }

    template <class Type, class Record>
    Type Declare(std::string_view key, Type Record::*member) {
        AddColumn({key, static_cast<Type UDataBase::*>(member)});
        return Type{};
    }

    template <class Record>
    std::vector<int> DeclareList(std::string_view key, std::optional<std::string> Record::*raw,
                                 std::vector<int> Record::*list) {
        AddColumn({key, ListMember{static_cast<std::optional<std::string> UDataBase::*>(raw),
                                   static_cast<std::vector<int> UDataBase::*>(list)}});
        return {};
    }

private:
    static void AddClass(const char* className, Factory factory);
    /// A derived class's column takes over a base column of the same key.
    void AddColumn(Column column);

    // Stands before every column, since their initialisers add to it.
    std::vector<Column> columns;

public:
    UDATA_COLUMN(int, id, 物品ID);              ///< Unique across all tables.
    UDATA_COLUMN(std::string, name, 名称);      ///< The display name.
    UDATA_COLUMN(std::string, dataType, 类型);  ///< The table's name, only when the row carries it.

    /// The text form of the members, by column name.
    std::map<std::string, std::string> Values;
};
