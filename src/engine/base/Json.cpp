/*
 * Parses, edits, compares and writes JSON values whose members keep their order. The library's
 * parser sends events to `Reader`, which builds the tree in place, and `Parse` turns reported and
 * thrown failures alike into an empty result with a reason. `kind` tells which of a value's fields
 * counts. Whole numbers and decimals are separate kinds, so 64-bit integers do not pass through a
 * double.
 */
#include "engine/base/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

// Counts open containers: the 200th may still open, the 201st may not.
constexpr std::size_t kMaxDepth = 200;

std::string DumpScalar(const Parsed& value) {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // is to throw.
    return value.dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

}  // namespace

/// Builds the value event by event, as the parser reads it: only that way is the text of a number to be had.
struct Json::Reader {
    // The result of each handler tells the parser whether to go on; false stops it.
    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    bool number_unsigned(uint64_t value) {
        // Up to 9223372036854775807 a number stays an integer. A larger one becomes a decimal,
        // whose text keeps the digits that the double loses.
        if (std::in_range<int64_t>(value)) return Put(static_cast<int64_t>(value));
        return number_float(static_cast<double>(value), std::to_string(value));
    }
    bool number_float(double value, const std::string& text) {
        Json decimal(value);
        // Lets `Dump` repeat the number as it was written: 1.10 stays 1.10.
        decimal.written = text;
        return Put(std::move(decimal));
    }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Parsed::binary_t&) { return false; }  // Only the binary formats have these.
    bool start_object(std::size_t) { return Open(Object()); }
    bool key(std::string& name) {
        // A key that comes again keeps its place and takes the later value.
        Json& object = *open.back();
        member = object.Find(name);
        if (member && repeated) repeated->push_back(name);
        // The next new key may move the members in memory, but this one's value has been placed by
        // then.
        if (!member) member = &object.members.emplace_back(std::move(name), Json()).second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
        error = failure.what();
        return false;
    }

    /// Where the value goes: the root, the end of the innermost array, or the member of the last key.
    Json& Place() {
        if (open.empty()) return root;
        // When an inner object closes, `member` still points into it. The outer object's next
        // event is a key or its end, so the pointer is set anew before it is used.
        return open.back()->IsArray() ? open.back()->items.emplace_back() : *member;
    }
    bool Put(Json value) {
        Place() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // Values are converted, copied and destroyed recursively, so text from outside must not nest without bound.
        if (open.size() >= kMaxDepth) throw std::length_error("values are nested too deeply");
        Json& placed = Place();
        placed = std::move(container);
        // The containers further out do not grow while this one is open, so the pointer holds.
        open.push_back(&placed);
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Json root;
    std::vector<Json*> open;
    Json* member = nullptr;
    std::string error;
    std::vector<std::string>* repeated = nullptr;
};

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(double value) : kind(Kind::Decimal), decimal(value) {}
// Without this overload a string literal would turn into a bool, because that built-in conversion
// beats the one to `std::string`.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move first lets a value be replaced by a part of itself, as in `json
// = json["a"]`. The old contents go away with the parameter.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    decimal = other.decimal;
    text.swap(other.text);
    written.swap(other.written);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.kind = Kind::Object;
    object.members = std::move(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error, std::vector<std::string>* repeated) {
    Reader reader;
    reader.repeated = repeated;
    try {
        // A member is not moved implicitly on return; without `std::move` the whole tree would be
        // copied.
        if (Parsed::sax_parse(text, &reader)) return std::move(reader.root);
    } catch (const std::exception& failure) {
        // The depth limit thrown by `Open` ends up here too.
        reader.error = failure.what();
    }
    // If no space follows the bracket, `npos + 1` wraps to 0 and the message stays whole.
    std::string_view reason = reader.error;
    // The library's own error number in brackets means nothing to whoever edits the file.
    if (reason.starts_with('[')) reason.remove_prefix(reason.find(' ') + 1);
    if (error) *error = reason;
    return std::nullopt;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    const char* separator = "";
    switch (kind) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Bool:
            out += integer ? "true" : "false";
            break;
        case Kind::Int:
            out += std::to_string(integer);
            break;
        case Kind::Decimal:
            // Only decimals that were parsed have `written`. A computed one is formatted by the
            // library, which writes NaN and infinity as null.
            out += written.empty() ? DumpScalar(decimal) : written;
            break;
        case Kind::String:
            out += DumpScalar(text);
            break;
        case Kind::Array:
            out += '[';
            // `exchange` yields the empty string once and a comma from then on, so a comma stands
            // only between items.
            for (const Json& item : items) item.DumpTo(out += std::exchange(separator, ","));
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const auto& [key, value] : members) {
                out.append(std::exchange(separator, ",")).append(DumpScalar(key)).append(":");
                value.DumpTo(out);
            }
            out += '}';
            break;
    }
}

int Json::AsInt(int fallback) const {
    const int64_t value = AsLong(fallback);
    // A number that does not fit gives the fallback instead of being cut: 3000000000 does so where
    // int has 32 bits.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsLong(int64_t fallback) const {
    if (kind == Kind::Int) return integer;
    // As a double the maximum rounds up to 2^63, which no longer fits, hence the strict comparison
    // below. NaN fails it as well and gives the fallback. Other decimals lose their fraction: -2.9
    // becomes -2.
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<int64_t>::max());
    return kind == Kind::Decimal && std::abs(decimal) < kLimit ? static_cast<int64_t>(decimal) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (kind == Kind::Int) return static_cast<double>(integer);
    return kind == Kind::Decimal ? decimal : fallback;
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    // Casting const away is allowed because this object itself is not const here.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null answers for missing keys, so lookups can be chained: `json["a"]["b"]` is
    // null when there is no "a".
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // A value of another kind, null included, is dropped for an empty object; `Push` does the same
    // with an array.
    if (!IsObject()) *this = Object();
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        members.emplace_back(std::string(key), std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(value));
    return *this;
}

bool Json::Erase(std::string_view key) {
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) return false;
    members.erase(found);
    return true;
}

bool Json::operator==(const Json& other) const {
    // Members are compared in order, so the same pairs in another order are unequal, and so are
    // the integer 1 and the decimal 1.0. `written` is left out: 1.10 equals 1.1.
    return kind == other.kind && integer == other.integer && decimal == other.decimal && text == other.text &&
           items == other.items && members == other.members;
}

}  // namespace engine
