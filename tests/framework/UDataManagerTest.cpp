/*
 * Declares three small record types and fills their tables from text, to pin down how cells become
 * members, how broken tables are told, how records are found and how a language's texts replace
 * those of the rows. Load writes the tables and restarts the game, so each call reads them anew.
 * The tests then ask the static UDataManager for records, and compare pointers where the same
 * record must survive.
 */
#include "framework/UDataManager.h"

#include "engine/base/Strings.h"
#include "framework/language/ULanguageManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Has no table of its own; it stands between the base and the beast so that a query can ask for a
// class in the middle.
class Creature : public UDataBase {};

class UDataBeast : public Creature {
public:
    UDATA_TABLE(UDataBeast, 30000, 30999);

    UDATA_COLUMN(int, hp, 生命);
    // No test writes a cell for this column: the second part of an "hp" cell fills it.
    UDATA_COLUMN(int, hpInc, 生命成长);
    UDATA_COLUMN(float, speed, 速度);
    UDATA_COLUMN(bool, tame, 驯服);
    UDATA_COLUMN(std::string, note, 备注);
    UDATA_LIST_COLUMN(prey, 猎物);
};

class UDataPlant : public UDataBase {
public:
    UDATA_TABLE(UDataPlant, 31000, 31999);

    UDATA_COLUMN(std::string, name, 名称);
};

class UDataSign : public UDataBase {
public:
    UDATA_TABLE(UDataSign, 32000, 32999);
    // Lists the columns that a language file may replace. "size" is left out, so a translated row
    // cannot change it.
    UDATA_TEXTS("name", "words");

    UDATA_COLUMN(std::string, words, 字);
    UDATA_COLUMN(int, size, 大小);
};

class UDataManagerTest : public EngineTest {
protected:
    void Load(std::string_view beasts) {
        WriteContent("CFG/UDataBeast.json", beasts);
        WriteContent("CFG/UDataPlant.json", R"([{"id": 31000, "name": "Fern"}])");
        // No record type has this name, so the text must never be parsed; otherwise the counts of
        // logged errors would be off.
        WriteContent("CFG/NoSuchRecord.json", "not even JSON");
        Restart();
    }
};

TEST_F(UDataManagerTest, CellsReachTheirMembersAndTheirTextForms) {
    Load(R"([{"id": "30001", "name": "Fox", "hp": "10&2&5", "speed": 1.50, "tame": 1, "note": "salt&pepper",
              "prey": "4,x,6&7", "unknown": [1]},
             {"id": 30002, "hp": 2.0, "tame": 0, "note": true, "prey": ""}])");
    const auto beasts = UDataManager::Find<UDataBeast>();
    ASSERT_EQ(beasts.size(), 2u);

    const UDataBeast& fox = *beasts[0];
    // The cell "10&2&5" gives hp 10 and hpInc 2, and the third part is dropped. An id written as a
    // string is taken as a number.
    EXPECT_EQ(std::tuple(fox.id, fox.hp, fox.hpInc, fox.speed, fox.tame), std::tuple(30001, 10, 2, 1.5f, true));
    EXPECT_EQ(fox.note, "salt");
    // Lists are split at commas only, and an item that is not a whole number becomes 0: "x" and
    // "6&7" both do.
    EXPECT_THAT(fox.prey, ElementsAre(4, 0, 0));
    EXPECT_EQ(fox.Values.at("_s_prey"), "4,x,6&7");
    EXPECT_FALSE(fox.Values.contains("prey"));
    // The text form is made from the number, so 1.50 in the file is matched by "1.5".
    EXPECT_TRUE(fox.CheckProperty(UDataBeast::speed_速度, "1.5"));

    EXPECT_EQ(std::tuple(beasts[1]->hp, beasts[1]->tame, beasts[1]->note), std::tuple(2, false, "True"));
    EXPECT_THAT(beasts[1]->prey, ElementsAre(0));
    EXPECT_EQ(CountLogged("解析配置文件"), 0);
}

TEST_F(UDataManagerTest, ABrokenTableIsLoggedAndLeftOutWhileTheOthersLoad) {
    // Rows are counted from 1 in the messages. A null fails even in a column that no member
    // claims, although an array passes there in the test above.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"prey": ""}, {"prey": "", "hp": 1.5}])", R"(row 2, column "hp")"},
        {R"([{"prey": "", "hp": ""}])", R"(column "hp")"},
        {R"([{"prey": "", "hp": "10&"}])", R"(column "hp")"},
        {R"([{"prey": "", "speed": "fast"}])", R"(column "speed")"},
        {R"([{"prey": "", "tame": true}])", R"(column "tame")"},
        {R"([{"prey": "", "tame": 2}])", R"(column "tame")"},
        {R"([{"prey": "", "unknown": null}])", R"(column "unknown")"},
        {"[7]", "row 1"},
        {"{}", "CFG/UDataBeast"},
        {"[{", "CFG/UDataBeast"},
    };
    int failures = 0;
    for (const auto& [text, place] : cases) {
        SCOPED_TRACE(text);
        Load(text);
        EXPECT_TRUE(UDataManager::Find<UDataBeast>().empty());
        EXPECT_NE(UDataManager::GetValueById(31000), nullptr);
        // Each broken table adds two such lines, and the log runs on over the loop: 2, 4, 6 and so
        // on.
        EXPECT_EQ(CountLogged("解析配置文件 UDataBeast出错 => "), 2 * ++failures);
        EXPECT_THAT(LogLines().back().text, testing::HasSubstr(place));
    }
}

// The text form of a decimal has at most 15 digits, which is not what the author looks for in the file.
TEST_F(UDataManagerTest, ANumberThatDoesNotFitItsColumnIsQuotedAsWritten) {
    // 1e39 is beyond the range of a float, and 99999999999 beyond that of a 32-bit int. The
    // decimals fail because their columns take no fraction.
    for (const char* cell : {R"("hp": 12345678901234567890)", R"("hp": 1.50)", R"("speed": 1e39)", R"("tame": 2.50)",
                             R"("hp": 99999999999)"}) {
        Load(std::string(R"([{"prey": "", )") + cell + "}]");
        // Keeps the quotes of the column: "hp": 1.50 is cut into "hp" and, two characters further
        // on, 1.50.
        const std::string column(cell, std::string_view(cell).find(':'));
        const std::string written(std::string_view(cell).substr(column.size() + 2));
        EXPECT_THAT(UDataManager::Failures(),
                    ElementsAre(engine::Format(R"(CFG/UDataBeast.json: the table does not load: row 1: column {0}: )"
                                               R"("{1}" is not a valid number)",
                                               column, written)));
        TakeProblems();
    }
}

TEST_F(UDataManagerTest, QueriesGoByColumnIdAndBaseClass) {
    Load(R"([{"id": 30001, "hp": 3, "prey": ""}, {"id": 30002, "hp": 30, "prey": ""}])");
    const auto weak = UDataManager::Find<UDataBeast>("hp", "3");
    ASSERT_EQ(weak.size(), 1u);
    // Queries compare whole texts, so "3" finds neither 30 nor, written as "03", the 3 itself.
    EXPECT_TRUE(UDataManager::Find<UDataBeast>("hp", "03").empty());
    EXPECT_EQ(UDataManager::GetValueById<Creature>(30001), weak[0]);
    // An id that exists under another type gives null, just like an unknown id.
    EXPECT_EQ(UDataManager::GetValueById<UDataBeast>(31000), nullptr);
    EXPECT_EQ(UDataManager::GetValueById(5), nullptr);

    // A record's own name takes the column from the base.
    EXPECT_EQ(UDataManager::GetValueById<UDataPlant>(31000)->name, "Fern");
    EXPECT_EQ(UDataManager::GetValueById(31000)->name, "");

    UDataManager::Initialize();
    EXPECT_EQ(CountLogged("已经初始化过数据了"), 1);
    // The second Initialize must not load again, since that would replace the records that callers
    // already point to.
    EXPECT_EQ(UDataManager::GetValueById(30001), weak[0]);
}

// Loaded as tables without rows, they started the game to a map without levels or a cooks screen that throws.
TEST_F(UDataManagerTest, ANeededTableThatIsMissingOrEmptyIsToldWithItsFile) {
    WriteContent("CFG/UDataLevel.json", "[]");
    WriteContent("CFG/UDataRole.json", "");
    WriteContent("CFG/UDataChapter.json", R"([{"id": 14001, "chapter": 1}])");
    WriteContent("CFG/UDataShop.json", "nonsense");
    WriteContent("CFG/UDataStory.json", "[]");
    const std::vector<std::string> lacking = UDataManager::Lacking();

    // UDataStuff is not written above, so it is the missing one. Other needed tables may be
    // missing too, hence a superset.
    EXPECT_THAT(lacking, testing::IsSupersetOf({
                             "CFG/UDataLevel.json: the table is empty, and the game cannot do without its rows",
                             "CFG/UDataRole.json: the table is empty, and the game cannot do without its rows",
                             "CFG/UDataStuff.json: the table is missing, and the game cannot do without it",
                         }));
    // The chapters have rows, the shop does not load, which is told already, and the game plays without stories
    // and lessons.
    for (const char* told : {"UDataChapter", "UDataShop", "UDataStory", "UDataGuide"}) {
        EXPECT_THAT(lacking, testing::Not(testing::Contains(testing::HasSubstr(told))));
    }
}

TEST_F(UDataManagerTest, TheLanguagesTextsLieOverTheRowsAndFollowAChangeOfLanguage) {
    WriteContent("CFG/UDataSign.json", R"([{"id": 32001, "name": "Gate", "words": "Keep out", "size": 3},
                                           {"id": 32002, "name": "Well", "words": "Wishes"}])");
    // Size 9 must not get through, 32002 keeps its own name because the file gives none, and 32099
    // exists only here and so makes no record.
    WriteContent("Language/zh_Hans/UDataSign.json", R"([{"id": 32001, "name": "大门", "words": "请勿入内", "size": 9},
                                                         {"id": 32002, "words": "许愿"}, {"id": 32099, "name": "无"}])");
    // An object where an array of rows is expected, so this file fails and is logged.
    WriteContent("Language/de/UDataSign.json", R"({"id": 32001, "name": "Tor"})");
    const auto texts = [](const UDataSign* sign) { return std::tuple(sign->name, sign->words, sign->size); };

    ULanguageManager::SetLanguage("zh_Hans");
    const auto signs = UDataManager::Find<UDataSign>();
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(texts(signs[0]), std::tuple("大门", "请勿入内", 3));
    EXPECT_EQ(texts(signs[1]), std::tuple("Well", "许愿", 0));
    EXPECT_THAT(UDataManager::Find<UDataSign>("name", "大门"), ElementsAre(signs[0]));
    EXPECT_EQ(UDataManager::GetValueById(32099), nullptr);

    // The same records change their texts, and a language without a file of texts gets the tables' own.
    for (const char* code : {"en", "fr", "zh_Hans", "de"}) {
        ULanguageManager::SetLanguage(code);
        const bool chinese = std::string_view(code) == "zh_Hans";
        EXPECT_EQ(signs[0]->name, chinese ? "大门" : "Gate") << code;
        EXPECT_EQ(signs[1]->Values.at("words"), chinese ? "许愿" : "Wishes") << code;
    }
    EXPECT_EQ(CountLogged("解析文本文件 Language/de/UDataSign出错 => "), 1);
    TakeProblems();
}

}  // namespace
