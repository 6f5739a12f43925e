#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Raises `onClick` for a click of the primary button while it is interactable.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace engine
