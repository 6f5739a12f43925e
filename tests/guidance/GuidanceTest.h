#pragma once

#include "data/DataTest.h"
#include "data/records/UDataGuide.h"
#include "engine/base/Json.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "framework/UTools.h"
#include "guidance/NoticeGuide.h"

/// The bundled guidance screens over small tables and a stand-in screen, "Stage", with the buttons "A" and "B".
class GuidanceTest : public DataTest {
protected:
    GuidanceTest() { options.bundledContent = true; }

    void SetUp() override {}

    /// Writes a table whose rows take from `defaults` what they do not say themselves. A row without an id gets one
    /// of its own, above every table's range, since the game refuses to start on an id that a table holds twice.
    void WriteTable(const std::string& name, std::string_view rows, std::string_view defaults = "{}") {
        engine::Json table = engine::Json::Parse(rows).value();
        const engine::Json common = engine::Json::Parse(defaults).value();
        int position = 0;
        for (engine::Json& row : table.Items()) {
            for (const auto& [key, value] : common.Members()) {
                if (!row.Has(key)) row.Set(key, value);
            }
            if (!row.Has("id")) row.Set("id", 900000 + position);
            ++position;
        }
        WriteContent("CFG/" + name + ".json", table.Dump());
    }

    /// Starts with these tutorial rows; a row is a button step on "A" unless it says otherwise.
    void Begin(std::string_view steps) {
        WriteTable("UDataGuide", steps,
                   R"({"guideType": 2, "selectTran": "Stage/A", "scaleVal": 1, "fingerRotate": "0;0;0"})");
        Relaunch();
        UTools::CheckTransform();  // Its frame step reads the back key.
        Build(R"({"children": [{"name": "LanguageMgr", "LanguageMgr": {}},
            {"name": "UIScene", "anchor": "stretch", "UPanelManager": {}, "children": [{"name": "Canvas", "anchor": "stretch", "children": [
                {"name": "_NormalRoot", "anchor": "stretch", "Canvas": {"band": 0}, "URootsLayer": 0},
                {"name": "_PopupRoot", "anchor": "stretch", "Canvas": {"band": 1}, "URootsLayer": 10000}]}]}]})")
            ->At("UIScene")
            ->SetParent(nullptr);
        stage = Build(R"({"name": "Stage", "pos": [40, 20], "children": [
            {"name": "A", "pos": [-200, 0], "size": 100, "Button": {}}, {"name": "B", "pos": [200, 0], "size": 100, "Button": {}}]})",
                      engine::Node::Find("UIScene/Canvas/_NormalRoot"));
        a = stage->At("A");
        b = stage->At("B");
    }

    void TapOn(const engine::Ref<engine::Node>& node) {
        Step(2);
        Click(engine::Ui::CentreOf(*node));
        Step(2);
    }

    /// The tutorial step on screen; 0 for none.
    static int Shown() {
        const UDataGuide* row = NoticeGuide::HasInstance() ? NoticeGuide::Instance()->DisplayedStep() : nullptr;
        return row ? row->step : 0;
    }

    engine::Ref<engine::Node> stage, a, b;
};
