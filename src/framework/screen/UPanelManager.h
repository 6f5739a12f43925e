#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/USingletonMono.h"
#include "framework/screen/UVisualPanel.h"
#include "toolkit/TypeName.h"

/// Names of screens that are opened by name from outside.
struct UIPanelName {
    static constexpr const char* PauseWindows = "PauseWindows";
    static constexpr const char* ACEggWindows = "ACEggWindows";
    static constexpr const char* ActivityIntroduceWindows = "ActivityIntroduceWindows";
    static constexpr const char* UserProPriWindows = "UserProPriWindows";
};

/// What the manager remembers of a screen template, also while no object of it exists.
struct UPanelInfo {
    engine::Template trans;
    UPanelType type = UPanelType::普通界面;
    bool canReturn = true;
    bool destoryOnLoad = false;
    engine::Action retFunc;
};

/// Makes screens from their templates on demand, shows and hides them by name, keeps the back stack and turns the
/// back key into a back step. It sits on the UI root of the boot scene and lives for the whole run.
class UPanelManager : public USingletonMono<UPanelManager> {
public:
    using TipHandler = std::function<void(const std::string&)>;

    /// Holds one handler: adding replaces it, and removing any leaves none.
    class TipEvent {
    public:
        void operator+=(TipHandler value) { handler = std::move(value); }
        void operator-=(const TipHandler&) { handler = nullptr; }

    private:
        friend class UPanelManager;
        TipHandler handler;
    };

    static constexpr const char* PREFAB_PATH = "UIPrefabs/";

    static void Describe(engine::Type<UPanelManager>& type);

    /// Creates the screen when needed and, if `open`, shows it on top. A template that is missing or has no screen
    /// component is logged and nothing opens. `fromPanelName` is not used.
    void OpenPanel(std::string toPanelName, const char* fromPanelName = nullptr, bool open = true);
    template <class T>
    void OpenPanel(const char* fromPanelName = nullptr, bool open = true) {
        OpenPanel(TypeName(typeid(T)), fromPanelName, open);
    }
    void HidePanel(std::string panelName, bool isDestoryOnHide);
    template <class T>
    void HidePanel(bool isDestoryOnHide) {
        HidePanel(TypeName(typeid(T)), isDestoryOnHide);
    }

    /// An object of the screen that is never shown: switched off, so that none of its steps runs, and placed as the
    /// screen would open, but not registered under its name. For work that can be done before the screen opens; the
    /// caller destroys it. Null, logged as by `OpenPanel`, when there is no such screen.
    engine::Ref<engine::Node> CopyPanel(const std::string& name);

    /// The back step: the top screen's back action, or else hiding it and reopening the screen below.
    void PanelReturn();
    void SetPanelSpecialFunction(const std::string& panelName, engine::Action specialFunction);

    /// The top sorting order under the root of that kind.
    int GetPanelRootsLayer(UPanelType type);
    void SetPanelRootsLayer(UPanelType type, int layer);

    /// Hands a plain text to the handler of `ShowTipEvent`.
    void ShowTips(const std::string& tip);
    /// Alerts are not shown.
    void ShowAlertTip(const std::string& /*tips*/) {}

    bool HasPanelShown() const { return !mShownPanelStack.empty(); }
    /// Empty when the stack is.
    std::string TopPanelName() const { return HasPanelShown() ? mShownPanelStack.back() : std::string(); }
    /// Whether the name is on the back stack, where a hidden returnable screen stays.
    bool IsPanelShown(const std::string& name) const;
    engine::Ref<engine::Node> GetTopShownPanel() const { return GetShownPanel(TopPanelName()); }
    /// The screen's object, shown or hidden; null when it has none.
    engine::Ref<engine::Node> GetShownPanel(const std::string& name) const;
    /// The first active screen of that kind in the order of creation; empty when there is none.
    std::string GetCurrentOpenPanel(UPanelType type) const;

    /// Hides and unstacks everything above `panelName`; the bottom entry always stays.
    void CleanUIPanel(const std::string& panelName);
    /// Hides every screen, then does as `DoRealDestroyAllPanel`.
    void DestroyAllPanel();
    /// Destroys the screens marked `destoryOnLoad`, and leaves the back stack as it is.
    void DoRealDestroyAllPanel() { DestroyMarkedPanels(false); }
    /// The same, and forgets their descriptions with their back actions.
    void DestroyAndRecycleAllPanel() { DestroyMarkedPanels(true); }

    void OnCreate() override { Init(); }

    bool UseDefaultBackKey = true;
    /// The back step only sends "OnClose" to the top screen.
    bool useOnCloseEvent = false;
    /// Screens shift their sorting orders above those shown before them.
    bool AutoCanvasOrder = true;
    /// The label of the floating tips.
    engine::Template tipsPrefab;
    TipEvent ShowTipEvent;

private:
    struct Panel {
        std::string name;
        engine::Ref<engine::Node> object;
    };

    static void DoUpdate();

    void Init();
    void RegisterPlacedPanels(const engine::Node& root);
    engine::Ref<engine::Node> CreatePanel(const std::string& name);
    UPanelInfo* LoadPanel(const std::string& name);
    const UPanelInfo* FindInfo(const std::string& name) const;
    engine::Ref<engine::Node> InstantiatePanel(const std::string& name);
    engine::Ref<URootsLayer> RootsLayer(UPanelType type);
    void Push(const std::string& name);
    void Unregister(const std::string& name);
    void DestroyMarkedPanels(bool forget);

    /// An empty entry stands for a template without settings.
    std::map<std::string, std::optional<UPanelInfo>> panelInfoMap;
    /// In the order of registration.
    std::vector<Panel> panelTransformMap;
    std::vector<std::string> mShownPanelStack;
    engine::Ref<engine::Node> normalParent, popupParent;
    engine::Ref<URootsLayer> normalLayer, popupLayer;
    bool isAlreadyInit = false;
};
