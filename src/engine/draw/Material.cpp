/*
 * Reads materials from JSON and shares one instance per path for as long as the application's
 * slots live. A material field given as a string goes through that cache, while an object of
 * fields makes a material of its own.
 */
#include "engine/draw/Material.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<Material>> loaded;
};

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("texture", &Material::mainTexture).Field("color", &Material::color);
    type.Field("offset", &Material::mainTextureOffset).Field("scale", &Material::mainTextureScale);
    type.Field("renderQueue", &Material::renderQueue);
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    // A reference into the map, so the assignment below also fills the cache. After a missing or
    // malformed resource the entry stays null, and the next call tries again.
    std::shared_ptr<Material>& material = Slot<Library>().loaded[path];
    if (material) return material;
    const std::optional<std::string> text = Resources::ReadText(path, "json");
    if (!text) return nullptr;
    try {
        std::string error;
        const std::optional<Json> json = Json::Parse(*text, &error);
        if (!json) Binder::Fail(error);
        material = std::make_shared<Material>(Binder(nullptr).Read<Material>(*json));
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    // "ui/glow" gives "glow"; without a slash, `npos + 1` is 0 and the whole path is the name.
    material->name = path.substr(path.rfind('/') + 1);
    return material;
}

void ReadValue(std::shared_ptr<Material>& value, const Json& json, const Binder& binder) {
    if (json.IsNull()) {
        value = nullptr;
    } else if (json.IsString()) {
        value = Material::Load(json.AsString());
        if (!value) Log::Missing("material", json.AsString());
    } else {
        value = std::make_shared<Material>(binder.Read<Material>(json));
    }
}

}  // namespace engine
