/*
 * Pours the player's experience pool into one skill. The constructor loads the saved level and
 * leftover, and SettlePool adds the pool, buys levels at the price Need reads, then saves the
 * result.
 */
#include "screens/roles/SkillProgress.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/records/UDataSkill.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "framework/UPlayerUtils.h"

SkillProgress::SkillProgress(const UDataSkill& skill)
    : skill(skill),
      level(std::max(1, DataManager::getLevel(skill))),
      leftover(UPlayerUtils::AsCount(
          PlayerPrefManager::Instance().GetStringPlayerPrefVal(PlayerPrefKey::SkillLevelUpExp, skill.id))) {}

bool SkillProgress::IsMastered() const {
    return level >= skill.maxLevel;
}

int SkillProgress::Need() const {
    return skill.Numbers(UDataSkill::levelExp_升级经验, skill.levelExp, ';', level).at(level - 1);
}

int SkillProgress::SettlePool() {
    if (IsMastered()) return 0;
    const int before = level;
    // Added in 64 bits, so that the sum cannot overflow before it is clamped.
    leftover = engine::ClampToInt(int64_t{leftover} + DataManager::getCount(CurrentType::EXP));
    // Mastery is tested first because Need throws at the top level. With 130 gathered and prices
    // of 50 and 100, one level is bought and 80 stays.
    while (!IsMastered() && leftover >= Need()) {
        leftover -= Need();
        ++level;
    }
    DataManager::setLevel(skill, level);
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::SkillLevelUpExp, skill.id, leftover);
    DataManager::setCount(CurrentType::EXP, 0);
    return level - before;
}
