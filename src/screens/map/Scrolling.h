#pragma once

#include "engine/core/Math.h"
#include "uikit/UIUtil.h"

/// The position, from 0 to 1, of a screen-wide scroll view that centres `x`, counted from its content's left edge.
inline float ScrollPositionCentredOn(float x, float contentWidth) {
    const float viewWidth = UIUtil::Instance().RootWidth();
    if (contentWidth <= viewWidth) return 0.0f;
    return engine::Clamp01((x - viewWidth * 0.5f) / (contentWidth - viewWidth));
}

/// On a 4:3 screen the maps are stretched by this much to fill its height.
inline constexpr engine::Vec3 TallScreenStretch = {1.0f, 1.35f, 1.0f};
