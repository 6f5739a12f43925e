// The price table, what the rows expect of it, and the daily gifts. A purchase grants only its record's rewards.

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/pay/UPaymentConfigManager.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataShop.h"
#include "data/records/UDataSkill.h"
#include "data/records/UDataStage.h"
#include "screens/awards/AwardText.h"

namespace check {
namespace {

using engine::Format;
using Role = UDataRole;
using Skill = UDataSkill;
using Stage = UDataStage;

constexpr int kFirstRole = 1000, kPackRole = 1003;
constexpr int kStamina = 3, kUnlimitedMinutes = 8;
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

/// The rows that the price table must serve: a good adds what it says, a cook and a skill cost what the code expects.
void CheckPricedRows(Report& report) {
    CheckRows<UDataShop>(report, {
                                     {"needs a price record that adds goodsNum of goodsId (of item 8, for stamina)",
                                      [](const UDataShop& s) {
                                          const int added = s.goodsId == kStamina ? kUnlimitedMinutes : s.goodsId;
                                          return s.goodsNum > 0 && Granted(BuyRecord(s.id), added) == s.goodsNum;
                                      }},
                                 });
    CheckRows<Stage>(report, {
                                 {"needs a price record that adds its itemId",
                                  [](const Stage& s) { return Granted(BuyRecord(s.id), s.itemId) > 0; }},
                             });
    CheckRows<Role>(report, {
                                {"needs a price record that adds the cook",
                                 [](const Role& r) { return Granted(BuyRecord(r.id), r.id) > 0; }},
                                {"cook 1000 is free, and every other costs diamonds",
                                 [](const Role& r) {
                                     return !BuyRecord(r.id) ||
                                            (r.id == kFirstRole ? BuyRecord(r.id)->IsFree() : CostsDiamonds(r.id));
                                 }},
                            });
    CheckRows<Skill>(report,
                     {{"needs a price in diamonds for one use", [](const Skill& s) { return CostsDiamonds(s.id); }}});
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
    CheckPricedRows(report);
    CheckDailyGifts(report);
}

}  // namespace check
