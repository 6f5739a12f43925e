#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

/// What a player takes into a ranked run.
struct UGamingRoleInfo {
    int roleId = 0;
    int petId = 0;
    int riderId = 0;
};

/// One line of a ranking.
struct URankUser {
    void LogShow() const {
        engine::Log::Info(engine::Format("nickName:{0} userId:{1} rank:{2} score:{3}", nickName, userId, rank, score));
    }

    std::string nickName = "--";
    std::string userId;
    std::string score = "0";
    int rank = 0;
    bool mySelf = false;
};

/// A ranking of the account SDK.
struct URankData {
    std::string overTime;
    int userCount = 0;
    std::string imageUrl;
    URankUser mSelf;
    std::vector<URankUser> rankUsers;
};
