#pragma once

#include <string>
#include <vector>

/// Tells every column that a row leaves out although its record names no default for it, in every table: a
/// station without its kind loses its level, a level without its win condition gives the win, its coins and the
/// next level at once, a skill without its kind does nothing that it says. "CFG/UDataLevel.json, row 11003,
/// winCondition: is missing, and the game needs it".
void CheckMissingColumns(std::vector<std::string>& faults);
