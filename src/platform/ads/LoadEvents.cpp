/*
 * Receives the ad SDK's messages as JSON text, parses each into an `EventData` and raises the
 * matching event in `Statics`. Load results go out without a position; shows, closes and play
 * results get the one that `getPos` remembers. Listeners subscribe to `Statics` and need no access
 * to the component.
 */
#include "platform/ads/LoadEvents.h"

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "platform/ads/InternalHelper.h"
#include "platform/ads/JsonExtension.h"
#include "platform/ads/PushDataManager.h"

ENGINE_REGISTER(LoadEvents);

namespace {

// `leading` goes before the position, to fit the event's signature: play results pass their
// success flag there, shows and closes pass nothing.
template <class Event, class... Leading>
void RaiseWithPosition(const Event& event, const std::string& data, Leading... leading) {
    const EventData item = LoadEvents::parse(data);
    event.Invoke(leading..., __InternalHelper::getPos(item.channel, item.unit), item);
}

}  // namespace

AdUnit EventData::FindUnit() const {
    // Searches by pool, not by the unit's own type.
    return PushDataManager::findAdDetail(poolType, channel, unit);
}

// The strings are the message names, and must stay as the sender spells them even if a method is
// renamed.
void LoadEvents::Describe(engine::Type<LoadEvents>& type) {
    type.Handler("onLoadSuccess", &LoadEvents::onLoadSuccess).Handler("onLoadFail", &LoadEvents::onLoadFail);
    type.Handler("onStartShow", &LoadEvents::onStartShow).Handler("onClose", &LoadEvents::onClose);
    type.Handler("onPlaySuccess", &LoadEvents::onPlaySuccess).Handler("onPlayFail", &LoadEvents::onPlayFail);
}

LoadEvents::StaticFields& LoadEvents::Statics() {
    return engine::Slot<StaticFields>();
}

EventData LoadEvents::parse(const std::string& data) {
    // Unreadable text becomes an empty value, from which each reader below answers its default.
    const engine::Json json = engine::Json::Parse(data).value_or(engine::Json());
    EventData item;
    // "revert" identifies the unit, while "code" and "msg" sit beside it. A "pool" of "1" or 1
    // gives type 1, and a missing one gives -1; without "revert" the defaults of `EventData` stay.
    if (const engine::Json* revert = JsonExtension::optJson(json, "revert")) {
        item.channel = JsonExtension::optString(*revert, "channel", "");
        item.unit = JsonExtension::optString(*revert, "unit", "");
        item.type = static_cast<AdType>(JsonExtension::optInt(*revert, "unitType", -1));
        item.poolType = static_cast<AdType>(JsonExtension::optInt(*revert, "pool", -1));
    }
    item.code = JsonExtension::optInt(json, "code", 0);
    item.message = JsonExtension::optString(json, "msg", "");
    return item;
}

void LoadEvents::onLoadSuccess(const std::string& data) {
    Statics().LoadResultEvent.Invoke(true, parse(data));
}

void LoadEvents::onLoadFail(const std::string& data) {
    Statics().LoadResultEvent.Invoke(false, parse(data));
}

void LoadEvents::onStartShow(const std::string& data) {
    RaiseWithPosition(Statics().ShowEvent, data);
}

void LoadEvents::onClose(const std::string& data) {
    RaiseWithPosition(Statics().CloseEvent, data);
}

void LoadEvents::onPlaySuccess(const std::string& data) {
    RaiseWithPosition(Statics().PlayResultEvent, data, true);
}

void LoadEvents::onPlayFail(const std::string& data) {
    RaiseWithPosition(Statics().PlayResultEvent, data, false);
}
