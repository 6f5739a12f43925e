#pragma once

#include <string>

#include "engine/io/Store.h"

/// The ads module's saved values: plain keys, and a flush after every write.
class DataHelper {
public:
    static int GetInt(const std::string& key, int def = 0) { return engine::Store::GetInt(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = {}) {
        return engine::Store::GetString(key, def);
    }
    static void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    static void SetString(const std::string& key, const std::string& value) {
        engine::Store::SetString(key, value);
        engine::Store::Flush();
    }

    /// Adds 1 and answers the new count.
    static int Increment(const std::string& key) {
        SetInt(key, GetInt(key) + 1);
        return GetInt(key);
    }
    /// True once per installation: for the call that raises the flag.
    static bool RaiseFlag(const std::string& key) {
        if (GetInt(key) == 1) return false;
        SetInt(key, 1);
        return true;
    }
};
