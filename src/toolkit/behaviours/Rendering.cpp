/*
 * Adjusts how an object's renderers draw: their queue, sorting order, texture offset, trail length
 * and effect inputs. The queue and order setters work once and then switch themselves off, while
 * the scrolling and effect components write to their materials frame after frame. Shared materials
 * carry a change to other objects that use them, whereas those from `OwnMaterials` belong to one
 * renderer. The trail component works through its enable and disable calls, which compare the time
 * spent hidden with the trail's length.
 */
#include "toolkit/behaviours/Rendering.h"

#include "engine/scene/Type.h"
#include "engine/ui/Particles.h"
#include "toolkit/KelvoLog.h"

using engine::MaterialRenderer;
using engine::Ref;
using engine::Time;

ENGINE_REGISTER(KelvoRenderQueue);
ENGINE_REGISTER(KelvoSortingOrder);
ENGINE_REGISTER(KelvoUVAnim);
ENGINE_REGISTER(VarloUvAnimation);
ENGINE_REGISTER(TrailRendererClear);
ENGINE_REGISTER(UEffectAdjust);

namespace {

/// A cut shortens the trail to this many seconds, and lasts long enough for the old points to drop out.
constexpr float kCutLength = 0.01f;
constexpr float kCutSeconds = 0.02f;

// Works on a copy, so the renderer's own list keeps its empty slots. Callers can then use each
// entry without a null test, but an index no longer matches the slot: A, null, B becomes A, B.
Materials WithoutGaps(Materials materials) {
    std::erase(materials, nullptr);
    return materials;
}

}  // namespace

void KelvoRenderQueue::Describe(engine::Type<KelvoRenderQueue>& type) {
    type.MainField("renderQueueBase", &KelvoRenderQueue::renderQueueBase)
        .Field("autoPlay", &KelvoRenderQueue::autoPlay)
        .Handler("SetRenderQueue", &KelvoRenderQueue::SetRenderQueue)
        .Handler("SetQueue", &KelvoRenderQueue::SetQueue)
        .Handler("GetQueue", &KelvoRenderQueue::GetQueue);
}

// Runs at the first frame only. After that the component is off, and a new `renderQueueBase` needs
// another call of `SetQueue` or `SetRenderQueue`.
void KelvoRenderQueue::OnFirstFrame() {
    if (autoPlay) SetRenderQueue();
}

void KelvoRenderQueue::SetRenderQueue() {
    SetQueue();
    SetEnabled(false);
}

// The queue stays on the shared materials when this component is gone; nothing here puts the old
// value back.
void KelvoRenderQueue::SetQueue() {
    for (const auto& material : GetMaterial()) material->renderQueue = renderQueueBase;
}

// A material used by two renderers is returned twice. That does no harm when the queue is set, and
// gives two lines in `GetQueue`.
Materials KelvoRenderQueue::GetMaterial() const {
    const std::vector<Ref<MaterialRenderer>> renderers = node->GetAll<MaterialRenderer>();
    Materials materials;
    for (const Ref<MaterialRenderer>& renderer : renderers) {
        for (const auto& material : WithoutGaps(renderer->sharedMaterials)) materials.push_back(material);
    }
    // The two messages tell apart an object without renderers and one whose renderers hold no
    // material.
    if (materials.empty()) KelvoLog::Error(renderers.empty() ? "当前对象找不到 渲染对象" : "当前对象找不到 材质球");
    return materials;
}

void KelvoRenderQueue::GetQueue() {
    for (const auto& material : GetMaterial()) KelvoLog::Log("当前序列", material->renderQueue);
}

void KelvoSortingOrder::Describe(engine::Type<KelvoSortingOrder>& type) {
    type.MainField("sortingOrder", &KelvoSortingOrder::sortingOrder)
        .Field("autoPlay", &KelvoSortingOrder::autoPlay)
        .Handler("SetSortingOrder", &KelvoSortingOrder::SetSortingOrder)
        .Handler("SetOrder", &KelvoSortingOrder::SetOrder)
        .Handler("GetOrder", &KelvoSortingOrder::GetOrder);
}

void KelvoSortingOrder::OnFirstFrame() {
    if (autoPlay) SetSortingOrder();
}

void KelvoSortingOrder::SetSortingOrder() {
    SetOrder();
    SetEnabled(false);
}

// The order belongs to the renderer and not to the material, so other objects that share the
// material are not affected.
void KelvoSortingOrder::SetOrder() {
    for (const Ref<MaterialRenderer>& renderer : node->GetAll<MaterialRenderer>())
        renderer->sortingOrder = sortingOrder;
}

void KelvoSortingOrder::GetOrder() {
    for (const Ref<MaterialRenderer>& renderer : node->GetAll<MaterialRenderer>()) {
        KelvoLog::Log("当前序列", renderer->sortingOrder);
    }
}

void KelvoUVAnim::Describe(engine::Type<KelvoUVAnim>& type) {
    type.Field("animMaterial", &KelvoUVAnim::animMaterial)
        .MainField("offsetSpeed", &KelvoUVAnim::offsetSpeed)
        .Field("offsetMin", &KelvoUVAnim::offsetMin)
        .Field("offsetMax", &KelvoUVAnim::offsetMax)
        .Handler("Init", &KelvoUVAnim::Init);
}

// With bounds -1 and 1, an offset of 1.02 becomes 0.02 and -1.02 becomes -0.02. One call wraps at
// most once, so 2.3 becomes 1.3 and is still above the bound.
float KelvoUVAnim::GetOffset(float offsetVal, float min, float max) {
    if (offsetVal > max) return offsetVal - 1.0f;
    return offsetVal < min ? offsetVal + 1.0f : offsetVal;
}

bool KelvoUVAnim::CheckMaterial() const {
    return !animMaterial || !animMaterial->mainTexture;
}

void KelvoUVAnim::Init() {
    if (animMaterial) currOffset = defOffset = animMaterial->mainTextureOffset;
}

void KelvoUVAnim::SetMaterial(std::shared_ptr<engine::Material> animMaterialVal) {
    animMaterial = std::move(animMaterialVal);
    if (CheckMaterial()) {
        SetEnabled(false);
    } else {
        Init();
    }
}

void KelvoUVAnim::OnFirstFrame() {
    const Ref<MaterialRenderer> renderer = node->Get<MaterialRenderer>();
    // A renderer is required even if a material has been set by hand.
    if (!renderer) {
        SetEnabled(false);
    } else if (!animMaterial) {
        SetMaterial(renderer->SharedMaterial());
    }
}

void KelvoUVAnim::OnFrame() {
    // Tested on each frame because the material or its picture can be taken away while the
    // component runs.
    if (CheckMaterial()) {
        SetEnabled(false);
        return;
    }
    // Pointers to members let one body serve both axes. An axis with speed 0 is skipped and so is
    // not wrapped into its bounds either.
    for (const auto axis : {&engine::Vec2::x, &engine::Vec2::y}) {
        if (offsetSpeed.*axis == 0.0f) continue;
        currOffset.*axis =
            GetOffset(currOffset.*axis + offsetSpeed.*axis * Time::Delta(), offsetMin.*axis, offsetMax.*axis);
    }
    animMaterial->mainTextureOffset = currOffset;
}

void KelvoUVAnim::OnDestroy() {
    if (!CheckMaterial()) animMaterial->mainTextureOffset = defOffset;
}

void VarloUvAnimation::Describe(engine::Type<VarloUvAnimation>& type) {
    type.Field("fTilingX", &VarloUvAnimation::fTilingX)
        .Field("fTilingY", &VarloUvAnimation::fTilingY)
        .Field("fStartOffsetX", &VarloUvAnimation::fStartOffsetX)
        .Field("fStartOffsetY", &VarloUvAnimation::fStartOffsetY)
        .Field("fScrollSpeedX", &VarloUvAnimation::fScrollSpeedX)
        .Field("fScrollSpeedY", &VarloUvAnimation::fScrollSpeedY)
        .Field("fDurationTime", &VarloUvAnimation::fDurationTime)
        .Field("scrollCurve", &VarloUvAnimation::scrollCurve)
        .Field("isEnable", &VarloUvAnimation::_isEnable)
        .Handler("UpdateFrame", &VarloUvAnimation::UpdateFrame);
}

// Switching on takes effect here, but switching off only clears the flag; the next `OnFrame` then
// disables the component.
void VarloUvAnimation::SetIsEnable(bool value) {
    _isEnable = value;
    if (value) SetEnabled(true);
}

void VarloUvAnimation::OnCreate() {
    if (const Ref<MaterialRenderer> renderer = node->Get<MaterialRenderer>())
        mats = WithoutGaps(renderer->OwnMaterials());
    // The tiling is written only here, so a later change of `fTilingX` or `fTilingY` does not
    // show.
    for (const auto& material : mats) material->mainTextureScale = {fTilingX, fTilingY};
}

void VarloUvAnimation::OnFrame() {
    if (_isEnable) {
        UpdateFrame();
    } else {
        SetEnabled(false);
    }
}

void VarloUvAnimation::UpdateFrame() {
    if (fDurationTime < 0.0f) {
        engine::Log::Info("'fDurationTime' is wrong!");
        return;
    }
    // At duration 0, a speed of 0.5 and a frame of 0.02 s add 0.01. At duration 2 and game time 1,
    // the curve is read at 0.5 and its value scales the step. The test for above 0 also avoids
    // dividing by 0.
    const float factor = fDurationTime > 0.0f ? scrollCurve.Evaluate(Time::Now() / fDurationTime) : Time::Delta();
    offsetX += fScrollSpeedX * factor;
    offsetY += fScrollSpeedY * factor;
    // The start offset is added on writing and is not part of the sum, so a change to it shows at
    // the next step.
    for (const auto& material : mats) material->mainTextureOffset = {fStartOffsetX + offsetX, fStartOffsetY + offsetY};
}

void TrailRendererClear::OnCreate() {
    rend = node->Get<engine::Trail>();
    if (rend) {
        // The normal length has to be read before a cut, as `rend->time` holds the short one while
        // a cut runs.
        time = rend->time;
    } else {
        SetEnabled(false);
    }
}

void TrailRendererClear::OnEnable() {
    if (!rend) return;
    // Points drawn before hiding are still alive if less time has passed than the trail's length.
    // A trail of 0.5 s hidden at 10.0 and shown at 10.2 gives 0.5 > 0.2, so it is cut.
    isUpdate = time > Time::Now() - hideTime;
    // Also the normal length is written, since the object may have been hidden in the middle of a cut.
    rend->time = isUpdate ? kCutLength : time;
    // Shifts `hideTime` so that the same comparison in `OnFrame` ends the cut. In the example it
    // becomes 9.72, and the cut ends once the time passes 10.22.
    if (isUpdate) hideTime = Time::Now() - time + kCutSeconds;
}

// Hiding during a cut ends it without restoring the length, which is left to the next `OnEnable`.
void TrailRendererClear::OnDisable() {
    isUpdate = false;
    hideTime = Time::Now();
}

void TrailRendererClear::OnFrame() {
    if (!isUpdate || time >= Time::Now() - hideTime) return;
    rend->time = time;
    isUpdate = false;
}

void UEffectAdjust::Describe(engine::Type<UEffectAdjust>& type) {
    type.Field("isShareMat", &UEffectAdjust::isShareMat);
}

// Root and materials are fetched once, so a later change of parent or of `isShareMat` is not
// noticed.
void UEffectAdjust::OnFirstFrame() {
    mTransRoot = node->Root();
    const Ref<MaterialRenderer> renderer = node->Get<MaterialRenderer>();
    if (renderer) mats = WithoutGaps(isShareMat ? renderer->sharedMaterials : renderer->OwnMaterials());
}

void UEffectAdjust::OnLateFrame() {
    if (!mTransRoot) return;
    const engine::Vec3 position = node->Position(), scale = mTransRoot->WorldScale();
    for (const auto& material : mats) {
        // A material holds one value per name, so objects that share it overwrite each other's
        // position; own copies keep them apart.
        material->vectors["_Position"] = {position.x, position.y, position.z, 0.0f};
        material->vectors["_Scale"] = {scale.x, scale.y, scale.z, 0.0f};
    }
}
