/*
 * Registers a marker component that has no data or behaviour.
 */
#include "uikit/KeepInSight.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(KeepInSight);
