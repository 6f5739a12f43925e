// Cells that name something else: a sprite, a sound, a template or another row.

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/rules/TableRules.h"

namespace check {
namespace {

enum Presence { Optional, Required };

/// Columns that name resources, one or several joined by ";".
struct ResourceColumns {
    const char* table;
    const char* columns;
    Presence presence;
    Kind kind;
    /// What the code makes of the cell.
    const char* pattern = "{0}";
};

constexpr ResourceColumns kResourceColumns[] = {
    {"UDataChapter", "Icon", Required, Kind::Sprite},
    {"UDataEndLessLevel", "Icon", Optional, Kind::Sprite},
    {"UDataFood", "foodIcon", Required, Kind::Sprite},
    {"UDataGuide", "guideAudio", Optional, Kind::Sound},
    {"UDataGuide", "modelName", Optional, Kind::Template, "Players/Guide/{0}"},
    {"UDataGuide", "foodStuff", Optional, Kind::Template, "UIPrefabs/GuideIcon/{0}"},
    {"UDataItem", "icon", Required, Kind::Sprite},
    {"UDataLevel", "levelBg", Required, Kind::Sprite},
    {"UDataLevel", "levelBg", Required, Kind::Material, "LoadMaterial/{0}"},
    {"UDataLevel", "desk", Optional, Kind::Sprite},
    {"UDataLevel", "levelPrefab Decorate", Required, Kind::Template, "UIPrefabs/GameLevel/{0}"},
    {"UDataNPC", "prefab", Required, Kind::Template, "NPC/{0}"},
    {"UDataNPC", "waitAudio enterAudio eatAudio", Optional, Kind::Sound},
    {"UDataRole", "icon", Optional, Kind::Sprite},
    {"UDataRole", "id", Required, Kind::Template, "UIPrefabs/GameSkill/{0}"},
    {"UDataRole", "roleModel", Required, Kind::Template, "Players/{0}"},
    {"UDataRole", "roleModel", Required, Kind::Template, "Players/Game/{0}"},
    {"UDataRole", "skillAudio enterAudio idleAudio levelAudio welcomeAudio nextComeAudio", Optional, Kind::Sound},
    {"UDataSkill", "namePic", Required, Kind::Sprite},
    {"UDataStage", "Icon", Required, Kind::Sprite},
    {"UDataStory", "iconName", Optional, Kind::Template, "Players/Guide/{0}"},
    {"UDataStory", "audio", Optional, Kind::Sound},
    {"UDataStuff", "lvSprite foodIcon", Required, Kind::Sprite},
    {"UDataStuff", "StuffIcon ripeFoodIcon bgIcon", Optional, Kind::Sprite},
    {"UDataStuff", "cookAudio countDownAudio", Optional, Kind::Sound},
};

/// A cell as the game has read it; a list as it is written.
std::string CellOf(const UDataBase& row, const std::string& column) {
    for (const std::string& key : {column, "_s_" + column}) {
        if (const auto found = row.Values.find(key); found != row.Values.end()) return found->second;
    }
    return {};
}

/// Calls `visit` with the place and the text of each name in the columns.
template <class Visit>
void ForEachName(Report& report, const ResourceColumns& entry, Visit visit) {
    for (const UDataBase* row : UDataManager::Rows(entry.table)) {
        if (IsPlaceholder(row->id)) continue;
        for (const std::string& column : engine::Split(entry.columns, ' ')) {
            const std::string where = row->Place(column);
            const std::vector<std::string> names = Pieces(CellOf(*row, column), ";,");
            report.Expect(entry.presence == Optional || !names.empty(), where, "must not be empty");
            for (const std::string& name : names) visit(where, name);
        }
    }
}

}  // namespace

void CheckReferences(Report& report) {
    for (const ResourceColumns& entry : kResourceColumns) {
        ForEachName(report, entry, [&](const std::string& where, const std::string& name) {
            report.ExpectExists(entry.kind, engine::Format(entry.pattern, name), where);
        });
    }
    // The lessons' and stories' steps and lines are read by the game's own rules, as the other rows' ids are.
    for (const std::string& fault : TableRules::LessonReferenceFaults()) report.Add(fault);
}

}  // namespace check
