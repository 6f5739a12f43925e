#pragma once

#include "framework/UTools.h"
#include "framework/screen/UPanelManager.h"
#include "support/EngineTest.h"

/// The bundled content with a UI root and its screen manager, but no boot screen and no services.
class ScreenRootsTest : public ContentTest {
protected:
    void SetUp() override {
        Start();
        Build(R"({"name": "UIScene", "anchor": "stretch", "PlainTipHandler": {},
            "UPanelManager": {"tipsPrefab": "Widgets/Tip"}, "children": [{"name": "Canvas", "anchor": "stretch", "children": [
                {"name": "_NormalRoot", "anchor": "stretch", "Canvas": {"band": 0}},
                {"name": "_PopupRoot", "anchor": "stretch", "Canvas": {"band": 1}},
                {"name": "_TipRoot", "anchor": "stretch", "Canvas": {"band": 2}}]}]})");
        UTools::CheckTransform();
        manager = UPanelManager::Instance();
    }

    engine::Ref<UPanelManager> manager;
};
