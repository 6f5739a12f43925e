#pragma once

#include <vector>

#include "data/records/UDataRole.h"
#include "data/records/UDataSkill.h"

/// The cooks and their skills, whose ids run without gaps. Look-ups answer null when there is no such row.
class DataManagerRole {
public:
    /// The role that videos can unlock.
    static constexpr int ROLE_TMG = 1002;

    static void Init();

    static const UDataSkill* FindSkillDataById(int id);
    static const UDataRole* FindRoleData(int roleId);
    static const UDataRole* FindRoleDataByIndex(int index);
    static int GetAllRoleCnt();
    static int GetRoleInd(int roleId);
    /// The roles in id order.
    static const std::vector<const UDataRole*>& GetAllRoleList();
};
