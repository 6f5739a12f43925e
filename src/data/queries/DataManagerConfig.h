#pragma once

#include <string>

/// The global settings of `UDataGameConfig`, indexed on the first read.
class DataManagerConfig {
public:
    /// Throws when two rows share a key.
    static void Init();
    static std::string GetStr(const std::string& key, const std::string& defVal = {});
    static int GetInt(const std::string& key, int defVal = 0);
};
