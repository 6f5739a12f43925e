/*
 * Holds the current language's entries in one shared `Texts` and answers lookups from it. Access
 * goes through `Current`, which loads the system's language on first use. `SetLanguage` reloads
 * the entries and then passes the code on to the design tables.
 */
#include "framework/language/ULanguageManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Platform.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"

namespace {

struct Texts {
    void Add(const std::string& key, const std::string& value) {
        // `emplace` leaves an existing entry alone, so of a key repeated in the file the first
        // value stays.
        if (!lanDic.emplace(key, value).second) engine::Log::Error("字段重复:" + key);
    }

    void Load(const std::string& code) {
        // Set before reading, so that a language without a file is not read and logged again on
        // every access.
        loaded = true;
        languageCode = code;
        lanDic.clear();
        data = engine::Resources::ReadText(ULanguageManager::FOLDER + code, "txt").value_or("");
        if (data.empty()) engine::Log::Error("Resources/Language/" + code + "配置文件加载失败！");

        for (const auto& [key, value] : ULanguageManager::Parse(data)) Add(key, value);
    }

    bool loaded = false;
    std::string data;
    std::map<std::string, std::string> lanDic;
    std::string languageCode;
};

Texts& Current() {
    Texts& texts = engine::Slot<Texts>();
    if (!texts.loaded) texts.Load(engine::Platform::SystemLanguage());
    return texts;
}

}  // namespace

void ULanguageManager::SetLanguage(const std::string& langCode) {
    // The first use reads the system's file even here, so that a system language without one is logged.
    Current().Load(langCode);
    UDataManager::SetTextLanguage(langCode);
}

std::string ULanguageManager::GetLang() {
    return Current().languageCode;
}

std::string ULanguageManager::GetString(const std::string& key) {
    // `HasString` does the logging for a missing key, and its check keeps `at` from throwing.
    return HasString(key) ? GetAll().at(key) : std::string();
}

bool ULanguageManager::HasString(const std::string& key) {
    if (GetAll().contains(key)) return true;
    engine::Log::Error("语言包中不包含字段:" + key);
    engine::Log::Missing("text", key);
    return false;
}

std::string ULanguageManager::Translate(const std::string& literal) {
    // Looks the text up directly, since `HasString` would log every literal that has no entry.
    const auto found = GetAll().find(literal);
    return found != GetAll().end() ? found->second : literal;
}

void ULanguageManager::AddString(const std::string& key, const std::string& value) {
    Current().Add(key, value);
}

void ULanguageManager::RemoveString(const std::string& key) {
    if (Current().lanDic.erase(key) == 0) engine::Log::Error("移除字段失败:" + key);
}

// Refers to the live map: loading a language clears it, so references to its entries do not
// outlast a change of language.
const std::map<std::string, std::string>& ULanguageManager::GetAll() {
    return Current().lanDic;
}

std::vector<std::pair<std::string, std::string>> ULanguageManager::Parse(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> entries;
    // A "\r\n" ending becomes two breaks, and the empty line between them is dropped by the split.
    const std::string lines = engine::Replace(engine::WithoutByteOrderMark(text), "\r", "\n");
    for (const std::string& line : engine::SplitNonEmpty(lines, '\n')) {
        const size_t equals = line.find('=');
        // Lines without "=" are skipped. Only the first "=" divides, so "a = b=c" gives the key
        // "a" and the value "b=c".
        if (equals == std::string::npos) continue;
        // "/n" becomes a line break only now, after the split into lines; done earlier, it would
        // cut the value in two.
        entries.emplace_back(engine::Trim(line.substr(0, equals)),
                             engine::Trim(engine::Replace(line.substr(equals + 1), NEWLINESTR, "\n")));
    }
    return entries;
}

const std::string& ULanguageManager::GetText() {
    return Current().data;
}
