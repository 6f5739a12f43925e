/*
 * Answers the bridge's requests for alert texts by looking up a language key and formatting its
 * text with the values of the call. Nothing is cached, so each alert is looked up at the time it
 * is needed.
 */
#pragma once

#include "framework/language/ULanguageManager.h"
#include "platform/bridge/ULanguageInf.h"

/// The Java bridge's alerts in the player's language.
class LocalizedAlerts : public ULanguageInf {
public:
    std::string getInvalidTip() const override { return Text("AlertInvalid"); }
    std::string getNetErrorTip() const override { return Text("AlertNetError"); }
    std::string getActivityNotOpenTip() const override { return Text("AlertActivityNotOpen"); }
    // The leading number is ignored here and in the two like it below; the text gets the name
    // first, then the amount.
    std::string getAddItemTip(int, const std::string& name, int num) const override {
        return Text("AlertAddItem", name, num);
    }
    std::string getUpgradeTip(int, const std::string& name, int num) const override {
        return Text("AlertUpgrade", name, num);
    }
    std::string getOpenLevelTip(int num) const override { return Text("AlertOpenLevel", num); }
    std::string getOpenAllLevelTip() const override { return Text("AlertOpenAllLevels"); }
    std::string getCostItemTip(int, const std::string& name, int num) const override {
        return Text("AlertCostItem", name, num);
    }
    std::string getSensitivewordTip() const override { return Text("AlertSensitiveWord"); }

private:
    // Alerts without values pass through `Format` too, so their translations are also read as
    // format strings.
    template <class... Values>
    static std::string Text(const char* key, const Values&... values) {
        return engine::Format(ULanguageManager::GetString(key), values...);
    }
};
