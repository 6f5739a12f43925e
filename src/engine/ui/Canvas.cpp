/*
 * Registers the components that shape how a subtree is drawn and tapped, and declares which of
 * their fields templates may set.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(Mask);
ENGINE_REGISTER(Model);
ENGINE_REGISTER(Camera);

void Canvas::Describe(Type<Canvas>& type) {
    type.MainField("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
    // An optional field: null in a template leaves it unset, and the canvas then keeps the band
    // from above.
    type.Field("band", &Canvas::band);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.MainField("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Model::Describe(Type<Model>& type) {
    type.Field("floor", &Model::floor);
}

Ref<Camera> Camera::Main() {
    return World::FindOfType<Camera>();
}

}  // namespace engine
