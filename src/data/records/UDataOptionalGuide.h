#pragma once

#include "framework/UDataBase.h"

/// One step of the soft guide outside a level: a finger that suggests an upgrade.
class UDataOptionalGuide : public UDataBase {
public:
    UDATA_TABLE(UDataOptionalGuide, 18001, 18999);

    UDATA_COLUMN(int, step, 步骤);
    UDATA_COLUMN(std::string, path, 路径);           ///< The element pointed at, below the normal screen root.
    UDATA_COLUMN(int, stuffId, 食材ID);              ///< The station; at its top level the step is skipped.
    UDATA_COLUMN(int, stuffType, 食材类型);          ///< The upgrade screen's tab on which the finger shows.
    UDATA_COLUMN(std::string, fingerPos, 手指位置);  ///< The finger's offset.
};
