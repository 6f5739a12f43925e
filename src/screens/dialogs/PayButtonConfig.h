#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataItem;
struct UInternalItem;
struct UPayItem;

/// What a price button does, which chooses its caption when it costs nothing.
enum class TypeButtonPay { None = 0, Unlock = 1, Upgrade = 2, Reborn = 3, QuickUpgrade = 4, QuickReborn = 5 };

using CallBack_Bool_V = std::function<bool()>;

/// Puts a price record on a button: a material as "have/need", a coin or diamond price with its icon, or a caption
/// saying that it is free. A template may leave out any of the parts.
class PayButtonConfig : public engine::Component {
public:
    static void Describe(engine::Type<PayButtonConfig>& type);

    /// `callbackPrice` says whether the thing is still to be had: then the price shows under the caption
    /// `stringPrice`, else no price and `stringPriceNot`. `payItem` may be null.
    void init(const UPayItem* payItem, CallBack_Bool_V callbackPrice, std::string stringPrice,
              std::string stringPriceNot = {}, TypeButtonPay type = TypeButtonPay::None, int Level = 0);
    void Refresh();

    /// Answers whether the player holds enough of the material.
    bool ShowFragPrice(const UInternalItem& item);
    /// `payKind` names the currency's sprite.
    void RefreshPay(const std::string& payKind, const std::string& price, const std::string& button);
    /// Sets a caption in the wording that `PushControl` asks for.
    static void switchButtonText(engine::Ref<engine::Text> txt, const std::string& stringText);

    static int s_typeShowSpecialText();
    static bool s_isBuyQuickUpgrade();
    static bool s_isBuyWing();

private:
    static const UDataItem* s_itemCoin();
    static const UDataItem* s_itemDiamond();
    /// Empty for `None`.
    std::string FreeCaption() const;

    engine::Ref<engine::Text> m_labelButton;
    engine::Ref<engine::Node> m_objectPay;
    engine::Ref<engine::Image> m_spritePay;
    engine::Ref<engine::Text> m_labelPay;
    engine::Ref<engine::Node> m_objectNumber;
    engine::Ref<engine::Text> m_labelNumber;
    engine::Ref<engine::Node> m_objectFragment;
    engine::Ref<engine::Image> m_spriteFragment;
    engine::Ref<engine::Text> m_labelFragment;
    /// Shown while materials are short.
    engine::Ref<engine::Text> m_labeTip;

    CallBack_Bool_V m_callback;
    const UPayItem* m_payConfig = nullptr;
    std::string m_stringPrice, m_stringPriceNot;
    int m_Level = 0;
    TypeButtonPay m_type = TypeButtonPay::None;

    static constexpr const char* m_stringFreeUnlock = "免费解锁";
    static constexpr const char* m_stringFreeReborn = "免费进化";
    static constexpr const char* m_stringFreeQuickReborn = "免费一键进化";
    static constexpr const char* m_stringFreeUpgrade = "免费升级";
    static constexpr const char* m_stringFreeQuickUpgrade = "免费一键升级";
};
