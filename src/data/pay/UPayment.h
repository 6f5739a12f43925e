#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// The purchase module, which the SDK linker puts on its "JavaInterface" object. It admits one purchase at a time.
/// Purchases with in-game currencies finish inside their call, so they never occupy it.
class UPayment : public engine::Component {
public:
    /// The stored module, else the first one in the scene; null when there is none.
    static engine::Ref<UPayment> Instance();

    bool IsCanPay() const { return !purchaseInProgress; }
    void OnCreate() override;

    /// The number of the purchase that occupies the module.
    std::optional<int> purchaseInProgress;
};
