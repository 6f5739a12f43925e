#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

/// Sprites by name, through the sprite index. A missing widget or an empty name is logged and changes nothing; a name
/// that the index lacks leaves the widget without a sprite.
class LoadSpriteManager {
public:
    /// Empty when the index has no such name.
    static engine::Sprite LoadSprite(const std::string& spName);

    /// With `isSnap` the image takes the sprite's native size.
    static void LoadSpriteByName(const engine::Ref<engine::Image>& img, const std::string& spName, bool isSnap = false);
    static void LoadSpriteByName(const engine::Ref<engine::SpriteRenderer>& img, const std::string& spName);
    /// With `isHightNative`, and not `isSnap`, the image takes the sprite's shape with `width` as its longer side.
    static void LoadSpriteSetWidth(const engine::Ref<engine::Image>& img, const std::string& spName, bool isSnap,
                                   bool isHightNative, float width);

    static void ChangeSpriteGray(const engine::Ref<engine::Image>& img, bool isGray);
};
