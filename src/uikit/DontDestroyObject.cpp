/*
 * Registers the component, which does its work when it is created.
 */
#include "uikit/DontDestroyObject.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(DontDestroyObject);
