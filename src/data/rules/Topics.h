#pragma once

// One function for each file of the game's rules about the rows. TableRules.cpp lists them.

#include "data/rules/Judge.h"

namespace rules {

void CheckTables(Judge& judge);
void CheckResources(Judge& judge);
void CheckLevels(Judge& judge);
void CheckChapters(Judge& judge);
void CheckKitchens(Judge& judge);
void CheckOffers(Judge& judge);
void CheckGuidance(Judge& judge);
void CheckSounds(Judge& judge);
void CheckModels(Judge& judge);
void CheckScreens(Judge& judge);
void CheckLayouts(Judge& judge);
void CheckMaps(Judge& judge);
void CheckTexts(Judge& judge);

}  // namespace rules
