#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

/// An empty scene for widgets. Points are canvas points.
class WidgetFixture : public EngineTest {
protected:
    /// Builds `root`, which fills the canvas, from the JSON of its children.
    void Show(const std::string& children) {
        root = Build(R"({"anchor": "stretch", "children": [)" + children + "]}");
        Step();
    }

    void ClickAt(engine::Vec2 point) { SlowDrag(point, point); }

    /// Comes to rest before letting go, so that nothing is flicked.
    void SlowDrag(engine::Vec2 from, engine::Vec2 to) {
        engine::Ui::FeedPointerDown(engine::CanvasToScreen(from));
        Step();
        engine::Ui::FeedPointerMove(engine::CanvasToScreen(to));
        Step(30);
        engine::Ui::FeedPointerUp(engine::CanvasToScreen(to));
        Step();
    }

    engine::Ref<engine::Node> root;
};
