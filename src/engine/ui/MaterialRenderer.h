#pragma once

#include "engine/draw/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The base of models and effects. They draw like graphics of their nearest canvas and take no taps.
class MaterialRenderer : public Drawable {
public:
    static void Describe(Type<MaterialRenderer>& type);

    /// The first material, or null. Changing it changes every renderer that shares it.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Replaces the shared materials by copies that only this renderer uses, the first time it is called.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();

    int OrderOnNode() const override { return sortingOrder; }

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    int sortingOrder = 0;

private:
    std::vector<std::shared_ptr<Material>> copies;
};

/// Its materials over the node's rectangle; a node without a size is a 1 x 1 square, to be scaled.
class Quad : public MaterialRenderer {
public:
    static void Describe(Type<Quad>& type);

    void Draw(Painter& painter) override;
};

/// A sprite at its native size, centred on the node.
class SpriteRenderer : public MaterialRenderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(Painter& painter) override;

    Sprite sprite;
    Color color;
};

}  // namespace engine
