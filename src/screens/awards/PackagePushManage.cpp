/*
 * Keeps the server's list of pack offers for the run and, when asked for a position, draws by
 * chance which of them to open. Init parses the list once, and Show calls it first, so callers
 * need no set-up of their own. Each offer that passes its draw uses up one of its tries before its
 * screen is asked to open. An offer with no tries left leaves the list.
 */
#include "screens/awards/PackagePushManage.h"

#include <algorithm>
#include <array>

#include "data/queries/DataManagerRole.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "screens/awards/NoviceGiftUI.h"
#include "screens/awards/SuperMirtUI.h"
#include "screens/roles/RolePushUI.h"

namespace {

struct PushState {
    std::optional<std::vector<PackagePushManage::PackageItem>> itemList;
};

/// Nothing unless the entry starts with four whole numbers.
std::optional<PackagePushManage::PackageItem> ParseEntry(const std::string& entry) {
    const std::vector<std::string> parts = engine::Split(entry, '_');
    std::array<int, 4> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = i < parts.size() ? engine::ParseInt(parts[i]) : std::nullopt;
        // A short or non-numeric entry is dropped alone, and the others are kept. Parts after the
        // fourth are not read.
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return PackagePushManage::PackageItem{.id = PackageID(numbers[0]),
                                          .pos = PackagePos(numbers[1]),
                                          .probability = numbers[2],
                                          .totalCount = numbers[3]};
}

}  // namespace

std::optional<std::vector<PackagePushManage::PackageItem>>& PackagePushManage::itemList() {
    return engine::Slot<PushState>().itemList;
}

void PackagePushManage::Init() {
    if (itemList()) return;
    // From here the list counts as read, whatever the server's text yields, so later calls return
    // above.
    std::vector<PackageItem>& items = itemList().emplace();
    for (const std::string& entry : engine::Split(ServerDataManager::instance()->GetGiftsbox().value_or(""), ';')) {
        if (const std::optional<PackageItem> item = ParseEntry(entry)) items.push_back(*item);
    }
    // The server's first entry goes to the end, where the backward walk in Show begins.
    std::ranges::reverse(items);
}

bool PackagePushManage::Show(PackagePos pos) {
    Init();
    std::vector<PackageItem>& items = *itemList();
    // Backwards, so that dropping an entry leaves those still to try where they are.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        PackageItem& item = items[i];
        // A probability of 30 lets draws of 0 to 29 through; 0 lets none through.
        if (item.pos != pos || engine::Random::Range(0, 100) >= item.probability) continue;
        // Copied because the erase below may end the life of what `item` refers to.
        const PackageID id = item.id;
        if (++item.currCount >= item.totalCount) items.erase(items.begin() + i);
        if (OpenPackage(id)) return true;
    }
    return false;
}

bool PackagePushManage::OpenPackage(PackageID id) {
    switch (id) {
        case PackageID::铁帽冈礼包:
            return RolePushUI::Show(VideoType::NORMAL_看视频获取铁帽冈, DataManagerRole::ROLE_TMG);
        case PackageID::新手大礼包:
            return NoviceGiftUI::Show(false);
        case PackageID::超级岚墩礼包:
            return SuperMirtUI::Show();
    }
    // Reached for a number from the server that matches no pack; Show then goes on to the next
    // entry.
    return false;
}
