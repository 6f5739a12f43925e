#pragma once

class UDataBase;

/// The design tables, by the names that a row's "dataType" column may hold.
enum class UDataType {
    未定义 = 0,
    UDataItem,
    UDataRole,
    UDataSkill,
    UDataBuff,
    UDataEquip,
    UDataShop,
    UDatapayConfig,
    UDataSoundGroup,
    UDataSoundProp,
    UDataNPC,
    UDataFood,
    UDataStuff,
    UDataLevel,
    UDataEnum,
    UDataGuide,
    UDataChapter,
    UDataEndLessLevel,
    UDataStage,
    UDataStory,
    UDataOptionalGuide,
    UDataActivityLevel,
    UDataCollect,
    UDataGameConfig,
};

/// Tells a record's table from its `dataType` text. No record, no text or an unknown text give `未定义`.
class UDataUtils {
public:
    static UDataType GetDataType(const UDataBase* data);
    static UDataType GetDataTypeById(int id);
    static bool IsTypeOf(int id, UDataType type);
    static bool IsTypeOf(const UDataBase* data, UDataType type);
};
