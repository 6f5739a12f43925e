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
#include <set>

#include "app/Game.h"
#include "check/Check.h"
#include "data/rules/TableRules.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "support/Commands.h"
#include "support/GameTest.h"
#include "support/Starts.h"
#include "support/WriteFaults.h"

using testing::HasSubstr;

namespace {

/// Runs the desktop program without a display.
Outcome RunProgram(const std::string& environment, const std::string& arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("diner");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                                environment + " timeout -k 5 60 '" + program + "' " + arguments + " 2>&1";
    return RunCommand(command);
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
        // Nor a save folder of its own, which the driver makes when it is given none.
        {"printf 'screens\\n' | TMPDIR=/dev/null '" + tools + "/diner-drive' -",
         "diner-drive: filesystem error: temp_directory_path: Not a directory"},
    };
    for (const auto& [command, words] : cases) {
        // Standard output on a disk without room, as past a file size limit; what the tool says goes to the pipe.
        const Outcome outcome = RunCommand(command + " 2>&1 >/dev/full");
        EXPECT_EQ(outcome.exitCode, EXIT_FAILURE) << command;
        EXPECT_THAT(outcome.output, HasSubstr(words)) << command;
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
        // A key that the activity reads, written twice; none goes missing.
        {edited("CFG/UDataActivityLevel.json", R"("activityKey": "LevelStuff_4")", R"("activityKey": "levelOpenIcon")"),
         R"(CFG/UDataActivityLevel.json, row 19011, activityKey: repeats the key "levelOpenIcon")"},
        {edited("CFG/UDataGameConfig.json", R"({"id": 21005, "key": "NoviceGiftAward", "value": "2_600;1_60"})",
                R"({"id": 21005, "key": "NoviceGiftAward", "value": "2_600;1_60"},
                   {"id": 21006, "key": "NoviceGiftAward", "value": "2_600;1_60"})"),
         R"(CFG/UDataGameConfig.json, row 21006, key: repeats the key "NoviceGiftAward")"},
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

        const Start start = StartOn(folder.Path());
        EXPECT_FALSE(start.reachedTheTitle);
        EXPECT_THAT(start.complaints, testing::Contains(testing::StartsWith("script:1: until LoginUI: " + told)));

        const std::vector<std::string> findings = check::Run({folder.Path()});
        ASSERT_FALSE(findings.empty());
        EXPECT_EQ(findings.front(), told);
    }
}

/// A mistake planted in the bundled tables: the rule of the game's that it breaks, by its topic and words as it is
/// declared, and the line that tells it. A mistake that no rule tells, such as a table that does not load, has none.
struct PlantedRow {
    const char* topic;
    const char* rule;
    ContentEdit edit;
    std::string line;
};

void PrintTo(const PlantedRow& row, std::ostream* out) {
    *out << row.line;
}

/// A mistake told by the rule's own words at a place, such as "CFG/UDataLevel.json, row 11004".
PlantedRow AtRow(const char* topic, const char* rule, ContentEdit edit, const std::string& place) {
    return {topic, rule, std::move(edit), place + ": " + rule};
}

/// The bundled table with one cell of the row of that id set. The tables write a row a line.
ContentEdit Cell(const std::string& table, int id, const std::string& column, engine::Json value) {
    const std::string file = "CFG/" + table + ".json";
    const std::string bundled = engine::Files::Read(DINER_SOURCE_DIR "/content/" + file).value_or("");
    const size_t start = bundled.find(engine::Format("{\"id\": {0},", id));
    const std::string line = bundled.substr(start, bundled.find('\n', start) - start);
    const bool comma = line.ends_with(',');
    engine::Json row = engine::Json::Parse(comma ? line.substr(0, line.size() - 1) : line).value_or(engine::Json());
    row.Set(column, std::move(value));
    return {file, line, row.Dump() + (comma ? "," : "")};
}

/// The bundled table without its last row, which is that of the id.
ContentEdit WithoutLastRow(const std::string& table, int id) {
    const std::string file = "CFG/" + table + ".json";
    const std::string bundled = engine::Files::Read(DINER_SOURCE_DIR "/content/" + file).value_or("");
    const size_t start = bundled.find(engine::Format("{\"id\": {0},", id));
    return {file, ",\n  " + bundled.substr(start, bundled.find('\n', start) - start), ""};
}

/// Chapters beyond the tenth, announced, and a first chapter with eleven stages of stars.
ContentEdit ElevenChapters() {
    engine::Json rows =
        engine::Json::Parse(engine::Files::Read(DINER_SOURCE_DIR "/content/CFG/UDataChapter.json").value_or(""))
            .value_or(engine::Json());
    engine::Json announced = rows.Items().back();
    std::vector<std::string> stages;
    for (int stage = 1; stage <= 11; ++stage) stages.push_back(engine::Format("{0}_10", stage));
    rows.Items().front().Set("starAward", engine::Join(stages, ";"));
    for (int chapter = 4; chapter <= 11; ++chapter) {
        announced.Set("id", 14000 + chapter).Set("chapter", chapter);
        rows.Items().push_back(announced);
    }
    return {"CFG/UDataChapter.json", "", rows.Dump()};
}

/// An album of 128 pictures, one more than its save can hold.
ContentEdit FullAlbum() {
    std::vector<std::string> pictures;
    for (int picture = 1; picture <= 128; ++picture) {
        pictures.push_back(
            engine::Format(R"({{"id": {0}, "chapter": 1, "group": 1, "imgName": "album_meadow"}})", 20000 + picture));
    }
    return {"CFG/UDataCollect.json", "", "[" + engine::Join(pictures, ",") + "]"};
}

// These loaded and the indexes took them, but they break play: a win that takes 70,000 coins, a level that costs no
// stamina, a black level, a level that never ends or throws at its start. Each rule that breaks play has one here.
std::vector<PlantedRow> PlantedRows() {
    return {
        // Read as the game reads it, blanks and all.
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataLevel.json", R"("goldAward": "75;40;40")", R"("goldAward": " -70000 ;40;40")"},
         "CFG/UDataLevel.json, row 11004, goldAward: -70000 is not within 0 to 100000"},
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataLevel.json", R"({"id": 11004, "name": "Level 4", "level": 4)",
          R"({"id": 11004, "name": "Level 4", "level": " 1001")"},
         "CFG/UDataLevel.json, row 11004, level: 1001 is not within 1 to 999"},
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataStuff.json", R"("countMax": 4,)", R"("countMax": 2147483647,)"},
         "CFG/UDataStuff.json, row 10003, countMax: 2147483647 is not within 1 to 20"},
        // A 0-or-1 column reads nothing else.
        {nullptr,
         nullptr,
         {"CFG/UDataLevel.json", R"("NpcAddSpeed": 0)", R"("NpcAddSpeed": 2)"},
         R"(CFG/UDataLevel.json: the table does not load: row 1: column "NpcAddSpeed": "2" is neither 0 nor 1)"},
        // An entry of a list that names nothing, or is missing.
        {"ranges",
         "an entry of a list of ids that is no whole number",
         {"CFG/UDataLevel.json", R"("foodLib": "9002,9003,9008")", R"("foodLib": "9002,,9008")"},
         R"(CFG/UDataLevel.json, row 11002, foodLib: "9002,,9008" has an entry "" that is no whole number)"},
        {"ranges",
         "an entry of a list of ids that is no whole number",
         {"CFG/UDataLevel.json", R"("npcLib": "8001,8002,8003")", R"("npcLib": ",8001,8002,8003")"},
         R"(CFG/UDataLevel.json, row 11001, npcLib: ",8001,8002,8003" has an entry "" that is no whole number)"},
        {"references",
         "an id that names no row of the table that the game looks in",
         {"CFG/UDataLevel.json", R"("npcLib": "8001,8002,8003")", R"("npcLib": "8001,8777,8003")"},
         "CFG/UDataLevel.json, row 11001, npcLib: UDataNPC has no id 8777"},
        {"references",
         "an id that names no row of the table that the game looks in",
         {"CFG/UDataRole.json", R"("skillBox": 2001)", R"("skillBox": 2999)"},
         "CFG/UDataRole.json, row 1001, skillBox: UDataSkill has no id 2999"},
        // A cell of numbers that the game reads only at a level's start or its win, where it then threw.
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2_x;3_0")"},
         R"(CFG/UDataLevel.json, row 11001, countLib: "2_x" is not a pair of numbers such as 1_2)"},
        // Read as the game reads it, a whole number and nothing else.
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2_0.5;3_0")"},
         R"(CFG/UDataLevel.json, row 11001, countLib: "2_0.5" is not a pair of numbers such as 1_2)"},
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataLevel.json", R"("goldAward": "65;30;30")", R"("goldAward": "65;x;30")"},
         R"(CFG/UDataLevel.json, row 11001, goldAward: "x" is not a valid number)"},
        {"ranges",
         "a fixed order that is not 1 to 3 of the level's dishes",
         {"CFG/UDataLevel.json", R"("fixFood": "9008;9002;9002")", R"("fixFood": "9008;9099;9002")"},
         R"(CFG/UDataLevel.json, row 11001, fixFood: the order "9099" is not 1 to 3 dishes of foodLib)"},
        // The starter pack's days, read when its buyer comes back for a day's gift.
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataGameConfig.json", R"("value": "5")", R"("value": "x")"},
         R"(CFG/UDataGameConfig.json, row 21004, NoviceGiftDay: "x" is not a valid number)"},
        // A station's list with a number for each level: the first throws when a dish is served, the second cooks
        // at once at level 2.
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataStuff.json", R"("goldNum": "2;3;4")", R"("goldNum": "2;x;4")"},
         R"(CFG/UDataStuff.json, row 10001, goldNum: "x" is not a valid number)"},
        {"references",
         "an empty entry in a cell of numbers or ids",
         {"CFG/UDataStuff.json", R"("makeTime": "5;4;3")", R"("makeTime": "5;;3")"},
         R"(CFG/UDataStuff.json, row 10003, makeTime: "5;;3" has an entry "" that is no whole number)"},
        // An empty entry in any cell of numbers or ids: the upgrade screen read it as 0 and the served dish passed
        // it over, and a text list of ids was not read at all.
        {"references",
         "an empty entry in a cell of numbers or ids",
         {"CFG/UDataStuff.json", R"("goldNum": "2;3;4")", R"("goldNum": "2;;4")"},
         R"(CFG/UDataStuff.json, row 10001, goldNum: "2;;4" has an entry "" that is no whole number)"},
        {"references",
         "an empty entry in a cell of numbers or ids",
         {"CFG/UDataFood.json", R"("stuff_gold": "10021,10024")", R"("stuff_gold": "10021,,10024")"},
         R"(CFG/UDataFood.json, row 9012, stuff_gold: "10021,,10024" has an entry "" that is no whole number)"},
        {"references",
         "an empty entry in a cell of numbers or ids",
         {"CFG/UDataLevel.json", R"("countLib": "1_4;2_0;3_0")", R"("countLib": "1_4;2_0;3_0;")"},
         R"(CFG/UDataLevel.json, row 11001, countLib: "1_4;2_0;3_0;" has an entry "" that is no whole number)"},
        {"references",
         "an empty entry in a cell of numbers or ids",
         {"CFG/UDataActivityLevel.json", R"("9_15;2_200")", R"("_9_15;2_200")"},
         R"(CFG/UDataActivityLevel.json, row 19006, boxAward_1: "_9_15;2_200" has an entry "" that is no whole number)"},
        // The lessons too, which the start otherwise leaves to the check.
        {"references",
         "an empty entry in a cell of numbers or ids",
         {"CFG/UDataGuide.json", R"("stuffArr": "10008;1;0")", R"("stuffArr": "10008;1;0|")"},
         R"(CFG/UDataGuide.json, row 13010, stuffArr: "10008;1;0|" has an entry "" that is no whole number)"},
        {"references",
         "an id that names no row of the table that the game looks in",
         {"CFG/UDataGuide.json", R"("foodArr": "9002;9008")", R"("foodArr": " 9002;9099")"},
         "CFG/UDataGuide.json, row 13040, foodArr: UDataFood has no id 9099"},
        // A lesson that waits for hours before it shows, with the screen held for it.
        {"ranges",
         "a number outside its range, or a cell of numbers that the game cannot read",
         {"CFG/UDataGuide.json", R"("waitTime": 0.4})", R"("waitTime": 36000})"},
         "CFG/UDataGuide.json, row 13012, waitTime: 36000 is not within 0 to 10"},
        // A number that is missing reads as 0: a level that costs nothing.
        {"ranges",
         "a column that the game reads and a row leaves out, without a default",
         {"CFG/UDataLevel.json", R"("powerCost": 2, )", ""},
         "CFG/UDataLevel.json, row 11001, powerCost: is missing, and the game needs it"},
        // A shop card cut short shows blank, and a gift code that counts below 1 takes what it says it gives.
        {"offers",
         "a price record that the game cannot sell by",
         {"CFG/UDatapayConfig.json", R"("1_1_0_25___0_0_1$2$500$$")", R"("1_1_0_")"},
         R"(CFG/UDatapayConfig.json, item 5001: "1_1_0_" is not kind_count_coins_diamonds_materials__0_0_rewards)"},
        {"offers",
         "a gift code that cannot give what it says, or a file of codes that does not load",
         {"Offline/GiftCodes.json", R"("1_2_300")", R"("1_2_-5")"},
         R"(Offline/GiftCodes.json, code WELCOME: "1_2_-5" counts -5, and a reward counts 1 or more)"},
        // The customers' table with only the row that stands for none.
        {"ranges",
         "a table of customers, dishes or stations with only its placeholder row",
         {"CFG/UDataNPC.json", "", R"([{"id": 8000, "name": "placeholder"}])"},
         "CFG/UDataNPC.json: the table holds only its placeholder row, and the game cannot do without its rows"},
        // A station's time is read as a whole number, and one that is none threw when it started cooking.
        {"ranges", "a number outside its range, or a cell of numbers that the game cannot read",
         Cell("UDataStuff", 10003, "makeTime", "5;2.5;3"),
         R"(CFG/UDataStuff.json, row 10003, makeTime: "2.5" is not a valid number)"},
        // The size of an order is 1 to 3: at the largest int, the level's start drew orders of that many dishes.
        {"ranges", "a number outside its range, or a cell of numbers that the game cannot read",
         Cell("UDataLevel", 11001, "countLib", "2147483647_4;2_4;3_1"),
         "CFG/UDataLevel.json, row 11001, countLib: 2147483647 is not within 1 to 3"},

        AtRow("tables", "needs an id above 0", Cell("UDataShop", 5012, "id", -5012), "CFG/UDataShop.json, row -5012"),
        {"tables", "the id is taken in another table", Cell("UDataShop", 5001, "id", 1000),
         "CFG/UDataShop.json, row 1000: the id is taken in UDataRole"},

        // A customer without its model threw every frame.
        {"references", "names no template", Cell("UDataNPC", 8002, "prefab", "Wolf"),
         R"(CFG/UDataNPC.json, row 8002, prefab: no template "NPC/Wolf")"},
        {"references", "template must be named", Cell("UDataNPC", 8002, "prefab", ""),
         "CFG/UDataNPC.json, row 8002, prefab: must not be empty"},
        {"references", "names no material", Cell("UDataLevel", 11004, "levelBg", "level_bg_none"),
         R"(CFG/UDataLevel.json, row 11004, levelBg: no material "LoadMaterial/level_bg_none")"},
        {"references", "material must be named", Cell("UDataLevel", 11004, "levelBg", ""),
         "CFG/UDataLevel.json, row 11004, levelBg: must not be empty"},

        AtRow("levels", "another row has this level number", Cell("UDataLevel", 11005, "level", 4),
              "CFG/UDataLevel.json, row 11005"),
        // The first never ended, the second was lost at once.
        AtRow("levels", "levelType 1 needs an NPCCount", Cell("UDataLevel", 11001, "NPCCount", 0),
              "CFG/UDataLevel.json, row 11001"),
        AtRow("levels", "levelType 2 needs a LevelTime", Cell("UDataLevel", 11801, "LevelTime", 0),
              "CFG/UDataLevel.json, row 11801"),
        AtRow("levels", "levelTarget must be three ascending numbers above 0",
              Cell("UDataLevel", 11004, "levelTarget", "30;20;40"), "CFG/UDataLevel.json, row 11004"),
        AtRow("levels", "levelTarget asks for more likes or orders than there are customers",
              Cell("UDataLevel", 11001, "winCondition", 2), "CFG/UDataLevel.json, row 11001"),
        AtRow("levels", "goldAward needs three numbers", Cell("UDataLevel", 11001, "goldAward", "65;30"),
              "CFG/UDataLevel.json, row 11001"),
        // No customer came, and the stamina was taken; the same without any countLib.
        AtRow("levels", "countLib needs an order size with a count above 0",
              Cell("UDataLevel", 11001, "countLib", "1_0;2_0;3_0"), "CFG/UDataLevel.json, row 11001"),
        AtRow("levels", "countLib needs an order size with a count above 0", Cell("UDataLevel", 11002, "countLib", ""),
              "CFG/UDataLevel.json, row 11002"),
        AtRow("levels", "foodLib needs a dish other than 9006 and 9007, which are never drawn in advance",
              Cell("UDataLevel", 11003, "foodLib", "9006"), "CFG/UDataLevel.json, row 11003"),
        AtRow("levels", "an endless level has winCondition 1", Cell("UDataLevel", 11801, "winCondition", 2),
              "CFG/UDataLevel.json, row 11801"),
        AtRow("levels", "countLib needs a count for size 1 and for every size that the endless chances reach",
              Cell("UDataLevel", 11801, "countLib", "1_5;2_5;3_0"), "CFG/UDataLevel.json, row 11801"),
        AtRow("levels", "finialProp needs a chance for each size of startProp",
              Cell("UDataEndLessLevel", 15001, "finialProp", "1_20;2_45"), "CFG/UDataEndLessLevel.json, row 15001"),

        AtRow("chapters", "the chapters must run 1, 2, ...", Cell("UDataChapter", 14002, "chapter", 4),
              "CFG/UDataChapter.json, row 14002"),
        AtRow("chapters", "nextChapterAward must be an award text of item ids",
              Cell("UDataChapter", 14001, "nextChapterAward", "1_60;99_5"), "CFG/UDataChapter.json, row 14001"),
        AtRow("chapters", "with more than 10 chapters, more than 10 starAward stages share their save keys",
              ElevenChapters(), "CFG/UDataChapter.json, row 14001"),
        {"chapters", "needs each key that the activity reads",
         Cell("UDataActivityLevel", 19004, "activityKey", "levelGaps"),
         R"(CFG/UDataActivityLevel.json: needs the key "levelGap")"},
        AtRow("chapters", "a box holds an award text of item ids",
              Cell("UDataActivityLevel", 19006, "activityValue", "99_15;2_200"),
              "CFG/UDataActivityLevel.json, row 19006"),
        AtRow("chapters", "must give stations of the activity a number from 1 to their levelMax and countMax",
              Cell("UDataActivityLevel", 19011, "activityValue", "10049_9;10050_2"),
              "CFG/UDataActivityLevel.json, row 19011"),
        {"chapters", "\"itemID\" must be an item", Cell("UDataActivityLevel", 19002, "activityValue", "99"),
         R"(CFG/UDataActivityLevel.json: "itemID" must be an item)"},
        {"chapters", "\"LevelStuff_0\" must set every dispenser's machine",
         Cell("UDataActivityLevel", 19010, "activityValue", "10042_2;10043_2;10052_2;10050_1"),
         R"(CFG/UDataActivityLevel.json: "LevelStuff_0" must set every dispenser's machine)"},
        AtRow("chapters", "the album holds 1 to 127 pictures", FullAlbum(), "CFG/UDataCollect.json"),

        AtRow("kitchens", "a station's id is 10001 to 10998", Cell("UDataStuff", 10009, "id", 10999),
              "CFG/UDataStuff.json, row 10999"),
        AtRow("kitchens", "a dish's id is 9001 to 9998", Cell("UDataFood", 9013, "id", 9999),
              "CFG/UDataFood.json, row 9999"),
        AtRow("kitchens", "a chain starts with a station of kind 2, 3, 4 or 7",
              Cell("UDataFood", 9002, "stuff", "10005,10003"), "CFG/UDataFood.json, row 9002"),
        AtRow("kitchens", "a chain lists no station with a nextStuff", Cell("UDataFood", 9002, "stuff", "10002,10001"),
              "CFG/UDataFood.json, row 9002"),
        AtRow("kitchens", "a chain repeats a station", Cell("UDataFood", 9003, "stuff", "10002,10003,10003"),
              "CFG/UDataFood.json, row 9003"),
        AtRow("kitchens", "a base's first dish is the base alone, and every other is a dish plus one station",
              Cell("UDataFood", 9004, "stuff", "10002,10005,10006"), "CFG/UDataFood.json, row 9004"),
        AtRow("kitchens", "kind 3 needs a feeder of kind 6", Cell("UDataStuff", 10007, "modelType", 1),
              "CFG/UDataStuff.json, row 10008"),
        AtRow("kitchens", "nextStuff leads round in a circle", Cell("UDataStuff", 10002, "nextStuff", 10001),
              "CFG/UDataStuff.json, row 10001"),

        {"offers", "the code needs the items that it names", Cell("UDataItem", 112, "id", 113),
         "CFG/UDataItem.json: the code needs item 112"},
        AtRow("offers", "item ids form two runs without gaps, from 1 and from above 100",
              Cell("UDataItem", 9, "id", 10), "CFG/UDataItem.json, row 10"),
        AtRow("offers", "minutes of unlimited stamina must be 0 to 1440", Cell("UDataShop", 5002, "goodsNum", 2000),
              "CFG/UDataShop.json, row 5002"),
        AtRow("offers", "itemType 1 and 2 need an itemEffect", Cell("UDataStage", 16002, "itemEffect", 0),
              "CFG/UDataStage.json, row 16002"),
        AtRow("offers", "itemType 4 gives item 3", Cell("UDataStage", 16004, "itemId", 4),
              "CFG/UDataStage.json, row 16004"),
        AtRow("offers", "itemType 5 gives item 4", Cell("UDataStage", 16005, "itemId", 3),
              "CFG/UDataStage.json, row 16005"),
        AtRow("offers", "the code needs the cooks 1000 to 1003", WithoutLastRow("UDataRole", 1003),
              "CFG/UDataRole.json"),
        AtRow("offers", "the cooks' ids must run 1000, 1001, ...", Cell("UDataRole", 1001, "id", 1005),
              "CFG/UDataRole.json, row 1005"),
        AtRow("offers", "cook 1002 needs a videoTime, and no other may have one",
              Cell("UDataRole", 1002, "videoTime", 0), "CFG/UDataRole.json, row 1002"),
        AtRow("offers", "levelExp needs a number above 0 for each level below maxLevel",
              Cell("UDataSkill", 2000, "levelExp", "100;200"), "CFG/UDataSkill.json, row 2000"),
        AtRow("offers", "describe may hold no braces but {0}",
              Cell("UDataSkill", 2000, "describe", "Everything cooks in {1} seconds."),
              "CFG/UDataSkill.json, row 2000"),
        {"offers", "needs the settings that the code reads", Cell("UDataGameConfig", 21005, "key", "NoviceGiftAwards"),
         R"(CFG/UDataGameConfig.json: needs the key "NoviceGiftAward")"},
        AtRow("offers", "the starter pack's screen counts 5 days", Cell("UDataGameConfig", 21004, "value", "7"),
              "CFG/UDataGameConfig.json, row 21004"),
        AtRow("offers", "the starter pack's screen announces 600 of one item and 60 of another",
              Cell("UDataGameConfig", 21005, "value", "2_600;1_50"), "CFG/UDataGameConfig.json, row 21005"),

        // What the rows ask of the price table: a lesson or a pack that adds nothing, an upgrade that can never be
        // bought, a card or an item that gives what it does not show, and a first cook that has to be hired.
        {"offers",
         "the code sells items 5, 6, 111 and 112, each adding what its screen expects",
         {"CFG/UDatapayConfig.json", "1_1_0_120___0_0_1$111$1$$", "1_1_0_120___0_0_1$2$1$$"},
         "CFG/UDatapayConfig.json: buying one 111 must add 111"},
        {"offers",
         "a station needs a price record for each level that it can be raised to",
         {"CFG/UDatapayConfig.json", "|0_3_180_0___0_0_2$10005$3$$", ""},
         "CFG/UDataStuff.json, row 10005: needs a price record whose reward raises it to level 3"},
        AtRow("offers", "needs a price record that adds goodsNum of goodsId (of item 8, for stamina)",
              {"CFG/UDatapayConfig.json", "1$4$3$$", "1$4$2$$"}, "CFG/UDataShop.json, row 5003"),
        AtRow("offers", "needs a price record that adds its itemId",
              {"CFG/UDatapayConfig.json", "0_0_1$108$1$$", "0_0_1$107$1$$"}, "CFG/UDataStage.json, row 16002"),
        AtRow("offers", "cook 1000 is free",
              {"CFG/UDatapayConfig.json", "1_1_0_0___0_0_1$1000$", "1_1_0_5___0_0_1$1000$"},
              "CFG/UDataRole.json, row 1000"),

        AtRow("guidance", "the tutorial leads round in a circle", Cell("UDataGuide", 13015, "nextStep", 10),
              "CFG/UDataLevel.json, row 11001"),

        // A customer's template that is no customer threw every frame; one whose menu never showed never ordered,
        // and a cook's show that never ended kept the level from starting. None of these levels ended.
        {"models",
         "a customer's template needs the node \"model\"",
         {"NPC/Customer.json", R"("name": "model")", R"("name": "figure")"},
         R"(NPC/Rabbit.json: no child "model")"},
        {"models",
         "a customer's animator needs the states, behaviours and transitions by which it moves on",
         {"NPC/Customer.json", R"("when": 100)", R"("when": 101)"},
         R"(NPC/Rabbit.json, node "model": no transition when 100)"},
        {"models",
         "a cook's skill show calls OnAnimatorEvent once, when it ends",
         {"UIPrefabs/GameSkill/Banner.json", "OnAnimatorEvent", "OnEnd"},
         R"(UIPrefabs/GameSkill/1000.json: the state "1000" must call OnAnimatorEvent exactly once, or the level never )"
         "starts"},
        // The card past the last page threw as the shop opened, and the goods from it on could never be bought.
        AtRow("screens", "iconParentTran needs a page for every six rows of UDataShop",
              {"UIPrefabs/ShopUI.json", R"("repeat": 3)", R"("repeat": 1)"}, "UIPrefabs/ShopUI.json"),
        // The map's first lesson waited for ever for a tap on a level that its own Canvas drew under the overlay.
        AtRow("guidance",
              "the element that a step waits for a tap on has a Canvas of its own, so the overlay covers it",
              {"UIPrefabs/Map/Parts/LevelNode.json", R"("note": "One stop on a chapter's road.",)",
               R"("note": "One stop on a chapter's road.", "Canvas": {},)"},
              "CFG/UDataGuide.json, row 13001"),

        // A station that a level lacks leaves its dishes unmade and the level lost; a name that is no number, or a
        // part that the kitchen looks up and that is missing, threw as the level started.
        {"layouts",
         "a level's layout needs a node under \"Stuff\" for each station",
         {"UIPrefabs/GameLevel/Level1.json", R"({"name": "10001", )", R"({"name": "10091", )"},
         R"(UIPrefabs/GameLevel/Level1.json, node "Stuff": no child "10001")"},
        {"layouts",
         "a node under a layout's \"Stuff\" is named by a number",
         {"UIPrefabs/GameLevel/Level1.json", R"({"name": "10012", )", R"({"name": "Rack", )"},
         R"(UIPrefabs/GameLevel/Level1.json, node "Stuff/Rack": is not named by a station id)"},
        {"layouts",
         "a station's node holds the parts that the kitchen looks up for its kind",
         {"UIPrefabs/GameLevel/Parts/Source.json", R"("name": "ClickBtn")", R"("name": "Click")"},
         R"(UIPrefabs/GameLevel/Level1.json, node "Stuff/10001": no child "ClickBtn")"},
        // A map that is missing or lacks a node that its screen looks up threw as it opened, and one with a stop too
        // few left its last level out of reach.
        {"maps", "a playable chapter has its map", Cell("UDataChapter", 14003, "chapterOpen", 1),
         R"(CFG/UDataChapter.json, row 14003: no template "UIPrefabs/Map/Map3")"},
        {"maps",
         "a chapter's map has a stop for each of its levels, with the button, icon and number of each",
         {"UIPrefabs/Map/Map1.json", "[703, -29], [798, -77]]", "[703, -29]]"},
         R"(UIPrefabs/Map/Map1.json, node "Level": needs exactly 21 children)"},
        {"maps",
         "a chapter's map holds the buildings, train and gate that its screen looks up",
         {"UIPrefabs/Map/Parts/ChapterMap.json", R"({"name": "HUOCHE_OUT")", R"({"name": "OUT")"},
         R"(UIPrefabs/Map/Map1.json, node "Trale": no child "HUOCHE_OUT")"},
        {"maps",
         "the activity's map has a stop for each of its levels, and its boxes what its screen looks up",
         {"UIPrefabs/Map/Parts/GiftBox.json", R"("name": "light")", R"("name": "glow")"},
         R"(UIPrefabs/Map/Map901.json, node "box/Box1": no child "light")"},
    };
}

// One test for each mistake, so that they run side by side: each starts the game and runs the whole check.
class PlantedMistake : public testing::TestWithParam<PlantedRow> {};

TEST_P(PlantedMistake, StopsTheStartInTheCheckWords) {
    const auto& [topic, rule, edit, expected] = GetParam();
    SCOPED_TRACE(expected);
    const engine::TemporaryFolder folder;
    engine::Files::Write(folder.Path() + "/" + edit.file, edit.from.empty() ? edit.to : EditedBundled(edit));

    const Start start = StartOn(folder.Path());
    EXPECT_FALSE(start.reachedTheTitle);
    EXPECT_THAT(start.complaints, testing::Contains(HasSubstr(expected)));

    EXPECT_THAT(check::Run({folder.Path()}), testing::Contains(expected));
}

INSTANTIATE_TEST_SUITE_P(BrokenContent, PlantedMistake, testing::ValuesIn(PlantedRows()),
                         [](const auto& row) { return std::to_string(row.index); });

// Read as the loader reads them, these start, and the check, which reads the loaded rows, finds nothing in them. A
// level ended by its customers reads no time, and one ended by the clock no count of customers.
TEST(BrokenContentTest, CellsThatTheGameReadsAsLegalStartAndPassTheCheck) {
    for (const ContentEdit& edit :
         {Cell("UDataLevel", 11001, "id", 11001.0), Cell("UDataLevel", 11002, "id", " 11002"),
          Cell("UDataGameConfig", 21004, "value", " 5 "),
          ContentEdit{"CFG/UDataLevel.json", R"("levelType": 1, "NPCCount": 5, "LevelTime": 0, )",
                      R"("levelType": 1, "NPCCount": 5, )"},
          ContentEdit{"CFG/UDataLevel.json", R"("levelType": 2, "NPCCount": 0, "LevelTime": 60, )",
                      R"("levelType": 2, "LevelTime": 60, )"}}) {
        SCOPED_TRACE(edit.to);
        const engine::TemporaryFolder folder;
        engine::Files::Write(folder.Path() + "/" + edit.file, EditedBundled(edit));

        const Start start = StartOn(folder.Path());
        EXPECT_TRUE(start.reachedTheTitle) << engine::Join(start.complaints, "\n");

        EXPECT_THAT(check::Run({folder.Path()}), testing::IsEmpty());
    }
}

// A rule that breaks play and has no planted mistake could stop nothing, or stop the bundled content, unseen.
TEST_F(ProgramTest, EveryRuleThatBreaksPlayHasAPlantedMistake) {
    std::set<std::pair<std::string, std::string>> declared, planted;
    for (const rules::Declaration& rule : TableRules::Declarations()) {
        if (rule.effect.StopsTheStart()) {
            declared.emplace(rule.topic, rule.words);
        } else {
            EXPECT_STRNE(rule.effect.Why(), "") << rule.words;
        }
    }
    for (const PlantedRow& row : PlantedRows()) {
        if (row.rule) planted.emplace(row.topic, row.rule);
    }
    EXPECT_EQ(planted, declared);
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
    const Start start = StartOn(folder.Path());
    EXPECT_TRUE(start.reachedTheTitle) << engine::Join(start.complaints, "\n");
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
