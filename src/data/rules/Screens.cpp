// The screens' settings that are held against the rows: the shop's pages and the levels that fly in on the map. What a
// screen's template needs by itself is the content check's.

#include "data/records/UDataShop.h"
#include "data/rules/Element.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {
namespace {

/// The shop lays its cards six to a page, on the pages that its template holds.
constexpr int kGoodsPerPage = 6;
/// MenuUI's own, where its template sets none.
constexpr int kFlyCount = 10;

}  // namespace

void CheckScreens(Judge& judge) {
    // The card past the last page threw as the shop opened, and the goods from it on could never be bought.
    if (judge.Tries(BreaksPlay, "iconParentTran needs a page for every six rows of UDataShop")) {
        const Element shop = Element::Load("UIPrefabs/ShopUI");
        const Element pages = shop.Search(shop.Fields("ShopUI")["iconParentTran"].AsString());
        if (pages) {
            // Every row, as the shop lays them out.
            judge.Expect(pages.Children().size() * kGoodsPerPage >= UDataManager::Find<UDataShop>().size(),
                         shop.Where(), "iconParentTran needs a page for every six rows of UDataShop");
        }
    }
    if (judge.Tries(CheckAlone("the endless stop only flies in with the levels when a chapter opens"),
                    "flyCount must not exceed a chapter's levels")) {
        const Element map = Element::Load("UIPrefabs/MenuUI");
        const int flyCount = map.Fields("MenuUI")["flyCount"].AsInt(kFlyCount);
        judge.Expect(All(Rows<UDataChapter>(IsPlayable),
                         [&](const UDataChapter* c) { return flyCount <= std::ssize(LevelsOf(c->chapter)); }),
                     map.Where(), "flyCount must not exceed a chapter's levels");
    }
}

}  // namespace rules
