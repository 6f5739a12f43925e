// The commands that look at the save, or set a scene in it.

#include "data/DataManager.h"
#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "framework/UPlayerUtils.h"

using engine::ToInt;

namespace drive {
namespace {

/// The game's scrambled value, or else the plain one that the ads module keeps under the same name.
std::string SavedValue(const std::string& key) {
    const bool isPlain = !UPlayerUtils::HasKey(key) && engine::Store::HasKey(key);
    return isPlain ? engine::Store::GetString(key) : UPlayerUtils::GetString(key);
}

// One row per command.
// clang-format off
const Command commands[] = {
    {"item ID [COUNT]", "print an item's count, or check it",
     [](Session& game, const Arguments& arguments) {
         PrintOrCheck(game, std::to_string(DataManager::getCount(ToInt(arguments[0]))), arguments, 1);
     }},
    {"give ID COUNT", "add to the item store",
     [](Session&, const Arguments& arguments) { DataManager::addCount(ToInt(arguments[0]), ToInt(arguments[1])); }},
    {"saved KEY [TEXT]", "print a saved value, or check it; also the ads module's plain keys",
     [](Session& game, const Arguments& arguments) { PrintOrCheck(game, SavedValue(arguments[0]), arguments, 1); }},
    {"save KEY TEXT", "write a saved value",
     [](Session&, const Arguments& arguments) { UPlayerUtils::Save(arguments[0], arguments[1]); }},
};
// clang-format on

}  // namespace
}  // namespace drive
