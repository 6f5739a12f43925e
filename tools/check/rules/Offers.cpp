// The daily gifts, which a template holds. What the rows ask of the price tables is the game's own rules.

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataRole.h"
#include "screens/awards/AwardText.h"

namespace check {
namespace {

using engine::Format;
using Role = UDataRole;

constexpr int kFirstRole = 1000;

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
    CheckDailyGifts(report);
}

}  // namespace check
