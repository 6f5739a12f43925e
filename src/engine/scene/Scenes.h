#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// A scene load in the background. It goes on when its last handle is dropped.
class SceneLoad {
public:
    /// Rises to 0.9 and stays there while activation is held; 1 once the scene is active.
    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1.0f; }

    bool allowActivation = true;

private:
    friend class Scenes;
    int index = 0;
    float progress = 0.0f;
};

/// Loads the scenes "Scenes/<index>": templates whose children become the roots. A load destroys every root that is
/// not kept.
class Scenes {
public:
    /// The first scene loads at once, any later one at the end of the frame.
    static void Load(int index);
    /// Replaces a load that is still under way.
    static std::shared_ptr<SceneLoad> LoadInBackground(int index);
    /// -1 before the first load.
    static int ActiveIndex();

    /// Sets "Component.field=value" on every such component of the first scene, before its creation steps. The value
    /// is JSON or plain text. Throws `std::invalid_argument` for a bad form, component or field.
    static void Override(std::string_view assignment);

private:
    friend class World;
    static void Advance();
};

}  // namespace engine
