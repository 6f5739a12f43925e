#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/UDataFood.h"
#include "data/records/UDataStuff.h"

/// A station's entry in the recipe index.
struct DataStuffVO {
    const UDataStuff* stuff = nullptr;
    /// The plate that this station's product ends on (a plate names itself); -1 when no dish uses the station.
    int foodStuffId = -1;
    /// For a plate, its dishes in table order: the chain's station ids joined by "_", and the dish id.
    std::vector<std::pair<std::string, int>> foodList;
    /// The last station of each chain of `foodList`.
    std::vector<int> endStuffList;
};

/// Questions about dishes and stations. A look-up of an unknown id logs an error and answers null.
class DataManagerFood {
public:
    /// Throws, naming the row, when a dish's chain names no station.
    static void Init();

    static const UDataStuff* GetStuff(int id);
    static const DataStuffVO* GetStuffVO(int id);
    static const UDataFood* GetFood(int id);
    /// The station where `nextStuff` finally leads from station `id`: itself when it passes nothing on.
    static int GetLastStuffId(int id);

    static std::vector<const UDataFood*> GetAllFoodData();
    /// The dishes of the recipe book.
    static std::vector<const UDataFood*> GetAllDisPlayFoodData();
    /// Every station row, the placeholder included.
    static const std::vector<const UDataStuff*>& GetUDataStuffList();
    static std::vector<const UDataStuff*> GetStuffDataListByType(int type, int chapter);
    static std::vector<const UDataStuff*> GetStuffDataListByChapter(int chapter);
    /// The first station of that category in any chapter; null for none.
    static const UDataStuff* GetStuffDataByType(int type);
    /// A station's category: the first part of its `StuffType`.
    static int GetStuffCategory(const UDataStuff& stuff);

    /// Whether the dish's first-time guide has been done.
    static bool IsFirstGuide(int foodID);
    static void SetFirstGuide(int foodID);
};
