#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Puts a named material on a 1 x 1 quad that is scaled to cover the canvas. What is missing is logged.
class LoadMaterialManager {
public:
    static constexpr const char* materialPath = "LoadMaterial/";

    /// The quad is always scaled, whatever `isFull` says.
    static void SetMaterialByName(engine::Ref<engine::Node> tr, const std::string& matName, bool isFull = true);
    static void SetTransFull(engine::Ref<engine::Node> tr);
};
