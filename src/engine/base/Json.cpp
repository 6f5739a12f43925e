#include "engine/base/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

// Values are converted, copied and destroyed recursively, so text from outside must not nest without bound.
constexpr int kMaxDepth = 200;

Json Convert(const Parsed& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return value.get<double>();
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        Json array = Json::Array();
        for (const Parsed& item : value) array.Push(Convert(item));
        return array;
    }
    if (value.is_object()) {
        Json object = Json::Object();
        for (const auto& [key, member] : value.items()) object.Members().emplace_back(key, Convert(member));
        return object;
    }
    return {};
}

std::string DumpScalar(const Parsed& value) {
    return value.dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(double value) : kind(Kind::Decimal), decimal(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    decimal = other.decimal;
    text.swap(other.text);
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

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return Convert(Parsed::parse(text, [](int depth, Parsed::parse_event_t, Parsed&) {
            if (depth > kMaxDepth) throw std::length_error("values are nested too deeply");
            return true;
        }));
    } catch (const std::exception& failure) {
        std::string_view reason = failure.what();
        // The library's own error number in brackets means nothing to whoever edits the file.
        if (reason.starts_with('[')) reason.remove_prefix(reason.find(' ') + 1);
        if (error) *error = reason;
        return std::nullopt;
    }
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
            out += DumpScalar(decimal);
            break;
        case Kind::String:
            out += DumpScalar(text);
            break;
        case Kind::Array:
            out += '[';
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
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsLong(int64_t fallback) const {
    if (kind == Kind::Int) return integer;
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
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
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

bool Json::operator==(const Json& other) const = default;

}  // namespace engine
