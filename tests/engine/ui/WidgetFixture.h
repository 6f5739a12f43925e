#pragma once

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Slots.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"

/// An empty scene with a content folder of its own, stepped as the main loop would. Points are canvas points.
class WidgetFixture : public testing::Test {
protected:
    WidgetFixture() {
        engine::Resources::AddFolder(folder.Path());
        engine::Log::AddListener(
            [](const std::string& text, const std::string&, engine::LogKind) { ADD_FAILURE() << text; });
    }
    ~WidgetFixture() override { engine::World::Shutdown(); }

    void Write(const std::string& file, const std::string& text) {
        engine::Files::Write(folder.Path() + "/" + file, text);
    }

    /// Builds `root`, which fills the canvas, from the JSON of its children.
    void Build(const std::string& children) {
        const std::string name = "Screen" + std::to_string(++screens);
        Write(name + ".json", R"({"anchor": "stretch", "children": [)" + children + "]}");
        root = engine::Instantiate(name);
        Step();
    }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            engine::Ui::BeginFrame();
            engine::World::Step(1.0f / 60);
            engine::World::EndFrame();
            engine::Ui::Layout();
        }
    }

    void Click(engine::Vec2 point) { Drag(point, point); }

    /// Comes to rest before letting go, so that nothing is flicked.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Ui::FeedPointerDown(engine::CanvasToScreen(from));
        Step();
        engine::Ui::FeedPointerMove(engine::CanvasToScreen(to));
        Step(30);
        engine::Ui::FeedPointerUp(engine::CanvasToScreen(to));
        Step();
    }

    engine::Slots slots;
    engine::TemporaryFolder folder;
    engine::Ref<engine::Node> root;
    int screens = 0;
};
