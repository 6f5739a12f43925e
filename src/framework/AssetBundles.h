#pragma once

// Records for a loader of downloadable asset bundles. The game reads everything from its content folders.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

/// One entry of the bundle index.
struct ABInfoVO {
    int id = 0;
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    /// The ids of the bundles that this one needs.
    std::vector<int> dep;
    std::shared_ptr<void> bundle;
};

/// Where the loader asks for assets while it runs in an editor, which overrides `FindAsset`. A device has none.
class ABEditorLoad : public engine::Component {
public:
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::static_pointer_cast<T>(FindAsset(path, typeid(T)));
    }

protected:
    virtual std::shared_ptr<void> FindAsset(const std::string& path, const std::type_info& type);
};
