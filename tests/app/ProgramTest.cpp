#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/Game.h"
#include "check/Check.h"
#include "drive/Script.h"
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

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
        {unseen, "--save-dir /dev/null/save", "cannot write to the save folder"},
        {unseen, "--save-dir " + SaveFolder(), "another copy of the game"},
        {"", save, "no display"},
    };
    for (const auto& [environment, arguments, reason] : cases) {
        const Outcome outcome = RunProgram(environment, arguments);
        EXPECT_NE(outcome.exitCode, 0) << arguments;
        EXPECT_THAT(engine::Split(outcome.output, '\n'), testing::ElementsAre(HasSubstr(reason), "")) << arguments;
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
        {[](const fs::path& folder) {
             fs::create_directories(folder / "Language");
             fs::create_symlink(folder / "gone.txt", folder / "Language/en.txt");
         },
         "Language/en.txt: cannot be read from {0}: it is a link to nothing"},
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

// A content folder may keep notes beside what it changes. A link to nothing among them stopped the start.
TEST(BrokenContentTest, FilesThatTheGameNeverReadsStopNothing) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder folder;
    for (const char* file : {"docs/old-notes.txt", "CFG/notes.txt", "Sound/Menu/waltz.recipes", "README"}) {
        fs::create_directories((fs::path(folder.Path()) / file).parent_path());
        fs::create_symlink(folder.Path() + "/gone", folder.Path() + "/" + file);
    }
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
        std::pair<std::string, std::string> words;
    };
    const Case cases[] = {
        {"zh_Hans", {"en_GB"}, {}, chinese},
        {"", {"fr_FR", "zh_CN"}, {}, chinese},
        // Refused, an option leaves the choice to the system; a folder that is missing leaves the others.
        {"tlh", {"zh_CN"}, {}, chinese},
        {"zh_Hans", {}, {"/no/such/folder"}, chinese},
        {"en", {"zh_CN"}, {}, english},
        {"zh_Hans", {}, {blank.Path()}, english},
    };
    for (const auto& [language, locales, content, words] : cases) {
        GameOptions options;
        options.language = language;
        options.contentFolders = content;
        const Game::Refusal refusal = Game::RefusalWords(options, locales);
        EXPECT_EQ(std::pair(refusal.heading, refusal.button), words) << language << " " << engine::Join(content, " ");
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
        const FullDisk fullDisk;
        engine::Store::SetInt("coins", coins);
        engine::Store::Flush();
        Step();
    }
    EXPECT_EQ(TextAt("ServicePage/Title"), "Not saved");
    EXPECT_EQ(Screens().size(), screensBefore + 1);
}

using ScreenTemplateTest = GameTest;

// Templates load when their screen first opens, after the start-up has let the content through.
TEST_F(ScreenTemplateTest, OneThatIsCutShortNamesItsFileWhenItsScreenOpens) {
    const std::string bundled = *engine::Files::Read(DINER_SOURCE_DIR "/content/UIPrefabs/RoleUI.json");
    WriteContent("UIPrefabs/RoleUI.json", bundled.substr(0, bundled.size() / 2));
    Drive("include common/no-guidance.drive\ninclude common/first-gift.drive\ninclude common/title-to-map.drive");
    drive::Script script(*this);
    script.Run("tap MenuUI/RoleBtn", "script");
    EXPECT_THAT(
        script.Complaints(),
        testing::Contains(HasSubstr("script:1: tap MenuUI/RoleBtn: exception: UIPrefabs/RoleUI.json: parse error")));
    EXPECT_THAT(script.Complaints(), testing::Contains(HasSubstr("missing template \"UIPrefabs/RoleUI\"")));
}

}  // namespace
