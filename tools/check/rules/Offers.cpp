// Items, cooks, the shop and the price table. A purchase grants only its record's rewards.

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/pay/UPaymentConfigManager.h"
#include "data/records/UDataGameConfig.h"
#include "data/records/UDataItem.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataShop.h"
#include "data/records/UDataSkill.h"
#include "data/records/UDataStage.h"
#include "level/LevelEnums.h"
#include "screens/awards/AwardText.h"

namespace check {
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
/// What the code sells by id, and what it expects the purchase to add.
constexpr std::pair<int, int> kFixedOffers[] = {{5, 7}, {6, 7}, {110, 110}, {111, 111}, {112, 112}, {112, kPackRole}};

const UPayItem* BuyRecord(int id) {
    return UPaymentConfigManager::GetPayConfigItem(id, 1, UDealPayReason::购买, true);
}

/// The count of the record's reward for `id`; 0 without one.
int Granted(const UPayItem* record, int id, UPayRewardType type = UPayRewardType::添加物品) {
    for (const UPayRewardInfo& reward : record ? record->GetRewards() : std::vector<UPayRewardInfo>()) {
        if (reward.type == type && reward.itemId == id) return reward.count;
    }
    return 0;
}

bool CostsDiamonds(int id) {
    return BuyRecord(id) && BuyRecord(id)->priceInDiamond > 0;
}

// A record's form, its numbers and its rewards are the start's to judge (`CheckPriceRecords`). Of two prices only the
// coins are asked for, which misleads an author but sells all the same, so this is the check's alone.
void CheckPriceRecord(Report& report, const std::string& where, const std::string& text) {
    const UPayItem record = UPayItem::Parse(text);
    report.Expect(record.priceInCoin <= 0 || record.priceInDiamond <= 0, where, "a record has one currency");
}

void CheckPrices(Report& report) {
    // A table that does not load, prices an item twice or holds a record that cannot be sold by is reported with the
    // faults that stop the start.
    const std::string file = TableFile(UPaymentConfigManager::CFG_NAME);
    const engine::Json table = ReadJson(std::string("CFG/") + UPaymentConfigManager::CFG_NAME);
    for (const engine::Json& item : table["items"].Items()) {
        const int id = engine::ParseInt(item["itemId"].ToString()).value_or(0);
        const std::string where = Format("{0}, item {1}", file, id);
        report.Expect(UDataManager::GetValueById(id), where, "no row has this id");
        for (const std::string& record : engine::Split(item["content"].AsString(), '|'))
            CheckPriceRecord(report, where, record);
    }
    for (const auto& [bought, granted] : kFixedOffers) {
        report.Expect(Granted(BuyRecord(bought), granted) > 0, file,
                      Format("buying one {0} must add {1}", bought, granted));
    }
    report.Expect(BuyRecord(5) && BuyRecord(5)->priceInCoin > 0, file, "item 5 must cost coins");
    report.Expect(CostsDiamonds(6) && CostsDiamonds(110), file, "items 6 and 110 must cost diamonds");

    for (const UDataStuff* station :
         Rows<UDataStuff>([](const UDataStuff& s) { return s.chapter != kActivityChapter; })) {
        for (int level = 2; level <= station->Levels(); ++level) {
            const UPayItem* record =
                UPaymentConfigManager::GetPayConfigItem(station->id, level, UDealPayReason::升级, true);
            report.Expect(Granted(record, station->id, UPayRewardType::升级物品) == level, Where(*station),
                          Format("needs a price record whose reward raises it to level {0}", level));
        }
    }
}

bool FollowsWithoutGap(const Item& item) {
    const int position = Position(item);
    if (position == 0) return item.id == 1;
    const int previous = Rows<Item>()[position - 1]->id;
    return item.id == previous + 1 || (previous <= 100 && item.id > 100);
}

void CheckGoods(Report& report) {
    for (const int id : kFixedItems) {
        CheckTable<Item>(report, Format("the code needs item {0}", id),
                         [=] { return UDataManager::GetValueById<Item>(id) != nullptr; });
    }
    CheckRows<Item>(report, {{"item ids form two runs without gaps, from 1 and from above 100", FollowsWithoutGap}});
    CheckRows<UDataShop>(report,
                         {
                             {"needs a price record that adds goodsNum of goodsId (of item 8, for stamina)",
                              [](const UDataShop& s) {
                                  const int added = s.goodsId == kStamina ? kUnlimitedMinutes : s.goodsId;
                                  return s.goodsNum > 0 && Granted(BuyRecord(s.id), added) == s.goodsNum;
                              }},
                             // Stamina is sold as minutes of unlimited stamina, for at most a day.
                             {"minutes of unlimited stamina must be 0 to 1440",
                              [](const UDataShop& s) { return s.goodsId != kStamina || Within(s.goodsNum, 0, 1440); }},
                         });
    for (int type = 1; type <= 5; ++type) {
        CheckTable<Stage>(report, Format("needs one row of itemType {0}", type),
                          [=] { return RowsWith(&Stage::itemType, type).size() == 1; });
    }
    CheckRows<Stage>(
        report,
        {
            {"itemType 1 and 2 need an itemEffect", [](const Stage& s) { return s.itemType > 2 || s.itemEffect > 0; }},
            {"itemType 4 gives item 3", [](const Stage& s) { return s.itemType != 4 || s.itemId == kStamina; }},
            {"itemType 5 gives item 4", [](const Stage& s) { return s.itemType != 5 || s.itemId == kTicket; }},
            {"needs a price record that adds its itemId",
             [](const Stage& s) { return Granted(BuyRecord(s.id), s.itemId) > 0; }},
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

void CheckCooks(Report& report) {
    CheckTable<Role>(report, "the code needs the cooks 1000 to 1003",
                     [] { return Rows<Role>().size() > kPackRole - kFirstRole; });
    CheckRows<Role>(
        report,
        {
            {"the cooks' ids must run 1000, 1001, ...", [](const Role& r) { return r.id == kFirstRole + Position(r); }},
            {"cook 1002 needs a videoTime, and no other may have one",
             [](const Role& r) { return (r.videoTime > 0) == (r.id == kVideoRole); }},
            {"needs a price record that adds the cook",
             [](const Role& r) { return Granted(BuyRecord(r.id), r.id) > 0; }},
            {"cook 1000 is free, and every other costs diamonds",
             [](const Role& r) {
                 return !BuyRecord(r.id) || (r.id == kFirstRole ? BuyRecord(r.id)->IsFree() : CostsDiamonds(r.id));
             }},
        });
    CheckRows<Skill>(
        report, {
                    {"the skills' ids must run without gaps",
                     [](const Skill& s) { return s.id == Rows<Skill>().front()->id + Position(s); }},
                    {"effectVal is seconds below every makeTime (type 1), a share above 0 (type 2) or 0 (type 4)",
                     HasFittingEffect},
                    {"levelExp needs a number above 0 for each level below maxLevel",
                     [](const Skill& s) {
                         const std::vector<int> steps = Numbers(s.levelExp);
                         return std::ssize(steps) >= s.maxLevel - 1 && All(steps, [](int step) { return step > 0; });
                     }},
                    {"describe may hold no braces but {0}",
                     [](const Skill& s) {
                         return engine::Replace(s.describe, "{0}", "").find_first_of("{}") == std::string::npos;
                     }},
                    {"needs a price in diamonds for one use", [](const Skill& s) { return CostsDiamonds(s.id); }},
                });
}

void CheckSettings(Report& report) {
    for (const char* key :
         {"LevelInfoWinSprite_1", "LevelInfoWinSprite_2", "LevelInfoWinSprite_3", "NoviceGiftDay", "NoviceGiftAward"}) {
        CheckTable<Config>(report, Format("needs the key \"{0}\"", key),
                           [=] { return !RowsWith(&Config::key, key).empty(); });
    }
    for (const Config* setting :
         Rows<Config>([](const Config& c) { return c.key.starts_with("LevelInfoWinSprite_"); })) {
        report.ExpectExists(Kind::Sprite, setting->value, Where(*setting));
    }
    CheckRows<Config>(
        report, {
                    {"another row has this key", [](const Config& c) { return &RowWith(&Config::key, c.key) == &c; }},
                    {"the starter pack's screen counts 5 days",
                     [](const Config& c) { return c.key != "NoviceGiftDay" || c.value == "5"; }},
                    {"the starter pack's screen announces 600 of one item and 60 of another",
                     [](const Config& c) {
                         if (c.key != "NoviceGiftAward") return true;
                         const auto award = AwardText::Parse(c.value);
                         return award && award->size() == 2 && award->front().count == 600 && award->back().count == 60;
                     }},
                });
}

void CheckDailyGifts(Report& report) {
    const Element screen = Element::Load("UIPrefabs/SevenDayAwardUI");
    const auto& gifts = screen.Fields("SevenDayAwardUI")["awardStrs"].Items();
    report.Expect(gifts.size() == 7, screen.Where(), "awardStrs needs seven texts");
    for (const engine::Json& gift : gifts) {
        const auto isCook = [&] {
            const auto entries = Pairs(gift.AsString());
            return entries.size() == 1 && entries[0].first != kFirstRole &&
                   UDataManager::GetValueById<Role>(entries[0].first);
        };
        report.Expect(AwardText::Parse(gift.AsString()) || Holds(isCook), screen.Where(),
                      Format("the gift {0} is neither items nor one cook other than 1000", gift.Dump()));
    }
}

}  // namespace

void CheckOffers(Report& report) {
    CheckPrices(report);
    CheckGoods(report);
    CheckCooks(report);
    CheckSettings(report);
    CheckDailyGifts(report);
}

}  // namespace check
