#pragma once

// One function for each file in rules/. Check.cpp lists them. The rules about the rows are the game's own
// (`TableRules`), and each of their topics is a topic of the check too.

#include "check/Report.h"

namespace check {

/// Answers whether every table loads; the rules between tables mean nothing otherwise. Tells the templates that cannot
/// be used too, in the order in which the start tells them.
bool LoadTables(Report& report);

void CheckTables(Report& report);
void CheckOffers(Report& report);
void CheckTemplates(Report& report);
void CheckScreens(Report& report);
void CheckMaps(Report& report);
void CheckServices(Report& report);
void CheckTexts(Report& report);
void CheckSprites(Report& report);
void CheckSounds(Report& report);
void CheckCodeNames(Report& report);
void CheckUnused(Report& report);

}  // namespace check
