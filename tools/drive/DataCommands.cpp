// The commands that look at the save, or set a scene in it.

#include "data/DataManager.h"
#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "framework/UPlayerUtils.h"

using engine::ToInt;

namespace drive {
namespace {

// One row per command.
// clang-format off
const Command commands[] = {
    {"item ID [COUNT]", "print an item's count, or check it",
     [](Session& game, const Arguments& arguments) {
         PrintOrCheck(game, std::to_string(DataManager::getCount(ToInt(arguments[0]))), arguments, 1);
     }},
    {"give ID COUNT", "add to the item store",
     [](Session&, const Arguments& arguments) { DataManager::addCount(ToInt(arguments[0]), ToInt(arguments[1])); }},
    {"saved KEY [TEXT]", "print a saved value, or check it",
     [](Session& game, const Arguments& arguments) {
         PrintOrCheck(game, UPlayerUtils::GetString(arguments[0]), arguments, 1);
     }},
    {"save KEY TEXT", "write a saved value",
     [](Session&, const Arguments& arguments) { UPlayerUtils::Save(arguments[0], arguments[1]); }},
};
// clang-format on

}  // namespace
}  // namespace drive
