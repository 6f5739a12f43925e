#pragma once

#include "engine/scene/Component.h"

enum class TypeChannel { Type360 = 0 };

/// A store's login button, shown only on that store's build and until the player has logged in.
class ChannelButton : public engine::Component {
public:
    static void Describe(engine::Type<ChannelButton>& type);
    static void RefreshButton();

    void OnCreate() override;
    void OnEnable() override { RefreshButton(); }
    void OnClickChannel();

    TypeChannel m_type = TypeChannel::Type360;
};
