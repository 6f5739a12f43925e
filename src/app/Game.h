#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/host/Application.h"

/// Wires the game to an application. The desktop program, the driver and the tests all start it this way:
///
///     engine::Application application(host, Game::Settings(options));
///     Game::Start(options);
class Game {
public:
    static constexpr const char* kTitle = "Mist Valley Diner";

    static std::string Version();
    /// The user's own folder for the save, which need not exist yet.
    static std::string DefaultSaveFolder();
    /// The bundled content, found beside the executable, with the options' folders laid over it.
    static engine::Application::Settings Settings(const GameOptions& options);

    /// Loads the boot scene. Throws, with one line fit for the player, when an option does not suit the content, and
    /// with a line for each file that does not load, or with the row that the queries' indexes cannot take.
    /// `systemLanguage` is the code that the host reports, whether or not it has a file; `--language` replaces it.
    static void Start(const GameOptions& options, const std::string& systemLanguage = "en");

    /// Builds the queries' indexes from the loaded tables. A row that they cannot take, such as a dish whose station
    /// the stations table lacks, is returned as the line "file, row N, column: what is wrong".
    static std::optional<std::string> IndexTables();

    /// The first of the locales ("ll" or "ll_CC") that has a language file, else English.
    static std::string LanguageFor(const std::vector<std::string>& locales);
    /// Sends log lines to the standard error stream from now on: exceptions only, unless `verbose`.
    static void PrintLog(bool verbose);

    /// The words of the message that refuses a start, around the reasons, which stay in the content check's words.
    struct Refusal {
        std::string heading;
        std::string button;
    };
    /// In the language that the start chose, or would have chosen, where that language's texts load and the system
    /// can show any character (`unicode`), else in English. Needs no running application, since the start may fail
    /// before there is one.
    static Refusal RefusalWords(const GameOptions& options, const std::vector<std::string>& locales, bool unicode);
    /// Whether the locale that the environment names is installed and writes UTF-8. The system's message box takes
    /// its character set from that locale, and without UTF-8 draws nothing of a Chinese text.
    static bool SystemHasUnicode();
};
