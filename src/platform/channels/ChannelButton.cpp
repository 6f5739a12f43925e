/*
 * Keeps a shared list of login buttons and switches their visibility together. Each button enters
 * the list when created, and enabling one refreshes them all from the stored login flag. A click
 * goes on to the SDK instance held by the manager.
 */
#include "platform/channels/ChannelButton.h"

#include "data/progress/PlayerPrefManager.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "platform/channels/USDKManager.h"

ENGINE_REGISTER(ChannelButton);

namespace {

struct ChannelButtons {
    std::vector<engine::Ref<ChannelButton>> s_listChannelButton;
};

}  // namespace

void ChannelButton::Describe(engine::Type<ChannelButton>& type) {
    type.Field("m_type", &ChannelButton::m_type).Handler("OnClickChannel", &ChannelButton::OnClickChannel);
}

void ChannelButton::RefreshButton() {
    const bool loggedIn = PlayerPrefManager::Instance().CheckPlayerprefVal("Is360Login");
    // A copy, since showing a button can create another.
    const auto buttons = engine::Slot<ChannelButtons>().s_listChannelButton;
    for (const auto& button : buttons) {
        // Buttons are not taken out of the list when they are destroyed, so an entry may no longer
        // refer to one.
        if (button) button->node->SetActive(!loggedIn);
    }
}

void ChannelButton::OnCreate() {
    // The button is listed before its visibility is set, so a refresh set off by SetActive already
    // covers it.
    engine::Slot<ChannelButtons>().s_listChannelButton.emplace_back(this);
    node->SetActive(m_type == TypeChannel::Type360 && USDKUtils::curChannel() == UGameChannel::奇虎360);
}

void ChannelButton::OnClickChannel() {
    if (m_type == TypeChannel::Type360) USDKManager::Instance()->sdkInstance->Login();
}
