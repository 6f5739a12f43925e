#pragma once

#include "engine/ui/Control.h"

/// Turns the shop's pages by a swipe: one that ends left of where it began goes forward, any other goes back.
class SlideShopPage : public engine::Component, public engine::DragHandler {
public:
    void OnBeginDrag(const engine::PointerEvent& eventData) override;
    void OnEndDrag(const engine::PointerEvent& eventData) override;

private:
    engine::Vec2 startPos1, endPos1;
};
