#pragma once

// Small components that work on the renderers and materials of their own object.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
struct Material;
class Trail;
}  // namespace engine

using Materials = std::vector<std::shared_ptr<engine::Material>>;

/// Sets the render queue of the shared materials, and so of every object that uses them.
class KelvoRenderQueue : public engine::Component {
public:
    static void Describe(engine::Type<KelvoRenderQueue>& type);

    /// `SetQueue`, then switches the component off.
    void SetRenderQueue();
    void SetQueue();
    /// The materials of the object's own renderers; finding none is logged.
    Materials GetMaterial() const;
    /// Logs each material's queue.
    void GetQueue();

    void OnFirstFrame() override;

    int renderQueueBase = 3000;
    bool autoPlay = true;
};

/// Sets the sorting order of the object's own renderers.
class KelvoSortingOrder : public engine::Component {
public:
    static void Describe(engine::Type<KelvoSortingOrder>& type);

    /// `SetOrder`, then switches the component off.
    void SetSortingOrder();
    void SetOrder();
    /// Logs each renderer's order.
    void GetOrder();

    void OnFirstFrame() override;

    int sortingOrder = 200;
    bool autoPlay = true;
};

/// Scrolls a shared material's picture, and puts it back when destroyed. Without a picture it switches itself off.
class KelvoUVAnim : public engine::Component {
public:
    static void Describe(engine::Type<KelvoUVAnim>& type);

    /// Wraps by one repeat of the picture, whatever the bounds are.
    static float GetOffset(float offsetVal, float min, float max);

    void SetMaterial(std::shared_ptr<engine::Material> animMaterialVal);
    /// True when there is nothing to scroll.
    bool CheckMaterial() const;
    /// Takes the material's present offset as the one to start from and to restore.
    void Init();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// The renderer's shared material unless set.
    std::shared_ptr<engine::Material> animMaterial;
    engine::Vec2 offsetSpeed{1.0f, 1.0f};
    engine::Vec2 offsetMin{-1.0f, -1.0f}, offsetMax{1.0f, 1.0f};

private:
    engine::Vec2 defOffset, currOffset;
};

/// Tiles and scrolls the renderer's own copies of its materials.
class VarloUvAnimation : public engine::Component {
public:
    static void Describe(engine::Type<VarloUvAnimation>& type);

    bool isEnable() const { return _isEnable; }
    void SetIsEnable(bool value);
    /// One scroll step.
    void UpdateFrame();

    void OnCreate() override;
    void OnFrame() override;

    float fTilingX = 1.0f, fTilingY = 1.0f;
    float fStartOffsetX = 0.0f, fStartOffsetY = 0.0f;
    float fScrollSpeedX = 0.0f, fScrollSpeedY = 0.0f;
    /// At 0 the speeds are per second. Above 0 they are per frame, times `scrollCurve` at game time / this.
    float fDurationTime = 0.0f;
    engine::Curve scrollCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};

private:
    float offsetX = 0.0f, offsetY = 0.0f;
    bool _isEnable = true;
    Materials mats;
};

/// Cuts the old trail of a pooled object that is shown again before the trail has faded.
class TrailRendererClear : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Trail> rend;
    /// The trail's normal length in seconds.
    float time = 0.0f;
    float hideTime = 0.0f;
    /// A cut is running.
    bool isUpdate = false;
};

/// Feeds an effect's materials the object's place ("_Position") and the scale of its root ("_Scale").
class UEffectAdjust : public engine::Component {
public:
    static void Describe(engine::Type<UEffectAdjust>& type);

    void OnFirstFrame() override;
    void OnLateFrame() override;

    bool isShareMat = true;

private:
    Materials mats;
    engine::Ref<engine::Node> mTransRoot;
};
