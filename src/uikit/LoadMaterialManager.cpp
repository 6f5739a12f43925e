/*
 * Stretches a quad over the canvas and gives it a material loaded by name. The canvas size is
 * measured on first use and shared by later calls through a slot.
 */
#include "uikit/LoadMaterialManager.h"

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/ui/MaterialRenderer.h"
#include "toolkit/KelvoLog.h"
#include "uikit/ResourcesUtil.h"

namespace {

constexpr const char* kCanvasPath = "UIScene/Canvas";

struct CanvasSize {
    void Init() {
        // A positive width marks the size as measured; the initial -1 lets the first call through.
        if (screenW > 0.0f) return;
        const engine::Ref<engine::Node> canvas = engine::Node::Find(kCanvasPath);
        if (!canvas) KelvoLog::Error(engine::Format("找不到 {0}", kCanvasPath));
        // Without a canvas the screen's size is used and kept likewise, so a positive one also
        // stops the search and its message from repeating.
        screenW = canvas ? canvas->Size().x : engine::Platform::ScreenWidth();
        screenH = canvas ? canvas->Size().y : engine::Platform::ScreenHeight();
    }

    float screenW = -1.0f;
    float screenH = -1.0f;
};

}  // namespace

void LoadMaterialManager::SetTransFull(engine::Ref<engine::Node> tr) {
    if (!tr) {
        engine::Log::Error("需要赋值的Transform为空");
        return;
    }
    CanvasSize& size = engine::Slot<CanvasSize>();
    size.Init();
    tr->SetLocalScale({size.screenW, size.screenH, tr->LocalScale().z});
}

void LoadMaterialManager::SetMaterialByName(engine::Ref<engine::Node> tr, const std::string& matName, bool /*isFull*/) {
    // Scaling comes first, so the quad is sized even if the material fails to load. It also logs a
    // null node, hence the silent return below.
    SetTransFull(tr);
    if (!tr) return;

    const engine::Ref<engine::MaterialRenderer> renderer = tr->Get<engine::MaterialRenderer>();
    if (!renderer) {
        engine::Log::Error("需要赋值的Renderer为空");
    } else if (matName.empty()) {
        engine::Log::Error("需要加载的Material名称错误：");
    } else if (const auto material = ResourcesUtil::LoadMaterial(materialPath + matName)) {
        renderer->SetSharedMaterial(material);
    } else {
        engine::Log::Error("该路径下加载不到材质球：" + (materialPath + matName));
    }
}
