/*
 * Moves saved progress ahead by the listed jumps, raises kitchen stations to match, and plays a
 * voice line chosen by the current cook. A jump gives the chapter's levels up to its target three
 * stars, then saves the new progress, then raises the stations. The saves go through
 * `PlayerDataManager`. Until `InitCopyrightData` turns the mode on, nothing is saved or played.
 */
#include "data/progress/CopyrightDataManager.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "screens/chapters/ChapterDataManager.h"
#include "uikit/SoundManager.h"

namespace {

constexpr int kStationLevel = 2;

// Empty when any field is not a whole number.
std::vector<int> ReadFields(const std::string& entry) {
    std::vector<int> fields;
    for (const std::string& field : engine::Split(entry, ';')) {
        const std::optional<int> number = engine::ParseInt(field);
        // One bad field voids the entry: "1;3;x" comes back empty, and the caller skips it for
        // having fewer than three fields.
        if (!number) return {};
        fields.push_back(*number);
    }
    return fields;
}

const char* VoiceOf(int roleId) {
    if (roleId == 1001) return "岚墩_嘿嘿俺的手艺还不错吧";
    return roleId == 1000 ? "岚嘟_小伙伴们给俺点赞吧" : "你们觉得我烧的菜怎么样呀";
}

}  // namespace

void CopyrightDataManager::InitCopyrightData(bool isOpen, std::string openData) {
    isOpenLevel = isOpen;
    levelOpenData = std::move(openData);
}

void CopyrightDataManager::CheckIsOpenNewLevel() {
    const int chapter = ChapterDataManager::Instance().GetChapter();
    if (!isOpenLevel || chapter <= 0) return;
    // Read once, so that one jump does not set off the next.
    const int progress = PlayerDataManager::GetChapterLevel(chapter);
    for (const std::string& entry : engine::Split(levelOpenData, '|')) {
        const std::vector<int> fields = ReadFields(entry);
        // "1;3;10;5" applies in chapter 1 at progress 3: it jumps to level 10 and sets the
        // tutorial step to 5. Without the fourth field the step stays as it is.
        if (fields.size() < 3 || fields[0] != chapter || fields[1] != progress) continue;
        const int finalLevel = fields[2];
        DataManagerLevel::LoopLevel(chapter, [finalLevel](const UDataLevel& row) {
            if (row.level > finalLevel) return true;
            PlayerDataManager::SetPassLevelStar(row, 3);
            return false;
        });
        PlayerDataManager::SetChapterLevel(chapter, finalLevel);
        if (fields.size() == 4) PlayerDataManager::SetGuideStep(fields[3]);
        SetStuffLevel(0, chapter, finalLevel);
    }
}

void CopyrightDataManager::SetStuffLevel(int /*level*/, int chapter, int levelId) {
    for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(chapter)) {
        if (station->openLevel <= levelId) SetLevel(*station, kStationLevel);
    }
}

void CopyrightDataManager::SetLevel(const UDataStuff& data, int level) {
    const int oldLevel = PlayerDataManager::GetStuffLv(data);
    const int newLevel = std::min(level, data.levelMax);
    // Stopping at an equal level also keeps a repeated call from adding units again.
    if (!isOpenLevel || newLevel <= oldLevel) return;
    PlayerDataManager::SetStuffLv(data.id, newLevel);
    // The raise adds the units of all its levels at once, and at least 1. From level 0 to 2 with
    // `addNum` 10, a count of 15 becomes 35; `GetStuffUnits` caps that at `countMax` when it is
    // read.
    if (const int count = PlayerDataManager::GetStuffNum(data); count < data.countMax) {
        // At most 10 levels of `addNum` (10) on a count below `countMax` (20): far from the end of an int.
        const int64_t added = std::max<int64_t>(1, int64_t{data.addNum} * (newLevel - oldLevel));
        PlayerDataManager::SetStuffNum(data, engine::ClampToInt(count + added));
    }
}

void CopyrightDataManager::PlayNPCEnterAudio() {
    // Lets about 31 calls in 100 through.
    if (!isOpenLevel || engine::Random::Range(0, 100) > 30) return;
    SoundManager::Instance().PlayGuideSound(VoiceOf(PlayerDataManager::GetLinUpHero()));
}
