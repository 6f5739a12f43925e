#pragma once

#include "engine/scene/Component.h"

/// Lets its object survive scene loads.
class DontDestroyObject : public engine::Component {
public:
    void OnCreate() override { node->KeepAcrossScenes(); }
};
