#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One ad: an animated poster over the whole screen, with a countdown. It takes all taps and the back key, and
/// closes by itself when the time is up. The countdown stands still while the window has no focus.
class AdView : public engine::Component {
public:
    using EndCallback = std::function<void(bool watched)>;

    static void Describe(engine::Type<AdView>& type);
    /// `onEnd` runs once, with false when the player closes the ad early. Null when the view's template is missing.
    static engine::Ref<AdView> Open(engine::Ref<engine::Node> root, const std::string& poster, bool rewarded,
                                    EndCallback onEnd);

    void OnFrame() override;

private:
    void ShowTimeLeft();
    void OnCloseClick() { End(false); }
    void End(bool watched);

    engine::Ref<engine::Node> posterParent;
    /// Says that closing early pays nothing.
    engine::Ref<engine::Node> rewardHint;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    /// Must be longer than the ads module's play lock of 3 s.
    float seconds = 5.0f;

    float elapsed = 0.0f;
    EndCallback onEnd;
};
