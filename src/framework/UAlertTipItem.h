#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A tip that puts itself in front of its siblings, rises in two steps and then destroys itself.
class UAlertTipItem : public engine::Component {
public:
    static void Describe(engine::Type<UAlertTipItem>& type);

    virtual void SetText(const std::string& tip) = 0;
    void startMove();

    void OnCreate() override { node->SetAsLastSibling(); }
};

/// An alert tip with a text label.
class TipBox : public UAlertTipItem {
public:
    static void Describe(engine::Type<TipBox>& type);

    void SetText(const std::string& tip) override;

    engine::Ref<engine::Text> tipText;
};
