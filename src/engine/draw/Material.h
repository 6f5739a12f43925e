#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/draw/Sprite.h"

namespace engine {

template <class T>
class Type;

/// The surface of a `MaterialRenderer`: a repeating picture and a colour. A material resource is a JSON object of
/// these fields.
struct Material {
    static void Describe(Type<Material>& type);

    /// Every caller gets the same instance. Null when there is no such resource; throws when it is malformed.
    static std::shared_ptr<Material> Load(const std::string& path);

    std::string name;
    Sprite mainTexture;
    Color color;
    /// In repeats of the picture.
    Vec2 mainTextureOffset;
    Vec2 mainTextureScale{1, 1};
    /// The materials of one renderer are drawn from the lowest queue up.
    int renderQueue = 3000;
    /// Named four-number properties that effects hand to each other.
    std::map<std::string, std::array<float, 4>> vectors;
};

/// A resource path, or an object of fields for a material of its own.
void ReadValue(std::shared_ptr<Material>& value, const Json& json, const Binder& binder);

}  // namespace engine
