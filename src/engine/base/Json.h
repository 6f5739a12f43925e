#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value. Objects keep their key order, and integers are told from decimals. A decimal that was parsed keeps
/// the text it was written as, which `Dump` gives back, so that a message quotes it as its author wrote it; values
/// compare by what they are worth. Reading never fails: a value of another kind answers the fall-back, or is empty.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    template <class Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) Json(Integer value) : Json() {
        kind = Kind::Int;
        integer = static_cast<int64_t>(value);
    }
    // Out of line, so that files that pass values around stay quick to compile.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});

    /// Answers nothing for a text that is not JSON, and then says why (with line and column) in `error`. A key that
    /// comes again in one object keeps its place and takes the later value; `repeated` gets each such key.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr,
                                     std::vector<std::string>* repeated = nullptr);
    /// Compact, on one line.
    std::string Dump() const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInt() const { return kind == Kind::Int; }
    /// An integer or a decimal.
    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Decimal; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool(bool fallback = false) const { return IsBool() ? integer != 0 : fallback; }
    /// A decimal is cut towards zero; a number out of range answers the fall-back.
    int AsInt(int fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const { return static_cast<float>(AsDouble(fallback)); }
    double AsDouble(double fallback = 0.0) const;
    const std::string& AsString() const { return text; }
    /// A string as it stands, any other value as its JSON text.
    std::string ToString() const { return IsString() ? text : Dump(); }

    const std::vector<Json>& Items() const { return items; }
    std::vector<Json>& Items() { return items; }
    const std::vector<Member>& Members() const { return members; }
    std::vector<Member>& Members() { return members; }

    /// Null when there is no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or a null value when there is none.
    const Json& operator[](std::string_view key) const;

    /// Replaces a member in its place or appends it; a value of another kind first becomes an empty object.
    /// Answers this object, for chaining.
    Json& Set(std::string_view key, Json value);
    /// Appends an item; a value of another kind first becomes an empty array. Answers this array.
    Json& Push(Json value);
    bool Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    struct Reader;

    enum class Kind { Null, Bool, Int, Decimal, String, Array, Object };

    void DumpTo(std::string& out) const;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double decimal = 0.0;
    std::string text;
    /// A parsed decimal as it was written; empty for one that was made from a double.
    std::string written;
    std::vector<Json> items;
    std::vector<Member> members;
};

}  // namespace engine
