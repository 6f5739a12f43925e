/*
 * Turns a drag into one call of ShopUI::MoveGrid, measured from where the pointer went down to
 * where it was released.
 */
#include "screens/shop/SlideShopPage.h"

#include "engine/scene/Type.h"
#include "screens/shop/ShopUI.h"

ENGINE_REGISTER(SlideShopPage);

void SlideShopPage::OnBeginDrag(const engine::PointerEvent& eventData) {
    startPos1 = eventData.pressPosition;
}

void SlideShopPage::OnEndDrag(const engine::PointerEvent& eventData) {
    endPos1 = eventData.position;
    ShopUI::Instance()->MoveGrid(endPos1.x < startPos1.x);
}
