#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/pay/UPayItem.h"
#include "engine/core/Ref.h"

/// The only door from the purchase logic and the platform services to the game's data. Constructing a bridge
/// installs it as `Instance`.
class UDataSupport : public engine::Object {
public:
    /// The installed bridge; null while there is none.
    static UDataSupport* Instance();

    /// Fast-forwards the player's progress to a level number. It only ever raises progress, and answers whether it did.
    virtual bool OpenLevel(int levelTo) = 0;
    /// The highest level number entered.
    virtual int PassedGameLevel() const = 0;
    virtual int CurrentGameLevel() const = 0;
    virtual bool IsGaming() const = 0;
    virtual std::string GetPakcageData() const = 0;
    virtual int GetItemLevel(int itemId) const = 0;
    /// Sets the level, unless that would lower it.
    virtual void UpgradeItemLevel(int itemId, int levelUp) = 0;
    virtual int GetItemCount(int itemId) const = 0;
    virtual void AddItemCount(int itemId, int addCount) = 0;
    /// False, and nothing changes, when there is less than `useCount`.
    virtual bool UseItemCount(int itemId, int useCount) = 0;
    /// The empty text for an unknown id.
    virtual std::string GetItemName(int itemId) const = 0;

    int CoinCount() const;
    void AddCoin(int count);
    bool UseCoin(int count);
    int DiamondCount() const;
    void AddDiamond(int count);
    bool UseDiamond(int count);

protected:
    UDataSupport();
};

/// Static shortcuts to the installed bridge. They throw while there is none.
class UInnerDataManager {
public:
    static bool OpenLevel(int levelTo);
    static int MaxLevel();
    static int CurrentLevel();
    static bool IsGaming();
    static std::string PakcageData();
    static int GetItemLevel(int itemId);
    static void UpgradeItemLevel(int itemId, int levelUp);
    static int GetItemCount(int itemId);
    static std::string GetItemName(int itemId);
    /// Adds, or takes a negative change away; false when there is too little to take.
    static bool ChangeItemCount(int itemId, int changedCount);
    /// Whether the counts can take `rewards` whole once `paid` is taken: the first item, by id, whose count would pass
    /// the largest int, with the sum of its rewards; none when every reward can be added whole. A reward below 1 adds
    /// nothing. This is the one question for every award, bought or earned: what cannot be given whole is refused
    /// before anything is paid for it, whether with money or with a video.
    static std::optional<UInternalItem> RewardPastTheTop(const std::vector<UInternalItem>& rewards,
                                                         const std::vector<UInternalItem>& paid = {});
};
