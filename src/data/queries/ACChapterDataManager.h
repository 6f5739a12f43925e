#pragma once

#include <vector>

#include "toolkit/KelvoInstanceEasy.h"

struct DataClassManager {
    /// One reward of a birthday box.
    struct ACBirthRewadData {
        int acRewardID = 0;
        int acRewardCount = 0;
    };
};

/// The activity's four birthday boxes (0 to 3) and its egg: what the boxes hold and what has been claimed.
class ACChapterDataManager : public KelvoInstanceEasy<ACChapterDataManager> {
public:
    static constexpr int BoxCount = 4;

    bool IsGetBirthReward(int stageIndex) const;
    /// Marks the box as claimed.
    void GetBirthReward(int stageIndex);
    bool IsGetEgg() const;
    void SetGetEgg();

    /// The rewards of each box.
    std::vector<std::vector<DataClassManager::ACBirthRewadData>> GetBirthAwared() const;
    /// The first unclaimed box; 0 when all are claimed.
    int GetMaxBirthReward() const;
};
