#pragma once

#include "engine/scene/Component.h"

/// Squashes its node for a moment. A station's button is an invisible area, so the layout binds it to this handler
/// to make the thing under the finger answer every tap.
class TapSquash : public engine::Component {
public:
    static void Describe(engine::Type<TapSquash>& type);

    void OnTap();

private:
    /// The share by which the node flattens and widens.
    float strength = 0.12f;
    engine::Tween tween;
};
