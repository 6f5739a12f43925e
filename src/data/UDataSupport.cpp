/*
 * Connects the purchase logic to the game's data through one installed bridge object. The
 * UDataSupport constructor stores the bridge in a typed slot, the static UInnerDataManager methods
 * fetch it from there on each call, and the coin and diamond helpers are item calls with fixed
 * ids. A bridge must therefore exist before any UInnerDataManager method that reaches it.
 * RewardPastTheTop only reads counts, so it can be asked before a payment; ChangeItemCount makes
 * the change.
 */
#include "data/UDataSupport.h"

#include <climits>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "data/ItemID.h"
#include "engine/core/Math.h"
#include "engine/core/Slots.h"

namespace {

constexpr int kCoin = static_cast<int>(CurrentType::Coin);
constexpr int kDiamond = static_cast<int>(CurrentType::Diamond);

struct InstalledBridge {
    engine::Ref<UDataSupport> bridge;
};

// Turns a missing bridge into a logic_error at the call, in place of a null dereference.
UDataSupport& Bridge() {
    UDataSupport* bridge = UDataSupport::Instance();
    if (!bridge) throw std::logic_error("no data bridge is installed");
    return *bridge;
}

}  // namespace

UDataSupport* UDataSupport::Instance() {
    return engine::Slot<InstalledBridge>().bridge.Get();
}

UDataSupport::UDataSupport() {
    // A bridge constructed later replaces the earlier one here.
    engine::Slot<InstalledBridge>().bridge = this;
}

int UDataSupport::CoinCount() const {
    return GetItemCount(kCoin);
}

void UDataSupport::AddCoin(int count) {
    AddItemCount(kCoin, count);
}

bool UDataSupport::UseCoin(int count) {
    return UseItemCount(kCoin, count);
}

int UDataSupport::DiamondCount() const {
    return GetItemCount(kDiamond);
}

void UDataSupport::AddDiamond(int count) {
    AddItemCount(kDiamond, count);
}

bool UDataSupport::UseDiamond(int count) {
    return UseItemCount(kDiamond, count);
}

bool UInnerDataManager::OpenLevel(int levelTo) {
    return Bridge().OpenLevel(levelTo);
}

int UInnerDataManager::MaxLevel() {
    return Bridge().PassedGameLevel();
}

int UInnerDataManager::CurrentLevel() {
    return Bridge().CurrentGameLevel();
}

bool UInnerDataManager::IsGaming() {
    return Bridge().IsGaming();
}

std::string UInnerDataManager::PakcageData() {
    return Bridge().GetPakcageData();
}

int UInnerDataManager::GetItemLevel(int itemId) {
    return Bridge().GetItemLevel(itemId);
}

void UInnerDataManager::UpgradeItemLevel(int itemId, int levelUp) {
    Bridge().UpgradeItemLevel(itemId, levelUp);
}

int UInnerDataManager::GetItemCount(int itemId) {
    return Bridge().GetItemCount(itemId);
}

std::string UInnerDataManager::GetItemName(int itemId) {
    return Bridge().GetItemName(itemId);
}

std::optional<UInternalItem> UInnerDataManager::RewardPastTheTop(const std::vector<UInternalItem>& rewards,
                                                                 const std::vector<UInternalItem>& paid) {
    // Sums in 64 bits, so several large rewards of one item cannot overflow before the comparison.
    // The map also merges duplicates and sorts by id, which decides the item that is reported.
    std::map<int, int64_t> added;
    for (const UInternalItem& reward : rewards) {
        if (reward.Count > 0) added[reward.itemId] += reward.Count;
    }
    std::map<int, int64_t> changes = added;
    for (const UInternalItem& price : paid) {
        // A price matters only for an item that is also rewarded; other counts cannot grow.
        if (const auto change = changes.find(price.itemId); change != changes.end()) change->second -= price.Count;
    }
    for (const auto& [itemId, change] : changes) {
        // With 2147483000 held, a reward of 1000 and a price of 500 in the same item, the result
        // is 2147483500, which fits. Without the price it would be 2147484000, and the item is
        // reported.
        if (int64_t{GetItemCount(itemId)} + change > INT_MAX) {
            // Reports the whole reward, not the net change after the price.
            return UInternalItem{itemId, engine::ClampToInt(added[itemId])};
        }
    }
    return std::nullopt;
}

bool UInnerDataManager::ChangeItemCount(int itemId, int changedCount) {
    // Gift replies can name any number, and this one cannot be negated.
    if (changedCount == INT_MIN) return false;
    // The bridge takes the amount as a positive number, so -5 becomes a use of 5, and its refusal
    // is passed on.
    if (changedCount < 0) return Bridge().UseItemCount(itemId, -changedCount);
    Bridge().AddItemCount(itemId, changedCount);
    return true;
}
