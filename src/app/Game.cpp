#include "app/Game.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "data/DataManager.h"
#include "data/rules/TableRules.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "framework/UContentFaults.h"
#include "framework/language/ULanguageManager.h"

using engine::Resources;

namespace {

bool HasLanguage(const std::string& code) {
    return Resources::Exists("Language/" + code, ".txt");
}

/// Chinese language files go by script, not by country.
std::string ScriptCode(const std::string& locale) {
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "zh_Hant";
    return locale == "zh" || locale.starts_with("zh_") ? "zh_Hans" : locale;
}

}  // namespace

std::string Game::Version() {
    return DINER_VERSION;
}

std::string Game::DefaultSaveFolder() {
    // A relative path is no folder at all: taken from wherever the game was started, the save would be another one
    // each time. The XDG rules say to ignore such a data home, and a home folder must be absolute.
    const auto absolute = [](const char* name) -> std::optional<std::string> {
        const char* path = std::getenv(name);
        if (!path || path[0] != '/') return std::nullopt;
        return path;
    };
    if (const auto dataHome = absolute("XDG_DATA_HOME")) return *dataHome + "/mist-valley-diner";
    const auto home = absolute("HOME");
    if (!home) throw std::runtime_error("there is no home folder for the save: pass --save-dir");
    return *home + "/.local/share/mist-valley-diner";
}

engine::Application::Settings Game::Settings(const GameOptions& options) {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    engine::Application::Settings settings;
    settings.contentFolders = {programFolder / "generated", programFolder / "content"};
    settings.contentFolders.insert(settings.contentFolders.end(), options.contentFolders.begin(),
                                   options.contentFolders.end());
    settings.saveFolder = options.saveFolder;
    settings.facts.version = Version();
    settings.facts.keyboard = options.keyboard;
    return settings;
}

void Game::Start(const GameOptions& options, const std::string& systemLanguage) {
    if (!options.language.empty() && !HasLanguage(options.language)) {
        throw std::invalid_argument(engine::Format("there is no language \"{0}\"; choose from {1}", options.language,
                                                   engine::Join(Resources::List("Language", ".txt"), ", ")));
    }
    engine::Platform::Facts().language = options.language.empty() ? systemLanguage : options.language;
    for (const std::string& assignment : options.overrides) engine::Scenes::Override(assignment);
    // Played on, a broken file would only show as a map without levels, or a screen that never ends; a row that breaks
    // a rule of the tables as a level that costs nothing, or one that never ends.
    std::vector<std::string> faults = UContentFaults::Find();
    // The rules follow the lessons, the customers and the kitchens into their templates, which the screens build
    // from later: built side by side, they cost the start little.
    if (faults.empty()) engine::Blueprint::Prepare();
    if (faults.empty()) faults = TableRules::Faults();
    if (!faults.empty()) throw std::runtime_error(engine::Join(faults, "\n"));
    // Left to the boot's loading routine, a row that the queries cannot take would end the routine and leave its bar
    // waiting for ever.
    if (const std::optional<std::string> failure = IndexTables()) throw std::runtime_error(*failure);
    engine::Scenes::Load(0);
}

std::optional<std::string> Game::IndexTables() {
    try {
        DataManager::Init();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return std::nullopt;
}

std::string Game::LanguageFor(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        for (const std::string& code : {ScriptCode(locale), engine::Split(locale, '_').front()}) {
            if (HasLanguage(code)) return code;
        }
    }
    return "en";
}

void Game::PrintLog(bool verbose) {
    engine::Log::AddListener([verbose](const std::string& text, const std::string& trace, engine::LogKind kind) {
        constexpr const char* kKindNames[] = {"error", "assert", "warning", "info", "exception"};
        if (verbose || kind == engine::LogKind::Exception) {
            std::fprintf(stderr, "%s: %s\n", kKindNames[static_cast<int>(kind)], text.c_str());
        }
        if (kind == engine::LogKind::Exception) std::fputs(trace.c_str(), stderr);
    });
}

Game::Refusal Game::RefusalWords(const GameOptions& options, const std::vector<std::string>& locales, bool unicode) {
    const Refusal english{"The game cannot start:", "OK"};
    if (!unicode) return english;
    // A run of its own, which reads the content as the start would have.
    const engine::Slots run;
    for (const std::string& folder : Settings(options).contentFolders) {
        std::error_code ignored;
        if (std::filesystem::is_directory(folder, ignored)) Resources::AddFolder(folder);
    }
    const bool chosen = !options.language.empty() && HasLanguage(options.language);
    engine::Platform::Facts().language = chosen ? options.language : LanguageFor(locales);
    // Missing, a text is logged and empty; the log goes nowhere, since this run has no listener.
    const std::string heading = ULanguageManager::GetString("StartRefused");
    const std::string button = ULanguageManager::GetString("OK");
    return {heading.empty() ? english.heading : heading, button.empty() ? english.button : button};
}

bool Game::SystemHasUnicode() {
    // Asked as the message box asks, and put back: the game itself reads and writes in the plain locale.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, "") != nullptr;
    const bool unicode = installed && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_ALL, before.c_str());
    return unicode;
}
