/*
 * Chooses which price a button shows and how its caption is worded. `init` stores the record and
 * the captions, then `Refresh` picks one case: not to be had, paid in materials, coins, diamonds,
 * no price, or free. Except for materials, each case is drawn by `RefreshPay`, which sets icon,
 * price and caption together. Captions pass through `Reword` last, where the switches of
 * `PushControl` can change them.
 */
#include "screens/dialogs/PayButtonConfig.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/queries/DataManagerShop.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "screens/dialogs/PushControl.h"
#include "uikit/LoadSpriteManager.h"

namespace {

constexpr int kReceiveWording = 1;
constexpr int kUnlockWording = 2;

// A null item gives an empty name, which `RefreshPay` takes to mean that there is no icon.
std::string IconOf(const UDataItem* item) {
    return item ? item->icon : std::string();
}

// Each character is looked for on its own, so order and distance do not matter: "一键升满级" holds "一",
// "键", "满" and "级". They are passed as strings because a Chinese character takes more than one
// byte.
bool HoldsAll(const std::string& text, std::initializer_list<const char*> characters) {
    return std::ranges::all_of(characters,
                               [&text](const char* character) { return engine::Contains(text, character); });
}

std::string Reword(const std::string& text) {
    const bool oneKey = HoldsAll(text, {"一", "键", "满", "级"}) || HoldsAll(text, {"一", "键", "进", "化"}) ||
                        HoldsAll(text, {"超", "级", "进", "化"});
    const bool awakening = HoldsAll(text, {"觉", "醒"});
    // Returns at once, so the "购买" added here is not swapped by the wordings below. With the quick
    // upgrade switch on, "一键满级" becomes "购买一键满级".
    if ((oneKey && PayButtonConfig::s_isBuyQuickUpgrade()) || (awakening && PayButtonConfig::s_isBuyWing()))
        return "购买" + text;
    // Only captions with both characters go on. "购买" becomes "领取" under wording 1 and "解锁" under
    // wording 2, while "免费升级" comes back unchanged.
    if (!HoldsAll(text, {"购", "买"})) return text;

    switch (PayButtonConfig::s_typeShowSpecialText()) {
        case kReceiveWording:
            return engine::Replace(engine::Replace(text, "购", "领"), "买", "取");
        case kUnlockWording:
            return engine::Replace(engine::Replace(text, "购", "解"), "买", "锁");
        default:
            return text;
    }
}

}  // namespace

void PayButtonConfig::Describe(engine::Type<PayButtonConfig>& type) {
    type.Field("m_labelButton", &PayButtonConfig::m_labelButton)
        .Field("m_objectPay", &PayButtonConfig::m_objectPay)
        .Field("m_spritePay", &PayButtonConfig::m_spritePay)
        .Field("m_labelPay", &PayButtonConfig::m_labelPay)
        .Field("m_objectNumber", &PayButtonConfig::m_objectNumber)
        .Field("m_labelNumber", &PayButtonConfig::m_labelNumber)
        .Field("m_objectFragment", &PayButtonConfig::m_objectFragment)
        .Field("m_spriteFragment", &PayButtonConfig::m_spriteFragment)
        .Field("m_labelFragment", &PayButtonConfig::m_labelFragment)
        .Field("m_labeTip", &PayButtonConfig::m_labeTip);
}
ENGINE_REGISTER(PayButtonConfig);

int PayButtonConfig::s_typeShowSpecialText() {
    const engine::Ref<PushControl> control = PushControl::Instance();
    // Without a `PushControl` the answer is 0, which matches neither wording, so captions stay as
    // they are. The two switches below likewise count as off.
    return control ? control->GetButtonPayConfigValue() : 0;
}

bool PayButtonConfig::s_isBuyQuickUpgrade() {
    const engine::Ref<PushControl> control = PushControl::Instance();
    return control && control->GetButtonBuyQuickUpGradeValue();
}

bool PayButtonConfig::s_isBuyWing() {
    const engine::Ref<PushControl> control = PushControl::Instance();
    return control && control->GetButtonBuyWingValue();
}

const UDataItem* PayButtonConfig::s_itemCoin() {
    return DataManagerShop::GetItemDataById(CurrentType::Coin);
}

const UDataItem* PayButtonConfig::s_itemDiamond() {
    return DataManagerShop::GetItemDataById(CurrentType::Diamond);
}

void PayButtonConfig::init(const UPayItem* payItem, CallBack_Bool_V callbackPrice, std::string stringPrice,
                           std::string stringPriceNot, TypeButtonPay type, int Level) {
    // The record is kept by pointer and read at each `Refresh`, so it must live as long as the
    // button may be refreshed.
    m_payConfig = payItem;
    m_callback = std::move(callbackPrice);
    m_stringPrice = std::move(stringPrice);
    m_stringPriceNot = std::move(stringPriceNot);
    m_type = type;
    m_Level = Level;
    Refresh();
}

void PayButtonConfig::Refresh() {
    // Before `init` there is no callback, and a refresh changes nothing.
    if (!m_callback) return;
    if (!m_callback()) return RefreshPay("", "", m_stringPriceNot);

    const bool hasMaterials = m_payConfig && !m_payConfig->priceInFragments.empty();
    // `ShowFragPrice` draws the material as well as answering whether there is enough.
    // `hasMaterials` is tested first because `front()` on an empty list is undefined. Only the
    // first material is considered.
    const bool paysInMaterials = hasMaterials && ShowFragPrice(m_payConfig->priceInFragments.front());
    if (m_objectFragment && !hasMaterials) m_objectFragment->SetActive(false);
    if (m_labeTip) m_labeTip->node->SetActive(hasMaterials && !paysInMaterials);

    // Enough material comes before coins, and coins before diamonds. With 3 held of 5 and a coin
    // price of 200, the button shows "3/5", the tip and " 200"; with 5 held, the pay part is
    // hidden.
    if (paysInMaterials) {
        if (m_objectPay) m_objectPay->SetActive(false);
    } else if (m_payConfig && m_payConfig->priceInCoin > 0) {
        RefreshPay(IconOf(s_itemCoin()), " " + engine::ToText(m_payConfig->priceInCoin), m_stringPrice);
    } else if (m_payConfig && m_payConfig->priceInDiamond > 0) {
        RefreshPay(IconOf(s_itemDiamond()), " " + engine::ToText(m_payConfig->priceInDiamond), m_stringPrice);
    } else if (!m_payConfig || hasMaterials) {
        // Missing materials with no coin or diamond price to fall back on must not read as free,
        // so the caption stands without a price. A null record is shown the same way.
        RefreshPay("", "", m_stringPrice);
    } else if (m_type == TypeButtonPay::None) {
        // From here on the record costs nothing. A button without a type has no free caption, so
        // it shows a coin price of "X0".
        RefreshPay(IconOf(s_itemCoin()), "X0", m_stringPrice);
    } else {
        RefreshPay("", "", ULanguageManager::Translate(FreeCaption()));
    }
}

std::string PayButtonConfig::FreeCaption() const {
    switch (m_type) {
        case TypeButtonPay::Unlock:
            return m_stringFreeUnlock;
        case TypeButtonPay::Upgrade:
            return m_stringFreeUpgrade;
        case TypeButtonPay::Reborn:
            return m_stringFreeReborn;
        case TypeButtonPay::QuickUpgrade:
            return m_stringFreeQuickUpgrade;
        case TypeButtonPay::QuickReborn:
            return m_stringFreeQuickReborn;
        case TypeButtonPay::None:
            break;
    }
    // Reached for `None`, and for a value outside the enum.
    return {};
}

bool PayButtonConfig::ShowFragPrice(const UInternalItem& item) {
    const int held = DataManager::getCount(item.itemId);
    if (m_objectFragment) m_objectFragment->SetActive(true);
    if (m_spriteFragment)
        LoadSpriteManager::LoadSpriteByName(m_spriteFragment, IconOf(DataManagerShop::GetItemDataById(item.itemId)));
    if (m_labelFragment) m_labelFragment->SetText(engine::Format("{0}/{1}", held, item.Count));
    // Holding exactly the needed count is enough: "5/5" can be paid.
    return held >= item.Count;
}

void PayButtonConfig::RefreshPay(const std::string& payKind, const std::string& price, const std::string& button) {
    if (m_objectPay) m_objectPay->SetActive(!payKind.empty() || !price.empty());
    if (m_spritePay) {
        // Without a currency the sprite is disabled, so an icon loaded by an earlier refresh does
        // not stay visible.
        m_spritePay->SetEnabled(!payKind.empty());
        if (!payKind.empty()) LoadSpriteManager::LoadSpriteByName(m_spritePay, payKind);
    }
    if (m_labelPay) m_labelPay->SetText(price);
    if (m_labelButton) switchButtonText(m_labelButton, button);
}

void PayButtonConfig::switchButtonText(engine::Ref<engine::Text> txt, const std::string& stringText) {
    // Rewording looks for Chinese characters, so a caption already translated into English passes
    // through unchanged. `txt` must not be null; `RefreshPay` checks its label before calling.
    txt->SetText(Reword(stringText));
}
