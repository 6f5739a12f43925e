#pragma once

#include "engine/core/Math.h"
#include "toolkit/KelvoInstanceEasy.h"

/// Remembers the size of the root canvas; it is 0 until the title screen sets it.
class UIUtil : public KelvoInstanceEasy<UIUtil> {
public:
    void SetRootSize(engine::Vec2 vec) { sizeVec = vec; }
    float RootWidth() const { return sizeVec.x; }
    float RootHeight() const { return sizeVec.y; }

private:
    engine::Vec2 sizeVec;
};
