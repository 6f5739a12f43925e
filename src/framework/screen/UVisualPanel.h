#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A normal screen or a pop-up; each kind has its own root.
enum class UPanelType { 普通界面 = 0, 弹窗界面 = 1 };
constexpr const char* EnumNames(UPanelType) {
    return "普通界面 弹窗界面";
}

/// The settings on the root of every screen template.
class UVisualPanel : public engine::Component {
public:
    /// Assigning an action makes it what the back key runs while the screen is on top.
    class BackFunction {
    public:
        explicit BackFunction(UVisualPanel& panel) : panel(panel) {}
        /// An empty action brings back the default back step. The action is dropped with the screen object.
        void operator=(engine::Action action);

    private:
        UVisualPanel& panel;
    };

    static void Describe(engine::Type<UVisualPanel>& type);

    /// The name of the screen, of its class and of its template.
    std::string panelName;
    UPanelType panelType = UPanelType::普通界面;
    /// A hidden normal screen stays on the back stack.
    bool canReturn = true;
    bool needPraticleIgnoreTimeScale = false;
    bool destoryOnLoad = false;
    BackFunction specialBackFunction{*this};
};

/// On each screen root: the top sorting order of the screens under it.
class URootsLayer : public engine::Component {
public:
    static void Describe(engine::Type<URootsLayer>& type);

    int rootsLayer = 0;
};

/// Gives a part of a screen template a sorting order of its own, which is then shifted with the screen's.
class UResetPanelChilrenLayer : public engine::Component {
public:
    static void Describe(engine::Type<UResetPanelChilrenLayer>& type);

    int thisLayer = 0;
};
