/*
 * Registers the component, whose default lookup finds no asset.
 */
#include "framework/AssetBundles.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(ABEditorLoad);

std::shared_ptr<void> ABEditorLoad::FindAsset(const std::string& /*path*/, const std::type_info& /*type*/) {
    return nullptr;
}
