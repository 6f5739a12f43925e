#include <map>

#include "check/Check.h"
#include "drive/Script.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The start refuses a content folder with lines that begin so, and the check reports the same.
void ExpectRefused(const std::string& folder, const std::vector<std::string>& lines) {
    drive::Session session;
    session.options.game.contentFolders = {folder};
    session.printer = [](const std::string&) {};
    drive::Script script(session);
    EXPECT_FALSE(script.Run("until LoginUI", "script"));
    session.Stop();
    const std::string told = engine::Join(script.Complaints(), "\n");
    const std::vector<std::string> findings = check::Run({folder});
    for (const std::string& line : lines) {
        EXPECT_THAT(told, HasSubstr(line));
        EXPECT_THAT(findings, Contains(StartsWith(line)));
    }
}

/// Bundled tables with columns taken out of some of their rows, written one row a line.
class Omissions {
public:
    explicit Omissions(std::string folder) : folder(std::move(folder)) {}

    void Drop(const std::string& table, int id, const std::string& column) {
        const std::string file = "CFG/" + table + ".json";
        if (!tables.contains(file))
            tables[file] = *engine::Json::Parse(*engine::Files::Read(DINER_SOURCE_DIR "/content/" + file));
        for (engine::Json& row : tables[file].Items()) {
            if (row["id"].AsInt() != id) continue;
            ASSERT_TRUE(row.Erase(column)) << table << " " << id << " has no " << column;
        }
        std::vector<std::string> rows;
        for (const engine::Json& row : tables[file].Items()) rows.push_back(row.Dump());
        engine::Files::Write(folder + "/" + file, "[\n" + engine::Join(rows, ",\n") + "\n]\n");
    }

private:
    std::string folder;
    std::map<std::string, engine::Json> tables;
};

// Left out, these read as 0 or nothing: a station of no kind lost its level, a level without its win condition gave
// the win at once, a skill of no kind did nothing, a level without its goals threw when tapped, one without its
// customers never filled, and a customer without its model threw every frame. Whatever the table, only a column whose
// record names a default may be left out.
TEST(RecordRulesTest, AColumnThatARowLeavesOutWithoutADefaultStopsTheStart) {
    const struct {
        const char* table;
        int id;
        const char* column;
    } omitted[] = {
        {"UDataLevel", 11003, "winCondition"}, {"UDataLevel", 11004, "levelTarget"}, {"UDataLevel", 11005, "npcLib"},
        {"UDataStuff", 10002, "modelType"},    {"UDataSkill", 2001, "skillType"},    {"UDataNPC", 8001, "prefab"},
        {"UDataGameConfig", 21004, "value"},   {"UDataGuide", 13010, "selectTran"},
    };
    const engine::TemporaryFolder folder;
    Omissions omissions(folder.Path());
    std::vector<std::string> lines;
    for (const auto& [table, id, column] : omitted) {
        omissions.Drop(table, id, column);
        lines.push_back(
            engine::Format("CFG/{0}.json, row {1}, {2}: is missing, and the game needs it", table, id, column));
    }
    // These have defaults, which the game plays with.
    omissions.Drop("UDataLevel", 11003, "guideStep");
    omissions.Drop("UDataStuff", 10003, "cookAudio");
    ExpectRefused(folder.Path(), lines);

    const std::vector<std::string> findings = check::Run({folder.Path()});
    for (const char* defaulted : {"guideStep", "cookAudio"})
        EXPECT_THAT(findings, testing::Not(Contains(HasSubstr(defaulted))));
}

}  // namespace
