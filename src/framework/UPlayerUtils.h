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

    /// A saved count as every reader takes it. Nobody holds less than nothing: a count below 0, from a damaged save
    /// or from taking more than there was, is 0, so that it is neither shown nor added to, and gives no more than a
    /// count of none would.
    static int AsCount(int saved) { return saved < 0 ? 0 : saved; }

    static bool HasKey(std::string_view key);
    /// Does not flush: the removal becomes durable with the next `Save`.
    static void DeleteKey(std::string_view key);
};
