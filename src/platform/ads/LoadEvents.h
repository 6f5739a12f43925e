#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/ads/AdDetail.h"

/// One event of the ad SDK.
struct EventData {
    /// The configured unit that the event is about, or null.
    AdUnit FindUnit() const;

    std::string channel;
    std::string unit;
    AdType type = AdType::AD;
    AdType poolType = AdType::AD;
    /// Both are the SDK's own, and only passed on to logs.
    int code = 0;
    std::string message;
};

/// Turns the ad SDK's messages into the ads module's events.
class LoadEvents : public engine::Component {
public:
    static constexpr const char* kObjectName = "__dynamic_event__";

    /// The `bool` is success; the `int` is the position of the unit's last show, or 0.
    struct StaticFields {
        engine::Event<bool, const EventData&> LoadResultEvent;
        engine::Event<int, const EventData&> ShowEvent;
        engine::Event<int, const EventData&> CloseEvent;
        engine::Event<bool, int, const EventData&> PlayResultEvent;
    };

    static void Describe(engine::Type<LoadEvents>& type);
    static StaticFields& Statics();
    /// A text that cannot be read gives an event about no unit.
    static EventData parse(const std::string& data);

    void OnCreate() override { node->KeepAcrossScenes(); }

private:
    void onLoadSuccess(const std::string& data);
    void onLoadFail(const std::string& data);
    void onStartShow(const std::string& data);
    void onClose(const std::string& data);
    void onPlaySuccess(const std::string& data);
    void onPlayFail(const std::string& data);
};
