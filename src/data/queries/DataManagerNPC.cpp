/*
 * Indexes the customer types by id in `Init`, which has to run before `GetNPC` looks them up.
 */
#include "data/queries/DataManagerNPC.h"

#include <map>

#include "engine/core/Slots.h"
#include "framework/UDataManager.h"

namespace {

struct NpcIndex {
    std::map<int, const UDataNPC*> npcDic;
};

}  // namespace

void DataManagerNPC::Init() {
    NpcIndex& index = engine::Slot<NpcIndex>() = {};
    for (const UDataNPC* npc : UDataManager::Find<UDataNPC>()) {
        // The row with `MIN_ID` is left out, so that id answers null; of rows sharing an id the
        // first is kept.
        if (npc->id != UDataNPC::MIN_ID) index.npcDic.emplace(npc->id, npc);
    }
}

const UDataNPC* DataManagerNPC::GetNPC(int id) {
    const auto& npcDic = engine::Slot<NpcIndex>().npcDic;
    const auto found = npcDic.find(id);
    return found == npcDic.end() ? nullptr : found->second;
}
