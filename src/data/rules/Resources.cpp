// Cells that name a sprite, a sound, a template or a material.

#include <optional>

#include "data/rules/Rows.h"
#include "data/rules/Topics.h"
#include "engine/scene/Template.h"
#include "framework/sound/UDataSound.h"

namespace rules {
namespace {

enum Presence { Optional, Required };
enum class Kind { Sprite, Sound, Template, Material };

struct Catalogue {
    const char* noun;
    bool (*has)(const std::string& name);
    Effect effect;
};

// In the order of `Kind`. A template that is missing throws where it is built, every frame for a customer; a level
// without its background's material is black.
const Catalogue kCatalogues[] = {
    {"sprite", HasSprite, kMissingSprite},
    {"sound", [](const std::string& name) { return !UDataManager::Find<UDataSoundProp>("name", name).empty(); },
     CheckAlone("a sound that is missing is only silent")},
    {"template", engine::Template::Exists, BreaksPlay},
    {"material", engine::Template::Exists, BreaksPlay},
};

/// A lesson's or a story's pictures, which the lesson leaves out when they are missing.
constexpr Effect kLessonPicture = CheckAlone("a lesson's or a story's picture that is missing is left out");

/// Columns that name resources, one or several joined by ";".
struct ResourceColumns {
    const char* table;
    const char* columns;
    Presence presence;
    Kind kind;
    /// What the code makes of the cell.
    const char* pattern = "{0}";
    /// Where it is not the kind's own.
    std::optional<Effect> effect = std::nullopt;
};

constexpr ResourceColumns kResourceColumns[] = {
    {"UDataChapter", "Icon", Required, Kind::Sprite},
    {"UDataEndLessLevel", "Icon", Optional, Kind::Sprite},
    {"UDataFood", "foodIcon", Required, Kind::Sprite},
    {"UDataGuide", "guideAudio", Optional, Kind::Sound},
    {"UDataGuide", "modelName", Optional, Kind::Template, "Players/Guide/{0}", kLessonPicture},
    {"UDataGuide", "foodStuff", Optional, Kind::Template, "UIPrefabs/GuideIcon/{0}", kLessonPicture},
    {"UDataItem", "icon", Required, Kind::Sprite},
    {"UDataLevel", "levelBg", Required, Kind::Sprite},
    {"UDataLevel", "levelBg", Required, Kind::Material, "LoadMaterial/{0}"},
    {"UDataLevel", "desk", Optional, Kind::Sprite},
    {"UDataLevel", "levelPrefab", Required, Kind::Template, "UIPrefabs/GameLevel/{0}"},
    // A level without its decoration plays on without a bin.
    {"UDataLevel", "Decorate", Optional, Kind::Template, "UIPrefabs/GameLevel/{0}"},
    {"UDataNPC", "prefab", Required, Kind::Template, "NPC/{0}"},
    {"UDataNPC", "waitAudio enterAudio eatAudio", Optional, Kind::Sound},
    {"UDataRole", "icon", Optional, Kind::Sprite},
    {"UDataRole", "id", Required, Kind::Template, "UIPrefabs/GameSkill/{0}"},
    {"UDataRole", "roleModel", Required, Kind::Template, "Players/{0}"},
    {"UDataRole", "roleModel", Required, Kind::Template, "Players/Game/{0}"},
    {"UDataRole", "skillAudio enterAudio idleAudio levelAudio welcomeAudio nextComeAudio", Optional, Kind::Sound},
    {"UDataSkill", "namePic", Required, Kind::Sprite},
    {"UDataStage", "Icon", Required, Kind::Sprite},
    {"UDataStory", "iconName", Optional, Kind::Template, "Players/Guide/{0}", kLessonPicture},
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

/// Tells where the columns name nothing, or where a column that must name something is empty.
void CheckNames(Judge& judge, const ResourceColumns& entry) {
    const Catalogue& catalogue = kCatalogues[static_cast<int>(entry.kind)];
    const Effect effect = entry.effect.value_or(catalogue.effect);
    const std::string missing = engine::Format("names no {0}", catalogue.noun);
    const bool names = judge.Tries(effect, missing);
    const bool given =
        entry.presence == Required && judge.Tries(effect, catalogue.noun + std::string(" must be named"));
    if (!names && !given) return;
    const std::vector<std::string> columns = engine::Split(entry.columns, ' ');
    for (const UDataBase* row : UDataManager::Rows(entry.table)) {
        if (IsPlaceholder(row->id)) continue;
        for (const std::string& column : columns) {
            const std::vector<std::string> pieces = Pieces(CellOf(*row, column), ";,");
            if (given && pieces.empty()) judge.Tell(row->Place(column), "must not be empty");
            if (!names) continue;
            for (const std::string& name : pieces) {
                const std::string path = engine::Format(entry.pattern, name);
                if (!catalogue.has(path))
                    judge.Tell(row->Place(column), engine::Format("no {0} \"{1}\"", catalogue.noun, path));
            }
        }
    }
}

}  // namespace

void CheckResources(Judge& judge) {
    for (const ResourceColumns& entry : kResourceColumns) CheckNames(judge, entry);
}

}  // namespace rules
