#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Binds a label to a language key. It writes on its first frame, so it does not belong on a label that code sets.
class ULanguageItem : public engine::Component {
public:
    static void Describe(engine::Type<ULanguageItem>& type);

    /// Does nothing without a key or a label.
    void SetValue();
    void UpdateText() { SetValue(); }

    void OnFirstFrame() override { SetValue(); }

    std::string key;
    /// The first active label on the object or below it, unless set.
    engine::Ref<engine::Text> component;
};
