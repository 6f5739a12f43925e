/*
 * Turns the JSON files of the sprite index and the sprite sets into plain structs; a file that is
 * missing or does not parse gives an empty optional.
 */
#include "uikit/ResourcesUtil.h"

#include "engine/base/Json.h"
#include "engine/io/Resources.h"

namespace {

std::optional<engine::Json> LoadJson(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::ReadText(path, "json");
    return text ? engine::Json::Parse(*text) : std::nullopt;
}

}  // namespace

std::optional<SpriteIndex> ResourcesUtil::LoadSpriteIndex(const std::string& path) {
    const std::optional<engine::Json> json = LoadJson(path);
    if (!json) return std::nullopt;
    SpriteIndex index;
    for (const engine::Json& end : (*json)["groupList"].Items()) index.groupList.push_back(end.AsInt());
    for (const engine::Json& name : (*json)["dataList"].Items()) index.dataList.push_back(name.AsString());
    return index;
}

std::optional<SpriteItem> ResourcesUtil::LoadSpriteItem(const std::string& path) {
    const std::optional<engine::Json> json = LoadJson(path);
    if (!json) return std::nullopt;
    SpriteItem set;
    // The file holds bare names, and the set's own path serves as their folder: the name "b" in
    // the set "ui/a" becomes "ui/a/b".
    for (const engine::Json& name : (*json)["sprList"].Items()) set.sprList.push_back(path + "/" + name.AsString());
    return set;
}

void ResourcesUtil::ClearAll() {
    engine::Sprite::ReleaseUnused();
}
