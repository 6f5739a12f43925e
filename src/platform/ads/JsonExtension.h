#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

/// Lenient readers for the ad SDK's JSON. Each answers its default for a missing key, or when `dict` is no object.
class JsonExtension {
public:
    /// Takes 5 and "5", but not 5.5.
    static int optInt(const engine::Json& dict, std::string_view key, int def) {
        return engine::ParseInt(dict[key].ToString()).value_or(def);
    }
    /// A value that is no text comes as its JSON text.
    static std::string optString(const engine::Json& dict, std::string_view key, const std::string& def) {
        return dict[key].IsNull() ? def : dict[key].ToString();
    }
    static const engine::Json* optJson(const engine::Json& dict, std::string_view key) {
        return dict[key].IsObject() ? &dict[key] : nullptr;
    }
    static const engine::Json* optArray(const engine::Json& dict, std::string_view key) {
        return dict[key].IsArray() ? &dict[key] : nullptr;
    }
};
