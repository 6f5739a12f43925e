#pragma once

#include "data/records/UDataNPC.h"

/// The customer types by id.
class DataManagerNPC {
public:
    static void Init();
    /// Null for an id that is no customer type.
    static const UDataNPC* GetNPC(int id);
};
