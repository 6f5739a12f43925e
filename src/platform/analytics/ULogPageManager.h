#pragma once

#include <mutex>
#include <vector>

/// The ids of the shown pages, in the order they were shown.
class ULogPageManager {
public:
    static ULogPageManager& Instance();

    /// A page shown twice is listed twice.
    void Add(int pageId);
    void Remove(int pageId);
    int TopPageId() const { return curTopPage; }

    // Pages send no records of their own, so these hooks have nothing to do.
    void Flush() {}
    void SendPageShownLog() {}
    void SetMapId() {}
    void OnApplicationPause(bool /*paused*/) {}

    /// -1 before any page was shown, 0 once all are hidden.
    int curTopPage = -1;
    /// Whether the account SDK takes error reports.
    bool isNewSDK = false;

private:
    /// Held by the two writers.
    std::mutex pagesLock;
    std::vector<int> pages;
};
