/*
 * Checks, sells and takes what an entry costs. HasPowerFor only asks and SpendPower only takes, so
 * a caller has to ask first. The two CountEntry functions share one saved counter of entries in a
 * row without a skill. OfferSkillUse shows the price and BuySkillUse makes the payment, both for a
 * single use.
 */
#include "level/prelevel/EntryRules.h"

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataSkill.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "platform/USDKUtils.h"
#include "screens/dialogs/BuyTipsUI.h"
#include "screens/dialogs/BuyUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

namespace EntryRules {

bool OfferStageItem(EndItemType type, std::optional<RecordId> item, engine::Action onBought) {
    const UDataStage* stage = DataManagerShop::GetStageDataByType(static_cast<int>(type));
    if (!stage) {
        KelvoLog::Error("查找不到道具数值:" + engine::ToText(type));
        return false;
    }
    // True means only that the dialog was opened; news of a purchase comes through `onBought`.
    BuyUI::Show(stage, stage->Icon, item.value_or(stage->itemId).value, nullptr, std::move(onBought));
    return true;
}

bool HasPowerFor(const UDataLevel& level) {
    // Stamina equal to the cost is enough: 5 against a cost of 5 passes.
    return PlayerDataManager::HasInfinitePower() || PlayerDataManager::GetGamePower() >= level.powerCost;
}

bool OfferPower() {
    return OfferStageItem(EndItemType::Power, CurrentType::Power);
}

void SpendPower(const UDataLevel& level) {
    if (PlayerDataManager::HasInfinitePower()) return;
    // Stamina and `powerCost` both lie within 0 to 30, so the difference cannot pass an end of an int.
    PlayerDataManager::SetGamePower(engine::ClampToInt(int64_t{PlayerDataManager::GetGamePower()} - level.powerCost));
}

void CountEntryWithSkill() {
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::NotUseSkillTime, 0);
}

void CountEntryWithoutSkill(int limit) {
    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    // The sum is made in 64 bits, so a saved count at the top of an int is clamped and does not
    // overflow.
    const int entries = engine::ClampToInt(int64_t{prefs.GetPlayerprefCount(PlayerPrefKey::NotUseSkillTime)} + 1);
    // With a limit of 3, the saved count goes 1, 2, and the third entry switches carrying on and
    // puts the counter back to 0.
    if (entries >= limit) prefs.SavePlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 1);
    prefs.SavePlayerprefIntVal(PlayerPrefKey::NotUseSkillTime, entries >= limit ? 0 : entries);
}

bool OfferSkillUse(const UDataSkill& skill, const char* page, engine::Action onBuy, engine::Action onVideo,
                   engine::Action onCancel) {
    const UPayItem* price = DataManager::getPayItem(skill, UDealPayReason::购买, 1);
    // Without a price no tip opens, and none of the three actions will run.
    if (!price) return false;
    BuyTipsUI::Show(LocalizationManager::GetLocalizationText("roleskillbuytips", skill.name, price->priceInDiamond),
                    EnumManager::TipUIType::免费技能, std::move(onBuy), std::move(onVideo), std::move(onCancel));
    USDKUtils::ULogSender::SendPageLog(false, page, TipPage, "买技能次数" + engine::ToText(skill.id));
    return true;
}

void BuySkillUse(const UDataSkill& skill, BuyPageId page, engine::Action onBought) {
    const auto onAnswer = [onBought = std::move(onBought)](bool paid) {
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        onBought();
    };
    DataManager::dealPay(skill, UDealPayReason::购买, onAnswer, page, 1);
}

}  // namespace EntryRules
