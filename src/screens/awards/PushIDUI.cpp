/*
 * Registers the announcement's type and binds its close handler by name.
 */
#include "screens/awards/PushIDUI.h"

#include "engine/scene/Type.h"

void PushIDUI::Describe(engine::Type<PushIDUI>& type) {
    type.Base<UScreen>().Handler("OnClose", &PushIDUI::OnClose);
}
ENGINE_REGISTER(PushIDUI);
