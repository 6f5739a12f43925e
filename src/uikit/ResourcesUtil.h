#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Material.h"
#include "engine/scene/Template.h"

/// Which set holds each sprite. The build derives it from the art (cmake/SpriteIndex.cmake).
struct SpriteIndex {
    /// For each set, where its segment of `dataList` ends.
    std::vector<int> groupList;
    /// One segment after another: a set's name, then the names of its sprites in order.
    std::vector<std::string> dataList;
};

/// A sprite set: the resource paths of its sprites, which are read only when one is asked for.
struct SpriteItem {
    std::vector<std::string> sprList;
};

/// Resources by path. Each loader answers an empty value when there is no such resource.
class ResourcesUtil {
public:
    static engine::Template LoadPrefab(const std::string& path) { return Load<engine::Template>(path); }
    static std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
        return Load<engine::Material>(path);
    }
    static std::optional<SpriteIndex> LoadSpriteIndex(const std::string& path);
    static std::optional<SpriteItem> LoadSpriteItem(const std::string& path);
    /// For any engine resource: `Template`, `Sprite`, `Material`, `AudioClip`.
    template <class T>
    static auto Load(const std::string& path) -> decltype(T::Load(path)) {
        return T::Load(path);
    }

    /// Frees the cached resources that nothing uses any more.
    static void ClearAll();
};
