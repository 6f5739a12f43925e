// Items, cooks, skills, the settings of the starter pack, the price records, what the rows ask of the price tables,
// and the gift codes.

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
constexpr int kStamina = 3, kTicket = 4, kUnlimitedMinutes = 8;
constexpr int kFixedItems[] = {1, 2, 3, 4, 5, 6, 7, 8, 107, 108, 109, 110, 111, 112};
/// The most minutes of unlimited stamina that one purchase adds: a day.
constexpr int kMostUnlimitedMinutes = 1440;
/// What the code sells by id, and what the screen that sells it expects the purchase to add: the experience that a
/// lesson settles, the starter pack that its screen then counts as bought, the treasure and its cook.
constexpr std::pair<int, int> kFixedOffers[] = {{5, 7}, {6, 7}, {111, 111}, {112, 112}, {112, kPackRole}};
constexpr auto kBuy = UDealPayReason::购买;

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

/// The price tables, read once and only for a rule that is tried.
class Prices {
public:
    /// Those that the start takes: the others are refused for what keeps them from it.
    const std::vector<PriceTable>& Tables() {
        if (!tables) {
            tables = PriceTables();
            std::erase_if(*tables, [](const PriceTable& table) { return !table.sound; });
        }
        return *tables;
    }

private:
    std::optional<std::vector<PriceTable>> tables;
};

/// The count of the record's reward for `id`; 0 without one.
int Granted(const UPayItem* record, int id, UPayRewardType type = UPayRewardType::添加物品) {
    for (const UPayRewardInfo& reward : record ? record->GetRewards() : std::vector<UPayRewardInfo>()) {
        if (reward.type == type && reward.itemId == id) return reward.count;
    }
    return 0;
}

/// Whether the record asks diamonds and nothing else: the tips that sell a cook or a skill's use name only them.
bool AsksDiamonds(const UPayItem* record) {
    return record && record->priceInDiamond > 0 && record->priceInCoin <= 0 && record->priceInFragments.empty();
}

bool CostsDiamonds(const UPayItem* record) {
    return record && record->priceInDiamond > 0;
}

/// The words of a line about a row and `table`: one about a channel's table names it.
std::string Told(std::string_view words, const PriceTable& table) {
    if (table.file == TableFile(UPaymentConfigManager::CFG_NAME)) return std::string(words);
    return Format("{0} ({1})", std::string(words), table.file);
}

/// A rule about what a row asks of a price table.
template <class T>
struct PriceRule {
    Effect effect;
    const char* words;
    bool (*holds)(const T&, const PriceTable&);
};

/// Whether another row of its table has its id. The indexes refuse such rows, and a price serves either.
template <class T>
bool SharesItsId(const T& row) {
    return Rows<T>([&](const T& other) { return other.id == row.id; }).size() > 1;
}

/// Declares every rule, and tries those of the judge's kind on every row against every price table.
template <class T>
void CheckPricedRows(Judge& judge, Prices& prices, std::initializer_list<PriceRule<T>> rules) {
    std::vector<const PriceRule<T>*> tried;
    for (const PriceRule<T>& rule : rules) {
        if (judge.Tries(rule.effect, rule.words)) tried.push_back(&rule);
    }
    if (tried.empty()) return;
    for (const PriceTable& table : prices.Tables()) {
        for (const T* row : Rows<T>([](const T& row) { return !SharesItsId(row); })) {
            for (const PriceRule<T>* rule : tried) {
                if (!Holds([&] { return rule->holds(*row, table); })) judge.Tell(Where(*row), Told(rule->words, table));
            }
        }
    }
}

/// What the code sells by its ids, and what a price table holds besides.
void CheckFixedPrices(Judge& judge, Prices& prices) {
    // A lesson paid for would settle no experience, and a pack would stay on sale and give nothing of what it shows.
    if (judge.Tries(BreaksPlay, "the code sells items 5, 6, 111 and 112, each adding what its screen expects")) {
        for (const PriceTable& table : prices.Tables()) {
            for (const auto& [bought, granted] : kFixedOffers) {
                judge.Expect(Granted(table.Record(bought, 1, kBuy), granted) > 0, table.file,
                             Format("buying one {0} must add {1}", bought, granted));
            }
        }
    }
    // The replay after a lost activity level is granted on payment, whatever its record adds.
    if (judge.Tries(CheckAlone("a button shows its record's price in whichever currency, and a replay without a "
                               "price is still had by video"),
                    "the lessons and the replay cost the currency of their buttons")) {
        for (const PriceTable& table : prices.Tables()) {
            const UPayItem* coins = table.Record(5, 1, kBuy);
            judge.Expect(coins && coins->priceInCoin > 0, table.file, "item 5 must cost coins");
            judge.Expect(CostsDiamonds(table.Record(6, 1, kBuy)) && CostsDiamonds(table.Record(110, 1, kBuy)),
                         table.file, "items 6 and 110 must cost diamonds");
        }
    }
    if (judge.Tries(CheckAlone("a price that no row has is never asked for"), "no row has this id")) {
        for (const PriceTable& table : prices.Tables()) {
            for (const UPayConfigItem& item : table.items) {
                judge.Expect(UDataManager::GetValueById(item.itemId) != nullptr,
                             Format("{0}, item {1}", table.file, item.itemId), "no row has this id");
            }
        }
    }
    if (judge.Tries(CheckAlone("of two prices only the coins are asked for, which misleads an author but sells all "
                               "the same"),
                    "a record has one currency")) {
        for (const PriceTable& table : prices.Tables()) {
            for (const UPayConfigItem& item : table.items) {
                for (const UPayItem& record : item.datas) {
                    judge.Expect(record.priceInCoin <= 0 || record.priceInDiamond <= 0,
                                 Format("{0}, item {1}", table.file, item.itemId), "a record has one currency");
                }
            }
        }
    }
}

/// What the rows that are sold or raised ask of every price table.
void CheckPricedRows(Judge& judge, Prices& prices) {
    // The upgrade screen finds the first record that reaches the level: without one the upgrade can never be bought,
    // and one of another level skips a level or pays for nothing.
    if (judge.Tries(BreaksPlay, "a station needs a price record for each level that it can be raised to")) {
        for (const PriceTable& table : prices.Tables()) {
            for (const UDataStuff* station : Rows<UDataStuff>(
                     [](const UDataStuff& s) { return s.chapter != kActivityChapter && !SharesItsId(s); })) {
                for (int level = 2; level <= station->Levels(); ++level) {
                    const UPayItem* record = table.Record(station->id, level, UDealPayReason::升级);
                    judge.Expect(
                        Granted(record, station->id, UPayRewardType::升级物品) == level, Where(*station),
                        Told(Format("needs a price record whose reward raises it to level {0}", level), table));
                }
            }
        }
    }
    // A card without a record stays blank and sells nothing; one with another count gives what the card does not say.
    CheckPricedRows<UDataShop>(
        judge, prices,
        {{BreaksPlay, "needs a price record that adds goodsNum of goodsId (of item 8, for stamina)",
          [](const UDataShop& s, const PriceTable& table) {
              const int added = s.goodsId == kStamina ? kUnlimitedMinutes : s.goodsId;
              return Granted(table.Record(s.id, 1, kBuy), added) == s.goodsNum;
          }}});
    // The buy dialog shows blank without one, and the item that it sells is used at once.
    CheckPricedRows<Stage>(
        judge, prices,
        {{BreaksPlay, "needs a price record that adds its itemId",
          [](const Stage& s, const PriceTable& table) { return Granted(table.Record(s.id, 1, kBuy), s.itemId) > 0; }}});
    CheckPricedRows<Role>(
        judge, prices,
        {
            // The first level is played with it, and would otherwise ask for it to be hired first.
            {BreaksPlay, "cook 1000 is free",
             [](const Role& r, const PriceTable& table) {
                 const UPayItem* record = table.Record(r.id, 1, kBuy);
                 return r.id != kFirstRole || !record || record->IsFree();
             }},
            {CheckAlone("a cook without a price is only not for hire, and its screens say so; one that is paid for "
                        "is granted whatever its record adds"),
             "needs a price record that adds the cook",
             [](const Role& r, const PriceTable& table) { return Granted(table.Record(r.id, 1, kBuy), r.id) > 0; }},
            // The tip that hires a cook names its diamonds, while a payment takes materials or coins first.
            {CheckAlone("a cook is hired for what its record asks, and only the tip names another price"),
             "every cook but 1000 costs diamonds alone",
             [](const Role& r, const PriceTable& table) {
                 return r.id == kFirstRole || AsksDiamonds(table.Record(r.id, 1, kBuy));
             }},
        });
    CheckPricedRows<Skill>(judge, prices,
                           {{CheckAlone("without one, a level whose skill's uses are spent starts without the skill"),
                             "needs a price in diamonds for one use", [](const Skill& s, const PriceTable& table) {
                                 return AsksDiamonds(table.Record(s.id, 1, kBuy));
                             }}});
}

/// What the rows ask of the price tables, each of which may be the one that the game loads.
void CheckPrices(Judge& judge) {
    Prices prices;
    CheckFixedPrices(judge, prices);
    CheckPricedRows(judge, prices);
}

}  // namespace

void CheckOffers(Judge& judge) {
    CheckGoods(judge);
    CheckCooks(judge);
    CheckSettings(judge);
    CheckRewards(judge);
    CheckPrices(judge);
}

}  // namespace rules
