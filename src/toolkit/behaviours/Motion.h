#pragma once

// Small components that move, turn or remove their own object.

#include "engine/scene/Component.h"

/// Copies chosen axes of a target's position, and its rotation. Without a target at the start it switches itself off.
class KelvoFollow : public engine::Component {
public:
    static void Describe(engine::Type<KelvoFollow>& type);

    /// Starts anew and follows at once; call it after changing `target`.
    void SetFollow();

    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::Node> target;
    /// World values, else the local ones.
    bool isGlobal = true;
    bool isRot = true;
    bool isPosX = true, isPosY = true, isPosZ = true;

private:
    engine::Vec3 PositionOf(const engine::Node& object) const;

    /// Axes that are not followed stay where they were at the start.
    engine::Vec3 selfVec;
};

/// Keeps its object's forward axis on a target, by default the main camera.
class KelvoLookAt : public engine::Component {
public:
    static void Describe(engine::Type<KelvoLookAt>& type);

    /// Starts anew and turns at once.
    void SetLook();

    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::Node> target;
};

/// Moves at a steady speed, in world units a second.
class KelvoMonoMove : public engine::Component {
public:
    static void Describe(engine::Type<KelvoMonoMove>& type);

    void OnFrame() override;

    engine::Space moveSpace = engine::Space::Self;
    engine::Vec3 moveSpeed;
};

/// Turns at a steady speed, in degrees a second: `rotAngle` about `rotAxis` if `isAngle`, else by `rotSpeed`.
class KelvoMonoRotation : public engine::Component {
public:
    static void Describe(engine::Type<KelvoMonoRotation>& type);

    void OnFrame() override;

    engine::Space rotSpace = engine::Space::Self;
    bool isAngle = false;
    engine::Vec3 rotSpeed;
    engine::Vec3 rotAxis;
    float rotAngle = 0.0f;
};

/// Spins about the world's vertical.
class Rotate : public engine::Component {
public:
    void OnFirstFrame() override { angle = node->Rotation(); }
    void OnFrame() override;

private:
    engine::Vec3 angle;
};

/// Destroys or hides its object `life` real seconds after each enabling.
class autoDestroy : public engine::Component {
public:
    static void Describe(engine::Type<autoDestroy>& type);

    void OnEnable() override { curLife = life; }
    void OnFrame() override;

    float life = 0.0f;
    bool isHide = false;

private:
    float curLife = 0.0f;
};

/// Puts the animator on its object into a pose when asked.
class KelvoAnimator : public engine::Component {
public:
    static void Describe(engine::Type<KelvoAnimator>& type);

    /// The pose shows in this frame.
    void PlayAnim();

    /// The state, and the normalized time to start it at. An animator has one layer, so `layer` changes nothing.
    std::string anim;
    int layer = 0;
    float time = 0.0f;
};
