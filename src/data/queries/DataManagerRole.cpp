/*
 * Finds roles and skills by computing their position from the id instead of searching. `Init`
 * sorts both tables by id and notes the first id of each; a look-up subtracts that id and
 * `rows::WithId` confirms the row found. `Init` has to run before the look-ups.
 */
#include "data/queries/DataManagerRole.h"

#include "data/queries/Rows.h"
#include "engine/core/Slots.h"

namespace {

struct RoleIndex {
    std::vector<const UDataRole*> roleList;
    int roleStartId = 0;
    std::vector<const UDataSkill*> skillList;
    int skillStartId = 0;
};

const RoleIndex& Index() {
    return engine::Slot<RoleIndex>();
}

}  // namespace

void DataManagerRole::Init() {
    RoleIndex& index = engine::Slot<RoleIndex>() = {};
    index.roleList = rows::SortedBy<UDataRole>(&UDataRole::id);
    index.skillList = rows::SortedBy<UDataSkill>(&UDataSkill::id);
    // An empty table keeps start id 0, as `front` may not be called on an empty list.
    if (!index.roleList.empty()) index.roleStartId = index.roleList.front()->id;
    if (!index.skillList.empty()) index.skillStartId = index.skillList.front()->id;
}

const UDataSkill* DataManagerRole::FindSkillDataById(int id) {
    // With a first id of 2001, id 2003 is expected at position 2. The subtraction is done in `long
    // long` so that extreme ids cannot overflow.
    return rows::WithId(Index().skillList, static_cast<long long>(id) - Index().skillStartId, id);
}

const UDataRole* DataManagerRole::FindRoleData(int roleId) {
    return rows::WithId(Index().roleList, static_cast<long long>(roleId) - Index().roleStartId, roleId);
}

const UDataRole* DataManagerRole::FindRoleDataByIndex(int index) {
    return rows::At(Index().roleList, index);
}

int DataManagerRole::GetAllRoleCnt() {
    return static_cast<int>(Index().roleList.size());
}

int DataManagerRole::GetRoleInd(int roleId) {
    // The result is not checked: an unknown id can give a position outside the list, for which
    // `FindRoleDataByIndex` answers null.
    return roleId - Index().roleStartId;
}

const std::vector<const UDataRole*>& DataManagerRole::GetAllRoleList() {
    return Index().roleList;
}
