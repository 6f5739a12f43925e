#pragma once

#include <memory>

#include "engine/draw/Sprite.h"
#include "toolkit/KelvoInstanceMono.h"

/// `In` builds the cover up, `Out` clears it.
enum class KelvoCameraFadeType { In = 1, Out = 2 };

/// The work of one fade; a subclass gives the cover its look.
class KelvoCameraFadeAction {
public:
    virtual ~KelvoCameraFadeAction() = default;

    /// Replaces a running fade and drops its callback. A fade without duration is over at once and never calls back.
    void Fade(KelvoCameraFadeType fadeTypeVal, float durationVal, engine::Action callbackVal);
    /// Answers true once a fade-out is over and nothing is left to draw.
    bool Advance(float deltaTime);
    void OnUpdateProgress();

    virtual void OnFade() = 0;
    /// 0 is no cover and 1 the full one.
    virtual void OnUpdate(float progressVal) = 0;
    virtual void OnEnd() = 0;
    virtual void OnGUI(const engine::Rect& guiRect) = 0;

    float duration = 1.0f;
    KelvoCameraFadeType fadeType = KelvoCameraFadeType::In;
    engine::Action callback;
    /// A fade is running.
    bool enabled = false;
    float progress = 0.0f;
    float timeCurr = 0.0f;
};

/// A cover of one colour or picture, white unless set, whose opacity follows the fade.
class KelvoCameraFadeAlpha : public KelvoCameraFadeAction {
public:
    void SetTexture(engine::Color textureColorVal);
    void SetTexture(engine::Sprite textureVal);

    void OnFade() override;
    void OnUpdate(float progressVal) override { alpha = engine::Lerp(from, to, progressVal); }
    void OnEnd() override {}
    void OnGUI(const engine::Rect& guiRect) override;

    float alpha = 0.0f;
    float from = 0.0f, to = 1.0f;
    /// Tints the cover; its own alpha is not used.
    engine::Color guiColor;

private:
    /// Without a picture the cover is flat, in `textureColor`.
    engine::Sprite texture;
    engine::Color textureColor;
};

/// Covers the screen and clears it again, in game time. After a fade-in the cover stays until a fade-out.
class KelvoCameraFade : public KelvoInstanceMono<KelvoCameraFade> {
public:
    static void Describe(engine::Type<KelvoCameraFade>& type);

    void FadeIn(float durationVal, engine::Action callback) {
        Fade(KelvoCameraFadeType::In, durationVal, std::move(callback));
    }
    /// Always half a second, whatever `defDuration` says.
    void FadeIn(engine::Action callback) { FadeIn(0.5f, std::move(callback)); }
    void FadeOut(float durationVal, engine::Action callback) {
        Fade(KelvoCameraFadeType::Out, durationVal, std::move(callback));
    }
    void FadeOut(engine::Action callback) { FadeOut(defDuration, std::move(callback)); }
    /// `inCallback` runs at full cover, between the two fades.
    void FadeInOut(float durationVal, engine::Action inCallback, engine::Action outCallback);
    void FadeInOut(engine::Action inCallback, engine::Action outCallback) {
        FadeInOut(defDuration, std::move(inCallback), std::move(outCallback));
    }
    void Fade(KelvoCameraFadeType fadeTypeVal, float durationVal, engine::Action callback);

    /// The whole screen.
    void SetGUIRect();
    void SetGUIRect(const engine::Rect& rect) { guiRect = rect; }

    /// A `KelvoCameraFadeAlpha` unless another has been set.
    std::shared_ptr<KelvoCameraFadeAction> FadeAction();
    void SetFadeAction(std::shared_ptr<KelvoCameraFadeAction> action) { mfadeAction = std::move(action); }

    void OnFrame() override;
    void OnLateFrame() override { FadeAction()->OnGUI(guiRect); }

    float defDuration = 0.5f;

private:
    void OnInstance() override;

    engine::Rect guiRect;
    /// Shared, so that a callback may replace the step that is calling it.
    std::shared_ptr<KelvoCameraFadeAction> mfadeAction;
};
