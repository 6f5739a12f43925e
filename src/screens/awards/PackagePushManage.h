#pragma once

#include <optional>
#include <vector>

/// The role push, the starter pack and the super pack.
enum class PackageID { 铁帽冈礼包 = 1, 新手大礼包 = 2, 超级岚墩礼包 = 3 };
/// The map and the screen of a won level.
enum class PackagePos { 大地图 = 1, 关卡胜利界面 = 2 };

/// Offers packs unasked, by the server's list of "pack_position_percent_count" entries. The list is read once a run
/// and its counts are not saved.
class PackagePushManage {
public:
    struct PackageItem {
        PackageID id{};
        PackagePos pos{};
        int probability = 0;
        /// Tries that went ahead, whether or not the pack's screen then opened.
        int currCount = 0;
        int totalCount = 0;
    };

    /// Tries the entries of that position in the server's order until a screen opens, and answers whether one did.
    static bool Show(PackagePos pos);
    /// Answers whether the pack's screen opened.
    static bool OpenPackage(PackageID id);
    static void Init();

private:
    /// Last entry first; nothing before `Init`.
    static std::optional<std::vector<PackageItem>>& itemList();
};
