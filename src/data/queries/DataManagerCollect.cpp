/*
 * Keeps the album's pictures in one sorted list and packs the album's progress into a single int.
 * `Init` fills the shared list and then runs `InitOldData`, which walks the levels, so the level
 * index has to be built before it. The other methods either pick a picture from the list or take a
 * packed value and return a field or a changed copy, which the caller has to store.
 */
#include "data/queries/DataManagerCollect.h"

#include <algorithm>
#include <tuple>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/Rows.h"
#include "engine/core/Math.h"
#include "engine/core/Slots.h"

namespace {

constexpr int kIndexShift = 24;
constexpr unsigned kCellMask = 0xF;

struct CollectIndex {
    std::vector<const UDataCollect*> dataList;
};

std::vector<const UDataCollect*>& Pictures() {
    return engine::Slot<CollectIndex>().dataList;
}

// The binary search relies on chapter being the first sort key in `Init`; an unknown chapter gives
// an empty range.
auto PicturesOf(int chapterId) {
    return std::ranges::equal_range(Pictures(), chapterId, {}, &UDataCollect::chapter);
}

// Cell 5 takes bits 20 to 23, just below the picture number. The remainder keeps the shift under
// 32, since a wider shift of an unsigned int is undefined.
unsigned CellShift(int ind) {
    return static_cast<unsigned>(ind) * 4 % 32;
}

}  // namespace

void DataManagerCollect::Init() {
    if (!Pictures().empty()) return;
    Pictures() = rows::SortedBy<UDataCollect>(
        [](const UDataCollect* picture) { return std::tuple(picture->chapter, picture->group, picture->id); });
    InitOldData();
}

void DataManagerCollect::InitOldData() {
    if (PlayerDataManager::GetCollectData() != 0) return;
    int cards = 0;
    DataManagerLevel::LoopLevel([&](const UDataLevel& level) {
        // The first level without a star ends the count.
        if (PlayerDataManager::GetPassLevelStar(level) <= 0) return true;
        // Adding in 64 bits lets a huge sum be clamped instead of overflowing.
        cards = engine::ClampToInt(int64_t{cards} + level.cardNum);
        return false;
    });
    PlayerDataManager::SetCollectData(0);
    // The stock can also hold cards of levels won beyond an unwon one.
    PlayerDataManager::SetCollectStock(std::max(cards, PlayerDataManager::GetCollectStock()));
}

int DataManagerCollect::GetCount() {
    return static_cast<int>(Pictures().size());
}

const UDataCollect* DataManagerCollect::GetForInd(int ind) {
    // For an empty album the upper bound is -1, which `rows::At` turns into null; `std::clamp` may
    // not be given bounds in that order.
    return rows::At(Pictures(), std::min(std::max(ind, 0), GetCount() - 1));
}

int DataManagerCollect::GetChapterCount(int chapterId) {
    return static_cast<int>(PicturesOf(chapterId).size());
}

const UDataCollect* DataManagerCollect::GetForChapter(int chapterId, int ind) {
    return ind >= 0 && ind < GetChapterCount(chapterId) ? PicturesOf(chapterId)[ind] : nullptr;
}

int DataManagerCollect::GetDataInd(int dataVal) {
    // From the first picture to one past the last, where a complete album stands, whatever a damaged save holds.
    return std::clamp(dataVal >> kIndexShift, 0, GetCount());
}

int DataManagerCollect::SetDataInd(int dataVal, int ind) {
    return (dataVal & COLLECT_VALUE_BIT) | (ind << kIndexShift);
}

int DataManagerCollect::GetDataNum(int dataVal, int ind) {
    // A cell holds at most its cards, whatever a damaged save holds.
    return std::min(static_cast<int>((static_cast<unsigned>(dataVal) >> CellShift(ind)) & kCellMask), IMAGE_NUM);
}

int DataManagerCollect::SetDataNum(int dataVal, int ind, int num) {
    // The old count is cleared first so that it cannot mix with the new one: 0x10 with `ind` 2 and
    // `num` 1 becomes 0x110.
    const unsigned others = static_cast<unsigned>(dataVal) & ~(kCellMask << CellShift(ind));
    return static_cast<int>(others | ((static_cast<unsigned>(num) & kCellMask) << CellShift(ind)));
}
