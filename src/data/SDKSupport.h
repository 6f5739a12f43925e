#pragma once

#include <string>
#include <vector>

#include "data/DataSuport.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// The boot scene's holder of the data bridge and of the level numbers that the bridge reports. It also keeps the
/// game silent while the application is out of focus.
class SDKSupport : public engine::Component {
public:
    static void Describe(engine::Type<SDKSupport>& type);
    /// Null until the component has been created.
    static engine::Ref<SDKSupport> instance();

    /// Shows the sprite of `images` named `st`; without one, switches the image off.
    void SetSprite(engine::Image& im, const std::string& st) const;

    void OnCreate() override;
    void OnFocusChange(bool focused) override;

    int curLevel = 0;  ///< The level being entered.
    int maxLevel = 0;  ///< The highest level entered, endless levels left out.

private:
    std::vector<std::string> images;
    DataSuport dataSuport;
};
