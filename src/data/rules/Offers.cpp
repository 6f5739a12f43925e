// Items, cooks, skills, the settings of the starter pack, the price records and the gift codes.

#include "data/records/UDataGameConfig.h"
#include "data/records/UDataItem.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataShop.h"
#include "data/records/UDataSkill.h"
#include "data/records/UDataStage.h"
#include "data/rules/GiftCodes.h"
#include "data/rules/PriceRecords.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"
#include "level/LevelEnums.h"

namespace rules {
namespace {

using engine::Format;
using Config = UDataGameConfig;
using Item = UDataItem;
using Role = UDataRole;
using Skill = UDataSkill;
using Stage = UDataStage;

constexpr int kFirstRole = 1000, kVideoRole = 1002, kPackRole = 1003;
constexpr int kStamina = 3, kTicket = 4;
constexpr int kFixedItems[] = {1, 2, 3, 4, 5, 6, 7, 8, 107, 108, 109, 110, 111, 112};
/// The most minutes of unlimited stamina that one purchase adds: a day.
constexpr int kMostUnlimitedMinutes = 1440;

bool FollowsWithoutGap(const Item& item) {
    const int position = Position(item);
    if (position == 0) return item.id == 1;
    const int previous = Rows<Item>()[position - 1]->id;
    return item.id == previous + 1 || (previous <= 100 && item.id > 100);
}

void CheckGoods(Judge& judge) {
    // The code adds and shows these by their ids.
    if (judge.Tries(BreaksPlay, "the code needs the items that it names")) {
        for (const int id : kFixedItems) {
            judge.Expect(UDataManager::GetValueById<Item>(id) != nullptr, TableFile(Item::TableName),
                         Format("the code needs item {0}", id));
        }
    }
    // The item index finds an item by its place in its run, so an id out of turn finds another item, or none.
    CheckRows<Item>(
        judge, {{BreaksPlay, "item ids form two runs without gaps, from 1 and from above 100", FollowsWithoutGap}});
    CheckRows<UDataShop>(
        judge,
        {
            // Stamina is sold as minutes of unlimited stamina, for at most a day.
            {BreaksPlay, "minutes of unlimited stamina must be 0 to 1440",
             [](const UDataShop& s) { return s.goodsId != kStamina || Within(s.goodsNum, 0, kMostUnlimitedMinutes); }},
        });
    // The items before a level are read by their type, and one that does nothing is paid for in vain.
    if (judge.Tries(CheckAlone("an item without its row is only not offered before a level"),
                    "needs one row of each itemType")) {
        for (int type = 1; type <= 5; ++type) {
            judge.Expect(Holds([=] { return RowsWith(&Stage::itemType, type).size() == 1; }),
                         TableFile(Stage::TableName), Format("needs one row of itemType {0}", type));
        }
    }
    CheckRows<Stage>(judge, {
                                {BreaksPlay, "itemType 1 and 2 need an itemEffect",
                                 [](const Stage& s) { return s.itemType > 2 || s.itemEffect > 0; }},
                                {BreaksPlay, "itemType 4 gives item 3",
                                 [](const Stage& s) { return s.itemType != 4 || s.itemId == kStamina; }},
                                {BreaksPlay, "itemType 5 gives item 4",
                                 [](const Stage& s) { return s.itemType != 5 || s.itemId == kTicket; }},
                            });
}

bool HasFittingEffect(const Skill& skill) {
    const auto isSlower = [&](const UDataStuff* station) {
        return All(Numbers(station->makeTime),
                   [&](int seconds) { return skill.effectVal < static_cast<float>(seconds); });
    };
    switch (static_cast<SkillType>(skill.skillType)) {
        case SkillType::Reduce_MackFood:
            return skill.effectVal > 0 && All(Rows<UDataStuff>(IsTimed), isSlower);
        case SkillType::Add_WaitTime:
            return skill.effectVal > 0;
        case SkillType::REVIVAL:
            return skill.effectVal == 0;
        default:
            return true;
    }
}

void CheckCooks(Judge& judge) {
    // The cooks screen and the starter pack name these, and the cooks are shown by their place from 1000.
    CheckTable<Role>(judge, BreaksPlay, "the code needs the cooks 1000 to 1003",
                     [] { return Rows<Role>().size() > kPackRole - kFirstRole; });
    CheckRows<Role>(judge, {
                               {BreaksPlay, "the cooks' ids must run 1000, 1001, ...",
                                [](const Role& r) { return r.id == kFirstRole + Position(r); }},
                               // The cook won by videos counts them against its videoTime.
                               {BreaksPlay, "cook 1002 needs a videoTime, and no other may have one",
                                [](const Role& r) { return (r.videoTime > 0) == (r.id == kVideoRole); }},
                           });
    CheckRows<Skill>(
        judge,
        {
            {CheckAlone("a skill is found by its id, wherever the run breaks"), "the skills' ids must run without gaps",
             [](const Skill& s) { return s.id == Rows<Skill>().front()->id + Position(s); }},
            {CheckAlone("a skill's strength only makes a level easier or harder"),
             "effectVal is seconds below every makeTime (type 1), a share above 0 (type 2) or 0 (type 4)",
             HasFittingEffect},
            // Read for the next level's step, which then throws, or raises the skill for nothing.
            {BreaksPlay, "levelExp needs a number above 0 for each level below maxLevel",
             [](const Skill& s) {
                 const std::vector<int> steps = Numbers(s.levelExp);
                 return std::ssize(steps) >= s.maxLevel - 1 && All(steps, [](int step) { return step > 0; });
             }},
            // The cooks screen fills in {0}, and throws at any other placeholder.
            {BreaksPlay, "describe may hold no braces but {0}",
             [](const Skill& s) {
                 return engine::Replace(s.describe, "{0}", "").find_first_of("{}") == std::string::npos;
             }},
        });
}

void CheckSettings(Judge& judge) {
    // Read where the goal and the starter pack show, which then throw.
    if (judge.Tries(BreaksPlay, "needs the settings that the code reads")) {
        for (const char* key : {"LevelInfoWinSprite_1", "LevelInfoWinSprite_2", "LevelInfoWinSprite_3", "NoviceGiftDay",
                                "NoviceGiftAward"}) {
            judge.Expect(!RowsWith(&Config::key, key).empty(), TableFile(Config::TableName),
                         Format("needs the key \"{0}\"", key));
        }
    }
    if (judge.Tries(kMissingSprite, "a setting of the goal's stars names no sprite")) {
        for (const Config* setting :
             Rows<Config>([](const Config& c) { return c.key.starts_with("LevelInfoWinSprite_"); })) {
            judge.Expect(HasSprite(setting->value), Where(*setting), NoSprite(setting->value));
        }
    }
    CheckRows<Config>(
        judge, {
                   {CheckAlone("the start refuses a key written twice in the words of the indexes"),
                    "another row has this key", [](const Config& c) { return &RowWith(&Config::key, c.key) == &c; }},
                   // The screen sells five days of gifts, and the pack would pay another number of them. The value is
                   // read as the game reads it, blanks and all.
                   {BreaksPlay, "the starter pack's screen counts 5 days",
                    [](const Config& c) { return c.key != "NoviceGiftDay" || engine::ParseInt(c.value) == 5; }},
                   {BreaksPlay, "the starter pack's screen announces 600 of one item and 60 of another",
                    [](const Config& c) {
                        if (c.key != "NoviceGiftAward") return true;
                        return AwardCounts(c.value) == std::vector{600, 60};
                    }},
               });
}

/// What the player pays and what they are given: the game tells them it, and must give it.
void CheckRewards(Judge& judge) {
    std::vector<std::string> faults;
    if (judge.Tries(BreaksPlay, "a price record that the game cannot sell by")) CheckPriceRecords(faults);
    if (judge.Tries(BreaksPlay, "a gift code that cannot give what it says, or a file of codes that does not load"))
        CheckGiftCodes(faults);
    for (const std::string& fault : faults) judge.Tell(fault);
}

}  // namespace

void CheckOffers(Judge& judge) {
    CheckGoods(judge);
    CheckCooks(judge);
    CheckSettings(judge);
    CheckRewards(judge);
}

}  // namespace rules
