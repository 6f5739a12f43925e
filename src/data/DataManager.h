#pragma once

#include <functional>

#include "data/ItemID.h"
#include "data/pay/UPayItem.h"
#include "data/records/UDataUtils.h"
#include "engine/core/Ref.h"

struct UPayResult;

/// The page that starts a purchase, for the analytics record.
enum class BuyPageId {
    OnTop = -1,  ///< Whichever page is on top now.
    shopUI = 1,
    RoleUI = 4,
    MenuUI = 5,
    BuyUI = 6,
    LevelInfoUI = 7,
    LevelUp = 8,
    FailUI = 9,
    ActivityFailUI = 10,
    NoviceGiftUI = 11,
    SuperMirtUI = 12,
};

/// The front door of the game data. It builds the query managers, keeps the item store (a saved count and a saved
/// level for any record id; a count reads from 0 up, and a station's or a skill's level within its table), and runs
/// the screens' purchases.
class DataManager {
public:
    static constexpr const char* KEY_LEVEL = "DataManagerL";
    static constexpr const char* KEY_COUNT = "DataManagerC";
    static constexpr const char* KEY_EXP = "DataManagerE";

    /// Builds the queries' indexes. Throws, naming the row, for one that they cannot take: an id that a table holds
    /// twice, a dish whose chain names no station, a key of the activity or the settings that repeats.
    static void Init();

    /// Calls `callback` with the id after every write of a count or level, until `owner` unsubscribes or is
    /// destroyed. An owner has one subscription: a second one replaces the first.
    static void addListener(engine::Owner owner, std::function<void(int id)> callback);
    static void removeListener(engine::Owner owner);
    static void sendListener(RecordId id);

    /// The saved level, or `level` when none is saved. Whatever was saved, a station's reads from 0 to its `levelMax`
    /// and a skill's from 1 to its `maxLevel`.
    static int getLevel(RecordId id, int level = 1);
    static void setLevel(RecordId id, int level);
    static void addLevel(RecordId id, int level);

    /// The saved count, 0 when none is saved or what is saved is below 0.
    static int getCount(RecordId id);
    static void setCount(RecordId id, int count);
    static void addCount(RecordId id, int count);
    /// Takes `count` away; false, and nothing changes, when there is less than that.
    static bool useCount(RecordId id, int count);
    /// Whether a role or item is owned.
    static bool isGet(RecordId id);

    static UDataType getType(const UDataBase* data);
    static UDataType getTypeByID(int id);

    static bool IsAndroid();
    static bool isIOS();
    static bool isQJ();

    /// What a price look-up asks for: `buyCount` for a purchase, the next level for an upgrade. Throws otherwise.
    static int getPayParam(RecordId data, UDealPayReason reason, int buyCount);
    /// The price record for buying `buyCount` or for the next level; null when there is none.
    static const UPayItem* getPayItem(RecordId data, UDealPayReason reason, int buyCount = 1);
    static const UPayItem* getPayItemCustom(RecordId data, UDealPayReason reason, int countOrLevel);

    /// Pays that price record and grants its rewards. `action` (which may be empty) hears whether it worked before
    /// the call returns. A refused purchase takes nothing and shows nothing, except that one refused because a reward
    /// cannot be added whole tells the player so in a tip.
    static void dealPay(RecordId data, UDealPayReason reason, std::function<void(bool paid)> action, BuyPageId pageID,
                        int buyCount = 1);
    static void dealPayCustom(RecordId data, UDealPayReason reason, int countOrLevel,
                              std::function<void(bool paid)> action, BuyPageId pageID);
    static void SaveQickUpgradeId(int id);

private:
    static void callback_dealPay(const UPayResult& result, const std::function<void(bool paid)>& action);
};
