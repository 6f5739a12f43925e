#pragma once

#include "engine/scene/Node.h"

class UDataRole;

/// Puts the role's full-size model under `parent`, destroying the one that `shown` held, and keeps it there.
void ReplaceRoleModel(engine::Ref<engine::Node>& shown, const UDataRole& role, engine::Ref<engine::Node> parent);
