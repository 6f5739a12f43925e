#include "platform/analytics/ULogPageManager.h"

#include <algorithm>

#include "engine/core/Slots.h"

ULogPageManager& ULogPageManager::Instance() {
    return engine::Slot<ULogPageManager>();
}

void ULogPageManager::Add(int pageId) {
    const std::lock_guard lock(pagesLock);
    pages.push_back(pageId);
    curTopPage = pageId;
}

void ULogPageManager::Remove(int pageId) {
    const std::lock_guard lock(pagesLock);
    if (const auto found = std::ranges::find(pages, pageId); found != pages.end()) pages.erase(found);
    curTopPage = pages.empty() ? 0 : pages.back();
}
