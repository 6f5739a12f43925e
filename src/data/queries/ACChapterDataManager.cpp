/*
 * Keeps the claims of the birthday boxes and the egg as saved flags, where exactly 1 means
 * claimed, and reads the boxes' contents from the activity chapter's settings. Claiming here only
 * sets the flag; it hands out no items.
 */
#include "data/queries/ACChapterDataManager.h"

#include "data/progress/PlayerPrefKey.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Strings.h"
#include "framework/UPlayerUtils.h"

namespace {

std::string BoxKey(int stageIndex) {
    return PlayerPrefKey::BirthReward + std::to_string(stageIndex);
}

}  // namespace

bool ACChapterDataManager::IsGetBirthReward(int stageIndex) const {
    return UPlayerUtils::GetInt(BoxKey(stageIndex)) == 1;
}

void ACChapterDataManager::GetBirthReward(int stageIndex) {
    UPlayerUtils::Save(BoxKey(stageIndex), 1);
}

bool ACChapterDataManager::IsGetEgg() const {
    return UPlayerUtils::GetInt(PlayerPrefKey::RecordGetBirEgg) == 1;
}

void ACChapterDataManager::SetGetEgg() {
    UPlayerUtils::Save(PlayerPrefKey::RecordGetBirEgg, 1);
}

std::vector<std::vector<DataClassManager::ACBirthRewadData>> ACChapterDataManager::GetBirthAwared() const {
    std::vector<std::vector<DataClassManager::ACBirthRewadData>> boxes(BoxCount);
    for (int box = 0; box < BoxCount; ++box) {
        // Award keys count from 1 but boxes and their claim flags from 0, so box 0 reads
        // "boxAward_1". A box without pairs keeps an empty row, so indexes still match.
        const std::string key = "boxAward_" + std::to_string(box + 1);
        for (const auto& [item, count] : DataManagerLevel::GetActivityPairs(DataManagerLevel::CHAPTER_ACTIVITY, key)) {
            boxes[box].push_back({item, count});
        }
    }
    return boxes;
}

int ACChapterDataManager::GetMaxBirthReward() const {
    for (int box = 0; box < BoxCount; ++box) {
        if (!IsGetBirthReward(box)) return box;
    }
    // With boxes 0 and 1 claimed the result is 2; with all claimed it is 0, the same as with none
    // claimed.
    return 0;
}
