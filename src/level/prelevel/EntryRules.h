#pragma once

#include <optional>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "level/LevelEnums.h"

class UDataLevel;
class UDataSkill;

/// What it takes to enter a level, from the pre-level dialog or again from a result: stamina, and a use of the skill
/// that is carried.
namespace EntryRules {

/// The name in page logs of the tip that sells a cook or a skill use.
inline constexpr const char* TipPage = "购买提示界面";
/// Entries without a skill after which carrying one switches itself back on.
inline constexpr int EntriesWithoutSkill = 3;

/// Opens the buy dialog for a stage item that gives `item`, or its own item. False when there is none of that type.
bool OfferStageItem(EndItemType type, std::optional<RecordId> item = {}, engine::Action onBought = nullptr);

bool HasPowerFor(const UDataLevel& level);
bool OfferPower();
/// Takes nothing while stamina is unlimited. The stamina timer starts the refill from what it takes.
void SpendPower(const UDataLevel& level);

void CountEntryWithSkill();
void CountEntryWithoutSkill(int limit = EntriesWithoutSkill);

/// Opens the tip that offers one more use, over the screen whose name in page logs is `page`. False when a use has no
/// price.
bool OfferSkillUse(const UDataSkill& skill, const char* page, engine::Action onBuy, engine::Action onVideo,
                   engine::Action onCancel);
/// `onBought` runs only when the use has been paid for.
void BuySkillUse(const UDataSkill& skill, BuyPageId page, engine::Action onBought);

}  // namespace EntryRules
