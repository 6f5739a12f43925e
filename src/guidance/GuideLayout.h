#pragma once

// How the rows of the tutorial, the soft guide and the stories refer to things on screen.

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace GuideLayout {

/// Where the paths of rows start.
inline constexpr const char* startPath = "UIScene/Canvas/_NormalRoot/";

/// Reads "x;y;z"; nothing when the text has fewer than three parts.
std::optional<engine::Vec3> GetStringArrPos(const std::string& pos);

}  // namespace GuideLayout

/// The one guide character that a screen shows. It is loaded anew only when the name changes.
class GuideCharacter {
public:
    /// Puts the character `name` on `mount`. The empty name changes nothing.
    void Show(const std::string& name, engine::Ref<engine::Node> mount);

private:
    std::string roleName;
    engine::Ref<engine::Node> modelObj;
};
