#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/Singleton.h"
#include "framework/language/ULanguageUtil.h"

/// The texts of the current language, from "Language/<code>": one `key=value` a line, "/n" for a line break. The
/// system's language is loaded on first use.
class ULanguageManager : public Singleton<ULanguageManager> {
public:
    static constexpr const char* FOLDER = "Language/";
    static constexpr const char* NEWLINESTR = "/n";

    /// Replaces all texts, those of the loaded design tables too. A missing file is logged and leaves none.
    static void SetLanguage(const std::string& langCode);
    static void SetLanguage(SystemLanguage lang) { SetLanguage(ULanguageUtil::SystemLanguageToCode(lang)); }
    static std::string GetLang();

    /// Empty, and logged, for a missing key.
    static std::string GetString(const std::string& key);
    /// A missing key is logged.
    static bool HasString(const std::string& key);
    /// For a text that is fixed in code but shown to the player: the entry with that text as its key when there is
    /// one, else the text itself. Logs nothing.
    static std::string Translate(const std::string& literal);

    /// A key that exists keeps its value, and the repetition is logged.
    static void AddString(const std::string& key, const std::string& value);
    static void RemoveString(const std::string& key);

    static const std::map<std::string, std::string>& GetAll();
    static int GetCount() { return static_cast<int>(GetAll().size()); }
    /// The raw text of the loaded file.
    static const std::string& GetText();
    /// The entries of a language file's text in their order, repeated keys too.
    static std::vector<std::pair<std::string, std::string>> Parse(const std::string& text);
};
