#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Takes a subtree out of the hierarchy's order. Things are drawn, and take taps, by band, then by the sorting order
/// of their nearest overriding canvas, then in hierarchy order. Every canvas passes taps to its widgets.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    int sortingOrder = 0;
    bool overrideSorting = true;
    /// Inherited when not set; 0 at the top.
    std::optional<int> band;
};

/// Fades a subtree, or lets taps pass through it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool blocksRaycasts = true;
};

/// Clips the node's descendants, and their taps, to the upright box around its rectangle.
class Mask : public Component {};

/// Marks a subtree as a figure with depth, which shows through a graphic that has `showsModels`.
class Model : public Component {
public:
    static void Describe(Type<Model>& type);

    /// The canvas height below which something else hides the figure, so that it does not show through there.
    float floor = -CanvasHeight / 2;
};

/// Marks the node that stands for the viewer. The view itself is fixed.
class Camera : public Component {
public:
    /// Null when the scene has none.
    static Ref<Camera> Main();
};

}  // namespace engine
