#include <sqlite3.h>
#include <sys/wait.h>

#include <any>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "check/Check.h"
#include "drive/Script.h"
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "support/GameTest.h"
#include "support/WriteFaults.h"

using testing::HasSubstr;

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs the desktop program without a display.
Outcome RunProgram(const std::string& environment, const std::string& arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("diner");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                                environment + " timeout -k 5 60 '" + program + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

using ProgramTest = ContentTest;

TEST_F(ProgramTest, BadInputGivesOneClearLineAndAFailure) {
    const engine::TemporaryFolder folder;
    const std::string save = " --save-dir " + folder.Path();
    const std::string unseen = "SDL_VIDEODRIVER=dummy";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {unseen, "--frobnicate" + save, "--frobnicate"},
        {unseen, "--size 800" + save, "not a size"},
        {unseen, "--size 16384x16384" + save, "the largest size is 4096x4096"},
        {unseen, "--content /no/such/folder" + save, "no content folder /no/such/folder"},
        {unseen, "--language tlh" + save, "choose from en, zh_Hans"},
        {unseen, "--set Nobody.field=1" + save, "Nobody"},
        {unseen, "--save-dir /dev/null/save", "cannot make the save folder /dev/null/save: Not a directory"},
        {unseen, "--save-dir " + SaveFolder(), "another copy of the game"},
        // The limit is laid on the program by what runs it.
        {unseen + " prlimit --fsize=16384", save,
         "the file size limit that the system sets for the game is smaller than the save needs"},
        {"", save, "no display"},
    };
    for (const auto& [environment, arguments, reason] : cases) {
        const Outcome outcome = RunProgram(environment, arguments);
        EXPECT_NE(outcome.exitCode, 0) << arguments;
        EXPECT_THAT(engine::Split(outcome.output, '\n'), testing::ElementsAre(HasSubstr(reason), "")) << arguments;
    }
}

TEST(FileSizeLimitTest, PlayGoesOnAndIsSavedUnderALimitThatTheSaveFitsIn) {
    const engine::TemporaryFolder folder;
    ASSERT_TRUE(engine::Files::Write(folder.Path() + "/play.drive", "campaign 2\nrestart\nsaved chapterLevel_1 2\n"));
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("diner-drive");
    // Each commit made the journal longer, until the limit's signal ended the program early in its first start.
    const std::string command = "prlimit --fsize=40960 '" + driver + "' --save-dir " + folder.Path() + "/save " +
                                folder.Path() + "/play.drive >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ToolOutputTest, WhatCannotBeWrittenIsToldAndFailsTheRun) {
    const std::string tools = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::pair<std::string, std::string> cases[] = {
        {"'" + tools + "/diner-check'", "diner-check: cannot write the report"},
        {"printf 'screens\\n' | '" + tools + "/diner-drive' -", "cannot write what the script printed"},
    };
    for (const auto& [command, words] : cases) {
        // Standard output on a disk without room, as past a file size limit; what the tool says goes to the pipe.
        FILE* pipe = popen((command + " 2>&1 >/dev/full").c_str(), "r");
        std::string said;
        for (int letter; (letter = std::fgetc(pipe)) != EOF;) said += static_cast<char>(letter);
        const int status = pclose(pipe);
        EXPECT_NE(WEXITSTATUS(status), 0) << command;
        EXPECT_THAT(said, HasSubstr(words)) << command;
    }
}

// Played on, these gave a map without levels, a boot that never ends, a cooks screen that throws, or the bundled file
// in place of the one that was meant. The check tells of each before anything that follows from it.
TEST(BrokenContentTest, TheGameRefusesToStartWithTheCheckWordsThatNameTheFile) {
    namespace fs = std::filesystem;
    const auto cutShort = [](const std::string& file) {
        return [=](const fs::path& folder) {
            const std::string bundled = *engine::Files::Read(DINER_SOURCE_DIR "/content/" + file);
            engine::Files::Write(folder / file, bundled.substr(0, bundled.size() / 2));
        };
    };
    const auto cutAtLine = [](const std::string& file) {
        return [=](const fs::path& folder) {
            const std::string bundled = *engine::Files::Read(DINER_SOURCE_DIR "/content/" + file);
            engine::Files::Write(folder / file, bundled.substr(0, bundled.rfind('\n', bundled.size() / 2) + 1));
        };
    };
    const auto written = [](const std::string& file, const std::string& text) {
        return [=](const fs::path& folder) { engine::Files::Write(folder / file, text); };
    };
    const auto link = [](const std::string& path) {
        return [=](const fs::path& folder) {
            fs::create_directories((folder / path).parent_path());
            fs::create_symlink(folder / "gone", folder / path);
        };
    };
    const auto loop = [](const std::string& path) {
        return [=](const fs::path& folder) {
            fs::create_directories((folder / path).parent_path());
            fs::create_symlink(fs::path(path).filename(), folder / path);
        };
    };
    // A folder that the game reads, laid as a link to one that holds a link to nothing.
    const auto linkedFolder = [](const std::string& path, const std::string& file) {
        return [=](const fs::path& folder) {
            fs::create_directories(folder / "elsewhere");
            fs::create_symlink(folder / "gone", folder / "elsewhere" / file);
            fs::create_directories((folder / path).parent_path());
            fs::create_symlink(folder / "elsewhere", folder / path);
        };
    };
    const auto linkToFile = [](const std::string& path) {
        return [=](const fs::path& folder) {
            engine::Files::Write(folder / "notes.txt", "");
            fs::create_directories((folder / path).parent_path());
            fs::create_symlink(folder / "notes.txt", folder / path);
        };
    };
    // The bundled table with one piece of it replaced: it loads, but does not fit the other tables.
    const auto edited = [](const std::string& file, const std::string& piece, const std::string& replacement) {
        return [edit = ContentEdit{file, piece, replacement}](const fs::path& folder) {
            engine::Files::Write(folder / edit.file, EditedBundled(edit));
        };
    };
    const std::pair<std::function<void(const fs::path&)>, std::string> cases[] = {
        {cutShort("CFG/UDataLevel.json"), "CFG/UDataLevel.json: the table does not load: parse error"},
        {cutShort("CFG/UDataStuff.json"), "CFG/UDataStuff.json: the table does not load: parse error"},
        {cutShort("CFG/UDataRole.json"), "CFG/UDataRole.json: the table does not load: parse error"},
        {[](const fs::path& folder) { engine::Files::Write(folder / "CFG/UDataShop.json", R"([{"id": "x"}])"); },
         R"(CFG/UDataShop.json: the table does not load: row 1: column "id": "x" is not a valid number)"},
        {cutShort("Language/zh_Hans/UDataRole.json"), "Language/zh_Hans/UDataRole.json: the texts do not load"},
        {[](const fs::path& folder) { fs::create_directories(folder / "CFG/UDataLevel.json"); },
         "CFG/UDataLevel.json: cannot be read from {0}: it is a folder"},
        {link("Language/en.txt"), "Language/en.txt: cannot be read from {0}: it is a link to nothing"},
        // Where a folder is meant, the bundled files would have been read as though the folder had never been laid.
        {link("CFG"), "CFG: cannot be read from {0}: it is a link to nothing"},
        {link("UIPrefabs/Map"), "UIPrefabs/Map: cannot be read from {0}: it is a link to nothing"},
        {linkedFolder("CFG", "UDataLevel.json"),
         "CFG/UDataLevel.json: cannot be read from {0}: it is a link to nothing"},
        // Told where it was laid, not at the bundled folder that is read in its place.
        {linkToFile("UIPrefabs/Map"), "UIPrefabs/Map: cannot be read from {0}: it is no folder"},
        // Listing a folder stopped at a link that leads to itself, with no file named.
        {loop("CFG/UDataLevel.json"), "CFG/UDataLevel.json: cannot be read from {0}: it is a link to nothing"},
        {loop("UIPrefabs/Map/Lessons.json"),
         "UIPrefabs/Map/Lessons.json: cannot be read from {0}: it is a link to nothing"},
        // These started, and then nothing could be bought, a screen did not open, or labels were blank.
        {cutShort("CFG/UDatapayConfig.json"), "CFG/UDatapayConfig.json: the price table does not load: parse error"},
        {written("CFG/UDatapayConfig.json", ""), "CFG/UDatapayConfig.json: the price table is empty"},
        {written("CFG/UDatapayConfig.json", "{}"),
         R"(CFG/UDatapayConfig.json: the price table does not load: it must be a JSON object with the list "items")"},
        {edited("CFG/UDatapayConfig.json", "$7$50$$", "$7$50$$\xe9"),
         "CFG/UDatapayConfig.json: the price table does not load: parse error at line 2"},
        {edited("CFG/UDatapayConfig.json", R"({"itemId": 6,)", R"({"itemId": 5,)"),
         "CFG/UDatapayConfig.json, item 5: is priced twice"},
        {cutShort("UIPrefabs/ShopUI.json"), "UIPrefabs/ShopUI.json: the template does not load: parse error"},
        {written("Widgets/Popup.json", "[]"),
         "Widgets/Popup.json: the template does not load: a node must be an object"},
        {written("UIPrefabs/ShopUI.json", R"({"extends": "UIPrefabs/Gone"})"),
         R"(UIPrefabs/ShopUI.json: extends "UIPrefabs/Gone", which is no template)"},
        {edited("UIPrefabs/CollectUI.json", R"("repeat": 6)", R"("repeat": 100000)"),
         R"(UIPrefabs/CollectUI.json: "repeat" makes 100000 copies, more than 1000)"},
        {written("Language/zh_Hans.txt", "\n"), "Language/zh_Hans.txt: holds no texts, so every label would be blank"},
        {cutAtLine("Language/zh_Hans.txt"), "Language/zh_Hans.txt: has no text for "},
        {cutShort("Language/en.txt"), "Language/en.txt: has no text for "},
        {written("Language/fr.txt", "OK=OK\nBye=Au revoir\nCafe=Caf\xe9\n"),
         "Language/fr.txt, line 3: holds bytes that are not UTF-8"},
        // These loaded, and the boot's bar waited for ever on the indexes that the queries build from them.
        {edited("CFG/UDataFood.json", R"("stuff": "10002,10003")", R"("stuff": "10002,10099")"),
         "CFG/UDataFood.json, row 9002, stuff: UDataStuff has no id 10099"},
        {edited("CFG/UDataStuff.json", R"({"id": 10003,)", R"({"id": 10099,)"),
         "CFG/UDataFood.json, row 9002, stuff: UDataStuff has no id 10003"},
        {edited("CFG/UDataActivityLevel.json", R"("activityKey": "itemID")", R"("activityKey": "openLevel")"),
         R"(CFG/UDataActivityLevel.json, row 19002, activityKey: repeats the key "openLevel")"},
        {edited("CFG/UDataGameConfig.json", R"("key": "LevelInfoWinSprite_2")", R"("key": "LevelInfoWinSprite_1")"),
         R"(CFG/UDataGameConfig.json, row 21002, key: repeats the key "LevelInfoWinSprite_1")"},
        // Each table has its own index, so each was let through alone.
        {edited("CFG/UDataLevel.json", R"({"id": 11005,)", R"({"id": 11004,)"),
         "CFG/UDataLevel.json, row 11004, id: occurs twice"},
        {edited("CFG/UDataShop.json", R"({"id": 5002,)", R"({"id": 5001,)"),
         "CFG/UDataShop.json, row 5001, id: occurs twice"},
        {edited("CFG/UDataStory.json", R"({"id": 17002,)", R"({"id": 17001,)"),
         "CFG/UDataStory.json, row 17001, id: occurs twice"},
        // These loaded as tables without rows.
        {[](const fs::path& folder) { engine::Files::Write(folder / "CFG/UDataLevel.json", "[]"); },
         "CFG/UDataLevel.json: the table is empty, and the game cannot do without its rows"},
        {[](const fs::path& folder) { engine::Files::Write(folder / "CFG/UDataRole.json", ""); },
         "CFG/UDataRole.json: the table is empty, and the game cannot do without its rows"},
    };
    for (const auto& [plant, expected] : cases) {
        const engine::TemporaryFolder folder;
        plant(folder.Path());
        const std::string words = engine::Format(expected, folder.Path());
        SCOPED_TRACE(words);

        const engine::TemporaryFolder save;
        const Outcome outcome =
            RunProgram("SDL_VIDEODRIVER=dummy", "--content " + folder.Path() + " --save-dir " + save.Path());
        EXPECT_NE(outcome.exitCode, 0);
        // A station that is gone leaves every dish and station that names it without it, and each is told.
        const std::string first = engine::Split(outcome.output, '\n').front();
        ASSERT_THAT(first, HasSubstr(words));
        const std::string told = first.substr(first.find(": ") + 2);

        drive::Session session;
        session.options.game.contentFolders = {folder.Path()};
        session.printer = [](const std::string&) {};
        drive::Script script(session);
        EXPECT_FALSE(script.Run("until LoginUI", "script"));
        EXPECT_THAT(script.Complaints(), testing::Contains(testing::StartsWith("script:1: until LoginUI: " + told)));
        session.Stop();

        const std::vector<std::string> findings = check::Run({folder.Path()});
        ASSERT_FALSE(findings.empty());
        EXPECT_EQ(findings.front(), told);
    }
}

// These loaded and the indexes took them, but they break play: a win that takes 70,000 coins, a level that costs no
// stamina, a black level, or a level that throws at its start. The check tells each in the game's words.
TEST(BrokenContentTest, ARowThatBreaksPlayStopsTheStartInTheCheckWords) {
    const std::pair<ContentEdit, std::string> cases[] = {
        // Read as the game reads it, blanks and all.
        {{"CFG/UDataLevel.json", R"("goldAward": "75;40;40")", R"("goldAward": " -70000 ;40;40")"},
         "CFG/UDataLevel.json, row 11004, goldAward: -70000 is not within 0 to 100000"},
        {{"CFG/UDataLevel.json", R"({"id": 11004, "name": "Level 4", "level": 4)",
          R"({"id": 11004, "name": "Level 4", "level": " 1001")"},
         "CFG/UDataLevel.json, row 11004, level: 1001 is not within 1 to 999"},
        {{"CFG/UDataStuff.json", R"("countMax": 4,)", R"("countMax": 2147483647,)"},
         "CFG/UDataStuff.json, row 10003, countMax: 2147483647 is not within 1 to 20"},
        // A 0-or-1 column reads nothing else.
        {{"CFG/UDataLevel.json", R"("NpcAddSpeed": 0)", R"("NpcAddSpeed": 2)"},
         R"(CFG/UDataLevel.json: the table does not load: row 1: column "NpcAddSpeed": "2" is neither 0 nor 1)"},
        // An entry of a list that names nothing, or is missing.
        {{"CFG/UDataLevel.json", R"("foodLib": "9002,9003,9008")", R"("foodLib": "9002,,9008")"},
         R"(CFG/UDataLevel.json, row 11002, foodLib: "9002,,9008" has an entry "" that is no whole number)"},
        {{"CFG/UDataLevel.json", R"("npcLib": "8001,8002,8003")", R"("npcLib": ",8001,8002,8003")"},
         R"(CFG/UDataLevel.json, row 11001, npcLib: ",8001,8002,8003" has an entry "" that is no whole number)"},
        {{"CFG/UDataLevel.json", R"("npcLib": "8001,8002,8003")", R"("npcLib": "8001,8777,8003")"},
         "CFG/UDataLevel.json, row 11001, npcLib: UDataNPC has no id 8777"},
        {{"CFG/UDataRole.json", R"("skillBox": 2001)", R"("skillBox": 2999)"},
         "CFG/UDataRole.json, row 1001, skillBox: UDataSkill has no id 2999"},
        // A cell of numbers that the game reads only at a level's start or its win, where it then threw.
        {{"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2_x;3_0")"},
         R"(CFG/UDataLevel.json, row 11001, countLib: "2_x" is not a pair of numbers such as 1_2)"},
        // Read as the game reads it, a whole number and nothing else.
        {{"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2_0.5;3_0")"},
         R"(CFG/UDataLevel.json, row 11001, countLib: "2_0.5" is not a pair of numbers such as 1_2)"},
        {{"CFG/UDataLevel.json", R"("goldAward": "65;30;30")", R"("goldAward": "65;x;30")"},
         R"(CFG/UDataLevel.json, row 11001, goldAward: "x" is not a valid number)"},
        {{"CFG/UDataLevel.json", R"("fixFood": "9008;9002;9002")", R"("fixFood": "9008;9099;9002")"},
         R"(CFG/UDataLevel.json, row 11001, fixFood: the order "9099" is not 1 to 3 dishes of foodLib)"},
        // The starter pack's days, read when its buyer comes back for a day's gift.
        {{"CFG/UDataGameConfig.json", R"("value": "5")", R"("value": "x")"},
         R"(CFG/UDataGameConfig.json, row 21004, NoviceGiftDay: "x" is not a valid number)"},
        // A station's list with a number for each level: the first throws when a dish is served, the second cooks
        // at once at level 2.
        {{"CFG/UDataStuff.json", R"("goldNum": "2;3;4")", R"("goldNum": "2;x;4")"},
         R"(CFG/UDataStuff.json, row 10001, goldNum: "x" is not a valid number)"},
        {{"CFG/UDataStuff.json", R"("makeTime": "5;4;3")", R"("makeTime": "5;;3")"},
         R"(CFG/UDataStuff.json, row 10003, makeTime: "5;;3" has an entry "" that is no whole number)"},
        // An empty entry in any cell of numbers or ids: the upgrade screen read it as 0 and the served dish passed
        // it over, and a text list of ids was not read at all.
        {{"CFG/UDataStuff.json", R"("goldNum": "2;3;4")", R"("goldNum": "2;;4")"},
         R"(CFG/UDataStuff.json, row 10001, goldNum: "2;;4" has an entry "" that is no whole number)"},
        {{"CFG/UDataFood.json", R"("stuff_gold": "10021,10024")", R"("stuff_gold": "10021,,10024")"},
         R"(CFG/UDataFood.json, row 9012, stuff_gold: "10021,,10024" has an entry "" that is no whole number)"},
        {{"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2_0;3_0;")"},
         R"(CFG/UDataLevel.json, row 11001, countLib: "1_4;2_0;3_0;" has an entry "" that is no whole number)"},
        {{"CFG/UDataActivityLevel.json", R"("9_15;2_200")", R"("_9_15;2_200")"},
         R"(CFG/UDataActivityLevel.json, row 19006, boxAward_1: "_9_15;2_200" has an entry "" that is no whole number)"},
        // The lessons too, which the start otherwise leaves to the check.
        {{"CFG/UDataGuide.json", R"("stuffArr": "10008;1;0")", R"("stuffArr": "10008;1;0|")"},
         R"(CFG/UDataGuide.json, row 13010, stuffArr: "10008;1;0|" has an entry "" that is no whole number)"},
        {{"CFG/UDataGuide.json", R"("foodArr": "9002;9008")", R"("foodArr": " 9002;9099")"},
         "CFG/UDataGuide.json, row 13040, foodArr: UDataFood has no id 9099"},
        // A lesson that waits for hours before it shows, with the screen held for it.
        {{"CFG/UDataGuide.json", R"("waitTime": 0.4})", R"("waitTime": 36000})"},
         "CFG/UDataGuide.json, row 13012, waitTime: 36000 is not within 0 to 10"},
        // A number that is missing reads as 0: a level that costs nothing.
        {{"CFG/UDataLevel.json", R"("powerCost": 2, )", ""},
         "CFG/UDataLevel.json, row 11001, powerCost: is missing, and the game needs it"},
        // The customers' table with only the row that stands for none.
        {{"CFG/UDataNPC.json", "", R"([{"id": 8000, "name": "placeholder"}])"},
         "CFG/UDataNPC.json: the table holds only its placeholder row, and the game cannot do without its rows"},
    };
    for (const auto& [edit, expected] : cases) {
        SCOPED_TRACE(expected);
        const engine::TemporaryFolder folder;
        engine::Files::Write(folder.Path() + "/" + edit.file, edit.from.empty() ? edit.to : EditedBundled(edit));

        drive::Session session;
        session.options.game.contentFolders = {folder.Path()};
        session.printer = [](const std::string&) {};
        drive::Script script(session);
        EXPECT_FALSE(script.Run("until LoginUI", "script"));
        EXPECT_THAT(script.Complaints(), testing::Contains(HasSubstr(expected)));
        session.Stop();

        EXPECT_THAT(check::Run({folder.Path()}), testing::Contains(expected));
    }
}

// A content folder may keep notes and drafts beside what it changes. A link to nothing among them, a draft template cut
// short, or a link to a folder elsewhere that held such things stopped the start, and a link to /usr took it 10 s.
TEST(BrokenContentTest, FilesThatTheGameNeverReadsStopNothing) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder folder, elsewhere;
    for (const char* file :
         {"docs/old-notes.txt", "CFG/notes.txt", "Sound/Menu/waltz.recipes", "README", "CFG/drafts/UDataLevel.json",
          "Language/zh_Hans/old/UDataRole.json", "UIPrefabs/drafts/Gone.json"}) {
        fs::create_directories((fs::path(folder.Path()) / file).parent_path());
        fs::create_symlink(folder.Path() + "/gone", folder.Path() + "/" + file);
    }
    engine::Files::Write(folder.Path() + "/UIPrefabs/drafts/OldShop.json", R"({"name": "OldShop", "children": [)");
    engine::Files::Write(folder.Path() + "/Widgets/data/palette.json", "[1, 2, 3]");
    engine::Files::Write(elsewhere.Path() + "/Broken.json", "{");
    fs::create_symlink(elsewhere.Path() + "/gone", elsewhere.Path() + "/Gone.json");
    fs::create_symlink(elsewhere.Path(), folder.Path() + "/UIPrefabs/elsewhere");
    drive::Session session;
    session.options.game.contentFolders = {folder.Path()};
    session.printer = [](const std::string&) {};
    drive::Script script(session);
    EXPECT_TRUE(script.Run("until LoginUI", "script")) << engine::Join(script.Complaints(), "\n");
    session.Stop();
    EXPECT_THAT(check::Run({folder.Path()}), testing::IsEmpty());
}

TEST_F(ProgramTest, TheLanguageIsTheFirstLocaleThatHasAFile) {
    EXPECT_EQ(Game::LanguageFor({"fr_FR", "zh_CN", "en_GB"}), "zh_Hans");
    EXPECT_EQ(Game::LanguageFor({"en_GB", "zh"}), "en");
    EXPECT_EQ(Game::LanguageFor({"fr"}), "en");
    WriteContent("Language/fr.txt", "");
    EXPECT_EQ(Game::LanguageFor({"fr_CA", "en"}), "fr");
}

TEST_F(ProgramTest, TheRefusalIsInTheChosenLanguageWhereItsTextsLoad) {
    const engine::TemporaryFolder blank;
    engine::Files::Write(blank.Path() + "/Language/zh_Hans.txt", "");
    const std::pair<std::string, std::string> english{"The game cannot start:", "OK"},
        chinese{"游戏无法启动：", "确定"};
    struct Case {
        std::string language;
        std::vector<std::string> locales;
        std::vector<std::string> content;
        bool unicode;
        std::pair<std::string, std::string> words;
    };
    const Case cases[] = {
        {"zh_Hans", {"en_GB"}, {}, true, chinese},
        {"", {"fr_FR", "zh_CN"}, {}, true, chinese},
        // Refused, an option leaves the choice to the system; a folder that is missing leaves the others.
        {"tlh", {"zh_CN"}, {}, true, chinese},
        {"zh_Hans", {}, {"/no/such/folder"}, true, chinese},
        {"en", {"zh_CN"}, {}, true, english},
        {"zh_Hans", {}, {blank.Path()}, true, english},
        // The box would show a blank heading and a button too narrow to click.
        {"zh_Hans", {"zh_CN"}, {}, false, english},
    };
    for (const auto& [language, locales, content, unicode, words] : cases) {
        GameOptions options;
        options.language = language;
        options.contentFolders = content;
        const Game::Refusal refusal = Game::RefusalWords(options, locales, unicode);
        EXPECT_EQ(std::pair(refusal.heading, refusal.button), words)
            << language << " " << engine::Join(content, " ") << " " << unicode;
    }
}

/// Sets an environment variable, or unsets it for null, until it goes.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        if (const char* before = std::getenv(name)) this->before = before;
        Set(value);
    }
    ~Variable() { Set(before ? before->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name, value, 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> before;
};

TEST(SaveFolderTest, IsUnderTheDataHomeOnlyWhenThatIsAnAbsolutePath) {
    const std::string inHome = "/home/ann/.local/share/mist-valley-diner";
    const std::string noHome = "there is no home folder for the save: pass --save-dir";
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"/data", "/home/ann", "/data/mist-valley-diner"},
        {nullptr, "/home/ann", inHome},
        {"", "/home/ann", inHome},
        {"data", "/home/ann", inHome},
        {"./data", "/home/ann", inHome},
        {"data", "ann", noHome},
        {nullptr, nullptr, noHome},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        SCOPED_TRACE(testing::Message() << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset"));
        const Variable dataHomeVariable("XDG_DATA_HOME", dataHome), homeVariable("HOME", home);
        try {
            EXPECT_EQ(Game::DefaultSaveFolder(), folder);
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), folder);
        }
    }
}

TEST(SystemCharactersTest, AreUnicodeOnlyWhereTheLocaleIsInstalledAndWritesUtf8) {
    const Variable all("LC_ALL", nullptr), type("LC_CTYPE", nullptr);
    const std::pair<const char*, bool> cases[] = {
        {"C.UTF-8", true}, {"C", false}, {"POSIX", false}, {nullptr, false}, {"xx_XX.UTF-8", false},
    };
    for (const auto& [language, unicode] : cases) {
        const Variable lang("LANG", language);
        EXPECT_EQ(Game::SystemHasUnicode(), unicode) << (language ? language : "unset");
    }
    const Variable lang("LANG", "C"), characters("LC_CTYPE", "C.UTF-8");
    EXPECT_TRUE(Game::SystemHasUnicode());
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

using SaveNoticeTest = GameTest;

TEST_F(SaveNoticeTest, ThePlayerIsToldOfADamagedSaveOnce) {
    engine::Files::Write(SaveFolder() + "/save.db", "scribbles");
    Boot();
    EXPECT_THAT(TextAt("ServicePage/Body"), HasSubstr(SaveFolder() + "/save.db.damaged"));
    Drive("tap ServicePage/OkBtn\ngone ServicePage\nrestart\nuntil LoginUI\nabsent ServicePage");
}

TEST_F(SaveNoticeTest, ThePlayerIsToldOnceThatWritesAreFailing) {
    Boot();
    const size_t screensBefore = Screens().size();
    for (int coins = 0; coins < 3; ++coins) {
        const FileSizeLimit nothingFits;
        engine::Store::SetInt("coins", coins);
        engine::Store::Flush();
        Step();
    }
    EXPECT_EQ(TextAt("ServicePage/Title"), "Not saved");
    EXPECT_EQ(Screens().size(), screensBefore + 1);
}

/// While it lives, another program holds the save's database locked for writing.
class HeldSave {
public:
    explicit HeldSave(const std::string& file) {
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~HeldSave() { sqlite3_close(database); }
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

private:
    sqlite3* database = nullptr;
};

TEST_F(SaveNoticeTest, ItsWordsFitWhatKeptTheWriteOffTheDisk) {
    Boot();
    const std::string saveFile = SaveFolder() + "/save.db";
    const std::pair<std::function<std::any()>, const char*> causes[] = {
        {[] { return std::make_shared<FileSizeLimit>(); }, "the largest file that this computer lets the game write"},
        {[&] { return std::make_shared<SwappedFile>(saveFile + "-wal", "/dev/full", O_RDWR); }, "the disk is full"},
        {[&] { return std::make_shared<HeldSave>(saveFile); }, "another program is holding the save file"},
        {[&] { return std::make_shared<SwappedFile>(saveFile + "-wal", "/dev/null", O_RDONLY); },
         "Your latest progress could not be saved ("},
    };
    for (int attempt = 0; const auto& [cause, words] : causes) {
        SCOPED_TRACE(words);
        {
            const std::any held = cause();
            engine::Store::SetInt("coins", ++attempt);
            engine::Store::Flush();
            Step();
        }
        EXPECT_EQ(TextAt("ServicePage/Title"), "Not saved");
        EXPECT_THAT(TextAt("ServicePage/Body"), HasSubstr(words));
        Drive("tap ServicePage/OkBtn\ngone ServicePage");
        EXPECT_TRUE(engine::Store::Flush());
        Step();
    }
}

}  // namespace
