/*
 * Collects the boxes, labels and buttons asked for during a frame and paints them in the order of
 * the calls. `BeginFrame` must come first: it sets the previous list aside for `Covers` and drops
 * an old click. `Click` then stores the new press and release, which has to happen before the
 * `Button` calls that may take it, and `Paint` draws what has been added since.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <utility>

#include "engine/core/Slots.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Input.h"

namespace engine::Gui {
namespace {

struct Element {
    /// In screen points.
    Rect rect;
    std::string text;
    GuiStyle style;
    Sprite sprite;
    bool isButton = false;
};

struct State {
    std::vector<Element> elements;
    std::vector<Element> lastFrame;
    /// Where this frame's click began and ended, until a button takes it.
    std::optional<std::pair<Vec2, Vec2>> click;
};

// Flips y: a rectangle at y 10 and 30 high gets its lower edge at `CanvasHeight` - 40. The
// reference holds only until the next `Add`, which may move the elements.
Element& Add(const Rect& rect, std::string text, const GuiStyle& style) {
    const Rect onScreen{rect.x, CanvasHeight - rect.y - rect.height, rect.width, rect.height};
    return Slot<State>().elements.emplace_back(Element{onScreen, std::move(text), style, {}});
}

}  // namespace

void Box(const Rect& rect, Color color, const Sprite& sprite) {
    GuiStyle style;
    style.background = color;
    Add(rect, {}, style).sprite = sprite;
}

void Label(const Rect& rect, std::string text, const GuiStyle& style) {
    Add(rect, std::move(text), style);
}

bool Button(const Rect& rect, std::string text, const GuiStyle& style) {
    Element& button = Add(rect, std::move(text), style);
    button.isButton = true;
    auto& click = Slot<State>().click;
    // Both ends must lie inside, so a press dragged off the button does nothing.
    if (!click || !button.rect.Contains(click->first) || !button.rect.Contains(click->second)) return false;
    // The first button that matches takes the click, so an overlapping one called later does not
    // fire too.
    click.reset();
    return true;
}

void BeginFrame() {
    State& state = Slot<State>();
    state.lastFrame = std::exchange(state.elements, {});
    state.click.reset();
}

bool Covers(Vec2 point) {
    // The current list fills up only as the frame runs, so the finished one answers.
    const std::vector<Element>& shown = Slot<State>().lastFrame;
    return std::any_of(shown.begin(), shown.end(),
                       [&](const Element& element) { return element.isButton && element.rect.Contains(point); });
}

void Click(Vec2 pressed, Vec2 released) {
    Slot<State>().click.emplace(pressed, released);
}

void Paint(Painter& painter) {
    Affine screenToCanvas;
    screenToCanvas.origin = ScreenToCanvas({0, 0});
    painter.Place(screenToCanvas, screenToCanvas.Bounds({0, 0, CanvasWidth, CanvasHeight}), Color::White());
    for (const Element& element : Slot<State>().elements) {
        painter.Fill(element.rect, {element.sprite, element.style.background});
        TextStyle style;
        style.size = element.style.fontSize;
        style.align = element.style.align;
        style.truncate = true;
        style.richText = false;
        painter.DrawText(TextLayout::Make(element.text, style, element.rect), element.style.textColor);
    }
}

}  // namespace engine::Gui
