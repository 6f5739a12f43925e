#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextLayout.h"

namespace engine {

class Painter;

struct GuiStyle {
    float fontSize = 20;
    Color textColor;
    Color background = Color::Clear();
    Align align = Align::Left;
};

/// Immediate-mode drawing above everything else. Call these from a frame step (usually `OnLateFrame`) in every frame
/// that should show them. Rectangles are in canvas units from the top left corner, y down.
namespace Gui {

/// A flat rectangle, or a sprite tinted by `color`.
void Box(const Rect& rect, Color color, const Sprite& sprite = {});
void Label(const Rect& rect, std::string text, const GuiStyle& style = {});
/// True in the frame in which it is clicked. It keeps the click from the scene.
bool Button(const Rect& rect, std::string text, const GuiStyle& style = {});

// For the pointer system and the renderer; points are screen points.
void BeginFrame();
/// Whether a button of the last frame lies at the point.
bool Covers(Vec2 point);
void Click(Vec2 pressed, Vec2 released);
void Paint(Painter& painter);

}  // namespace Gui
}  // namespace engine
