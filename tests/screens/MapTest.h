#pragma once

#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "uikit/LocalizationManager.h"

/// The game without stories and tutorial, for tests that start from the title screen or the map.
class MapTest : public GameTest {
protected:
    /// With every level up to `passedLevel` won with three stars.
    void ToTitle(int passedLevel = 0) {
        options.game.overrides.push_back("LoadingGameUI.levelOpen=" + std::to_string(passedLevel));
        Drive("include common/no-guidance.drive\ninclude common/title.drive");
    }

    void TitleToMap() { Drive("tap LoginUI/StartBtn\nuntil MenuUI\nwait 0.1\ngone MenuUI/Mask"); }

    void ToMap(int passedLevel = 0) {
        ToTitle(passedLevel);
        TitleToMap();
    }

    /// Taps, and answers the tip that this brought up; empty for none.
    std::string TipAfterTap(const std::string& path) {
        const auto tips = [this] { return At("UIScene/_TipRoot")->GetAllInChildren<engine::Text>(); };
        WaitUntil([&] { return tips().empty(); });
        Tap(path);
        return tips().empty() ? "" : tips().back()->GetText();
    }

    template <class... Values>
    static std::string Say(const std::string& key, const Values&... values) {
        return LocalizationManager::GetLocalizationText(key, values...);
    }
};
