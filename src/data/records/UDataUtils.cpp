/*
 * Turns a record's dataType text into the enum by its place in a name table, whose order must
 * therefore be that of UDataType; an id is resolved to its record first.
 */
#include "data/records/UDataUtils.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "framework/UDataManager.h"

namespace {

// Indexed by UDataType.
constexpr std::string_view kTypeNames[] = {
    "未定义",     "UDataItem",      "UDataRole",          "UDataSkill",         "UDataBuff",    "UDataEquip",
    "UDataShop",  "UDatapayConfig", "UDataSoundGroup",    "UDataSoundProp",     "UDataNPC",     "UDataFood",
    "UDataStuff", "UDataLevel",     "UDataEnum",          "UDataGuide",         "UDataChapter", "UDataEndLessLevel",
    "UDataStage", "UDataStory",     "UDataOptionalGuide", "UDataActivityLevel", "UDataCollect", "UDataGameConfig"};
// Catches a name added on one side only; it compares counts, not order.
static_assert(std::size(kTypeNames) == static_cast<size_t>(UDataType::UDataGameConfig) + 1);

}  // namespace

UDataType UDataUtils::GetDataType(const UDataBase* data) {
    if (!data) return UDataType::未定义;
    const auto found = std::ranges::find(kTypeNames, data->dataType);
    // The index is the enum value: "UDataItem" stands at index 1 and gives 1.
    return found == std::end(kTypeNames) ? UDataType::未定义 : static_cast<UDataType>(found - kTypeNames);
}

UDataType UDataUtils::GetDataTypeById(int id) {
    return GetDataType(UDataManager::GetValueById(id));
}

bool UDataUtils::IsTypeOf(int id, UDataType type) {
    return GetDataTypeById(id) == type;
}

bool UDataUtils::IsTypeOf(const UDataBase* data, UDataType type) {
    // A null record is of no type, so even asking for 未定义 gives false here.
    return data && GetDataType(data) == type;
}
