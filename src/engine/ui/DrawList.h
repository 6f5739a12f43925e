#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Model;

/// The rectangle that both cover; its width or height is 0 where they do not meet.
Rect Overlap(const Rect& a, const Rect& b);

/// The active scene, flattened from back to front. Drawing and the hit test both read it, so they cannot disagree.
/// It points into the scene: use it before any game code runs.
class DrawList {
public:
    /// What a node inherits from its ancestors.
    struct Context {
        Affine toCanvas;
        Rect clip{-CanvasWidth / 2, -CanvasHeight / 2, CanvasWidth, CanvasHeight};
        Color tint;
        int band = 0;
        int sortingOrder = 0;
        bool blocksRaycasts = true;
        const Model* model = nullptr;
    };

    /// A node's drawable or, where `drawable` is null, its rectangle that takes taps.
    struct Item {
        Node* node;
        Drawable* drawable;
        Context context;
    };

    static DrawList Collect();
    /// The subtrees handed to `Ui::Prepare` since the last call, each as though it were shown where it lies, and in
    /// white: they are for a painter that is preparing.
    static DrawList TakePrepared();

    /// A picture or a label, and what it covers of the canvas, cut to its clip: for a label, only its words.
    struct Shown {
        Node* node;
        Rect rect;
        bool words;
        /// What it would cover without its clip, as where it stands partly off the canvas.
        Rect drawn;
    };

    const std::vector<Item>& Items() const { return items; }
    /// What is drawn, back to front, but for blank labels and what is wholly transparent or clipped away.
    std::vector<Shown> Showing() const;
    void Paint(Painter& painter) const;
    /// The topmost node that takes taps at a canvas point, or null.
    Ref<Node> Hit(Vec2 point) const;

private:
    void Visit(Node& node, Context context, bool evenIfSwitchedOff = false);
    void PaintModelsBehind(const Item& cover, Painter& painter) const;

    std::vector<Item> items;
};

}  // namespace engine
