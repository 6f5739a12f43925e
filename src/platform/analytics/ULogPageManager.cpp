/*
 * Recomputes curTopPage under the lock with each change. With pages 3 and 5 shown, removing 3
 * leaves 5 on top, and removing 5 uncovers 3.
 */
#include "platform/analytics/ULogPageManager.h"

#include <algorithm>

#include "engine/base/Lists.h"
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
    engine::RemoveFirst(pages, pageId);
    curTopPage = pages.empty() ? 0 : pages.back();
}
