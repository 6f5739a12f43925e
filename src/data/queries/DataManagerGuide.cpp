/*
 * Keeps three tables as lists and searches them from the front, so the first row wins when several
 * share a number. `Init` fills the lists and has to run before the look-ups. The list getters
 * return references into that shared index, whose contents a further `Init` replaces.
 */
#include "data/queries/DataManagerGuide.h"

#include "data/queries/Rows.h"
#include "engine/core/Slots.h"
#include "toolkit/KelvoLog.h"

namespace {

struct GuideIndex {
    std::vector<const UDataGuide*> guideList;
    std::vector<const UDataStory*> storyList;
    std::vector<const UDataOptionalGuide*> optionalGuideList;
};

const GuideIndex& Index() {
    return engine::Slot<GuideIndex>();
}

}  // namespace

void DataManagerGuide::Init() {
    // The values fill `GuideIndex` by position, so their order must follow the order of its
    // fields.
    engine::Slot<GuideIndex>() = {UDataManager::Find<UDataGuide>(), UDataManager::Find<UDataStory>(),
                                  UDataManager::Find<UDataOptionalGuide>()};
}

const UDataGuide* DataManagerGuide::FindGuideDataByStep(int step) {
    return rows::First(Index().guideList, &UDataGuide::step, step);
}

const std::vector<const UDataGuide*>& DataManagerGuide::GetAllGuideData() {
    return Index().guideList;
}

const UDataStory* DataManagerGuide::FindStoryDataById(int storyId) {
    return rows::First(Index().storyList, &UDataStory::storyId, storyId);
}

const std::vector<const UDataStory*>& DataManagerGuide::GetAllStoryList() {
    return Index().storyList;
}

const UDataOptionalGuide* DataManagerGuide::FindOptionalGuideDataById(int guideId) {
    // Only such ids are logged; a positive id without a row gives null silently.
    if (guideId <= 0) {
        KelvoLog::Error("软引导的id错误：" + std::to_string(guideId));
        return nullptr;
    }
    // The id is matched against the row's `step`.
    return rows::First(Index().optionalGuideList, &UDataOptionalGuide::step, guideId);
}
