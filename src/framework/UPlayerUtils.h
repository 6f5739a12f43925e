#pragma once

#include <string>
#include <string_view>

/// The player's saved values. Keys are bound to the installation's device id, keys and values are scrambled, and
/// every `Save` is durable when it returns. An absent key gives the default; a number that does not parse gives 0.
class UPlayerUtils {
public:
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);
    static void Save(std::string_view key, std::string_view value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static bool HasKey(std::string_view key);
    /// Does not flush: the removal becomes durable with the next `Save`.
    static void DeleteKey(std::string_view key);
};
