#pragma once

#include "engine/scene/Component.h"

/// The build's wording switches for price buttons. It sits in the boot scene and lives for the whole run; with every
/// setting at 0 the captions stay as they are.
class PushControl : public engine::Component {
public:
    static void Describe(engine::Type<PushControl>& type);
    static engine::Ref<PushControl> Instance();

    void OnCreate() override;

    int GetButtonPayConfigValue() const { return openAllSwitch == 1 ? 1 : buttonPayConfig; }
    bool GetButtonBuyQuickUpGradeValue() const { return openAllSwitch != 1 && buttonBuyQuickUpgrade == 1; }
    bool GetButtonBuyWingValue() const { return openAllSwitch != 1 && buttonBuyWing == 1; }

    /// 1 forces the "receive" wording and turns both prefixes off.
    int openAllSwitch = 0;
    /// 1 words "buy" as "receive", 2 as "unlock".
    int buttonPayConfig = 0;
    /// 1 puts "buy" before one-key captions.
    int buttonBuyQuickUpgrade = 0;
    /// 1 puts "buy" before awakening captions.
    int buttonBuyWing = 0;
};
