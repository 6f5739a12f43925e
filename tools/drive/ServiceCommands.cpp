// The commands on the platform's services: the network, the records that reach analytics, and the ads' loader.

#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "engine/host/Platform.h"
#include "offline/OfflineServices.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/PushDataManager.h"
#include "platform/analytics/ULogManager.h"

namespace drive {
namespace {

// The words are the driver's own. The enumerators read page-jump log, death log and consumption
// log, so "play" counts what the game files as deaths.
ULogType RecordKind(const std::string& name) {
    if (name == "page") return ULogType::页面跳转日志;
    if (name == "play") return ULogType::死亡日志;
    if (name == "consumption") return ULogType::消费日志;
    throw Failure("usage: records page|play|consumption [COUNT]");
}

/// "ready", "loading", "failed" (within its pause) or "idle", and its failures since its last load.
std::string LoaderState(AdType pool, const AdUnit& unit) {
    const ILoader& loader = LoaderManager::mLoader();
    // The first list that holds the unit decides: one that is both ready and in the fail list
    // reads "ready".
    const char* state = loader.isInReadyList(pool, unit)  ? "ready"
                        : loader.isInLoadings(pool, unit) ? "loading"
                        : loader.isInFailList(pool, unit) ? "failed"
                                                          : "idle";
    // The count follows any state, so a unit that loads again after two failures reads "loading
    // 2".
    return engine::Format("{0} {1}", state, loader.getLoadFailTimes(*unit));
}

// One row per command.
// clang-format off
const Command commands[] = {
    {"online on|off", "connect the device or cut it off; it stays so through restarts",
     [](Session& game, const Arguments& arguments) {
         // Checked before anything changes, so a misspelt word leaves the network as it was.
         if (arguments[0] != "on" && arguments[0] != "off") throw Failure("usage: online on|off");
         // `Start` hands this option to each new application; the line after it changes the one
         // that runs now.
         game.options.online = arguments[0] == "on";
         engine::Platform::Facts().online = game.options.online;
     }},
    {"records KIND [COUNT]", "print how many page, play or consumption records analytics has had since the start, "
                             "or check it",
     [](Session& game, const Arguments& arguments) {
         const int count = OfflineServices::RecordsReceived(static_cast<int>(RecordKind(arguments[0])));
         // Argument 0 has named the kind, so the 1 points at the optional COUNT behind it.
         PrintOrCheck(game, std::to_string(count), arguments, 1);
     }},
    {"ads", "print each ad unit's pool, id, state in the loader and failures since its last load",
     [](Session& game, const Arguments&) {
         // The state is asked per pool, so a unit that sits in two pools gets a line for each.
         for (const auto& [pool, units] : PushDataManager::copyAds()) {
             for (const AdUnit& unit : units) {
                 game.Print(AdTypeName(pool) + " " + unit->mAdUnitID + " " + LoaderState(pool, unit));
             }
         }
     }},
    {"ad UNIT [TEXT]", "print an ad unit's state in the loader (ready, loading, failed or idle) and its failures, "
                       "or check them",
     [](Session& game, const Arguments& arguments) {
         for (const auto& [pool, units] : PushDataManager::copyAds()) {
             for (const AdUnit& unit : units) {
                 // The first pool with that id answers, and the text is the one that `ads` prints,
                 // without pool and id.
                 if (unit->mAdUnitID == arguments[0]) return PrintOrCheck(game, LoaderState(pool, unit), arguments, 1);
             }
         }
         // An unknown id fails here, where asking the loader about it might pass for "idle".
         throw Failure("no ad unit " + arguments[0]);
     }},
};
// clang-format on

}  // namespace
}  // namespace drive
