/*
 * Swaps a displayed model; `shown` takes the result of the new load even when that is null, so it
 * never keeps the destroyed node.
 */
#include "screens/roles/RoleModel.h"

#include "data/records/UDataRole.h"
#include "engine/scene/Template.h"
#include "toolkit/KelvoMonoUtil.h"

void ReplaceRoleModel(engine::Ref<engine::Node>& shown, const UDataRole& role, engine::Ref<engine::Node> parent) {
    if (shown) shown->Destroy();
    shown = engine::Instantiate("Players/" + role.roleModel, parent);
    if (shown) KelvoMonoUtil::ResetLocal(shown);
}
