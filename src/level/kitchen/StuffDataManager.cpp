#include "level/kitchen/StuffDataManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "toolkit/KelvoLog.h"

namespace {

/// With this many upgrade videos watched today, the next upgrade has to be paid for.
constexpr int DailyUpgradeVideos = 3;

std::string PictureOf(int stuffId, std::string UDataStuff::*list) {
    const UDataStuff* data = DataManagerFood::GetStuff(stuffId);
    if (!data) {
        KelvoLog::Error("原料数据获取失败:", stuffId);
        return {};
    }
    return StuffDataManager::GetLevelEntry(*data, data->*list);
}

}  // namespace

std::string StuffDataManager::GetLevelEntry(const UDataStuff& data, const std::string& list) {
    const std::vector<std::string> entries = engine::Split(list, ';');
    return entries[std::clamp(PlayerDataManager::GetStuffLv(data), 1, static_cast<int>(entries.size())) - 1];
}

std::string StuffDataManager::GetStuffLvSprite(const UDataStuff& data) const {
    return GetLevelEntry(data, data.lvSprite);
}

std::string StuffDataManager::GetStuffGameBgSprite(const UDataStuff& data) const {
    return GetLevelEntry(data, data.bgIcon);
}

std::string StuffDataManager::GetStuffGameRipeSprite(const UDataStuff& data) const {
    return GetLevelEntry(data, data.ripeFoodIcon);
}

std::string StuffDataManager::GetStuffGameRipeSprite(int stuffId) const {
    return PictureOf(stuffId, &UDataStuff::ripeFoodIcon);
}

std::string StuffDataManager::GetStuffLvLastSprite(const UDataStuff& data) const {
    return GetLevelEntry(data, data.StuffIcon);
}

std::string StuffDataManager::GetStuffLvLastSprite(int stuffId) const {
    return PictureOf(stuffId, &UDataStuff::StuffIcon);
}

const UDataStuff* StuffDataManager::FindCurStuffLastStuff(int stuffId) const {
    if (stuffId <= 0) return nullptr;
    const std::vector<const UDataStuff*>& stations = DataManagerFood::GetUDataStuffList();
    const auto feeder = std::ranges::find(stations, stuffId, &UDataStuff::nextStuff);
    return feeder == stations.end() ? nullptr : *feeder;
}

const UDataStuff* StuffDataManager::FindRecommondStuffId(int chapterId) {
    // Asking unlocks every station that the progress has reached, each with writes of its own: a chapter entered
    // far ahead has a dozen, which are saved together.
    const engine::Store::Batch unlocks;
    const UDataStuff* best = nullptr;
    int bestLevel = 0;
    for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(chapterId)) {
        if (station->id >= UDataStuff::MAX_ID) continue;
        const int level = PlayerDataManager::GetStuffInitLv(*station);
        if (level <= 0 || level >= station->levelMax) continue;
        if (!best || std::pair(level, station->priority) < std::pair(bestLevel, best->priority)) {
            best = station;
            bestLevel = level;
        }
    }
    return best;
}

bool StuffDataManager::CheckIsShowRedDot(int chapterId) {
    // Asked first on every path: this is what unlocks the stations of the early levels.
    const UDataStuff* recommended = FindRecommondStuffId(chapterId);
    if (!recommended) return false;
    if (PlayerPrefManager::Instance().GetPlayerprefCount(PlayerPrefKey::LevelUpWatchTimes) < DailyUpgradeVideos) {
        return true;
    }
    const UPayItem* price = DataManager::getPayItem(*recommended, UDealPayReason::升级, 1);
    if (!price) return false;
    if (price->priceInCoin > 0) return DataManager::getCount(CurrentType::Coin) >= price->priceInCoin;
    if (price->priceInDiamond > 0) return DataManager::getCount(CurrentType::Diamond) >= price->priceInDiamond;
    return true;
}

void StuffDataManager::CheckHaveNewFoodDeLock(const UDataLevel* levelData) {
    if (!levelData) return;
    PlayerPrefManager& saved = PlayerPrefManager::Instance();
    for (const int foodId : levelData->foodLib) {
        const UDataFood* food = DataManagerFood::GetFood(foodId);
        if (!food || !food->desplay || saved.CheckPlayerPrefVal(PlayerPrefKey::FoodDeBlockingList, foodId)) continue;
        saved.AnalysisPlayerPrefVal(PlayerPrefKey::FoodDeBlockingList, foodId);
        if (!saved.CheckPlayerPrefVal(PlayerPrefKey::FoodNewBlockList, foodId)) {
            saved.AnalysisPlayerPrefVal(PlayerPrefKey::FoodNewBlockList, foodId);
        }
    }
}

int StuffDataManager::CalculateFoodDeLockLevel(int foodId) const {
    const UDataLevel* first = nullptr;
    DataManagerLevel::LoopLevel([&](const UDataLevel& level) {
        if (std::ranges::count(level.foodLib, foodId) > 0) first = &level;
        return first != nullptr;
    });
    if (first) return first->level;
    const UDataFood* food = DataManagerFood::GetFood(foodId);
    return food ? DataManagerFood::GetStuff(food->stuff.front())->openLevel : 0;
}
