/*
 * Keeps three records by screen name: the description read from a template, the object registered
 * for it, and its place on the back stack. Opening finds or makes the object, pushes the name and
 * activates it; hiding deactivates it, may destroy it, and decides whether the name stays stacked.
 * Descriptions outlive their objects, so a back action stored in one survives hiding. Objects are
 * made under the roots, so the entry points that need those call `Init` first.
 */
#include "framework/screen/UPanelManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "framework/UTools.h"
#include "framework/screen/UScreen.h"
#include "uikit/ResourcesUtil.h"

using engine::Node;
using engine::Ref;

ENGINE_REGISTER(UPanelManager);

namespace {

constexpr int kPopupBaseOrder = 10000;

// A layer component already on the root keeps its value; `baseOrder` counts just for one added
// here.
Ref<URootsLayer> LayerOf(Node& root, int baseOrder) {
    Ref<URootsLayer> layer = root.Get<URootsLayer>();
    if (!layer) {
        layer = root.Add<URootsLayer>();
        layer->rootsLayer = baseOrder;
    }
    return layer;
}

}  // namespace

void UPanelManager::Describe(engine::Type<UPanelManager>& type) {
    type.Field("UseDefaultBackKey", &UPanelManager::UseDefaultBackKey)
        .Field("useOnCloseEvent", &UPanelManager::useOnCloseEvent)
        .Field("AutoCanvasOrder", &UPanelManager::AutoCanvasOrder)
        .Field("tipsPrefab", &UPanelManager::tipsPrefab);
}

void UPanelManager::Init() {
    if (isAlreadyInit) return;
    // Set before the work, so that a nested or later call cannot subscribe `DoUpdate` or register
    // the placed screens twice.
    isAlreadyInit = true;
    UTools::UpdateList() += &UPanelManager::DoUpdate;

    normalParent = Node::Find("_NormalRoot");
    popupParent = Node::Find("_PopupRoot");
    normalLayer = LayerOf(*normalParent, 0);
    popupLayer = LayerOf(*popupParent, kPopupBaseOrder);
    // Needs `normalParent`, because reading a template's settings makes a sample object under it.
    RegisterPlacedPanels(*normalParent);
    RegisterPlacedPanels(*popupParent);
}

// Adopts the screens already placed under a root. Active ones are stacked in child order, so the
// last active child ends on top; of two with one name the first is kept.
void UPanelManager::RegisterPlacedPanels(const Node& root) {
    for (const Ref<Node>& child : root.Children()) {
        const std::string& name = child->Name();
        if (GetShownPanel(name)) {
            engine::Log::Error("Two screens in the scene are named " + name);
            continue;
        }
        // The description comes from the template of that name, not from the placed object.
        LoadPanel(name);
        panelTransformMap.push_back({name, child});
        if (child->ActiveSelf()) Push(name);
    }
}

void UPanelManager::DoUpdate() {
    const Ref<UPanelManager> manager = Instance();
    if (manager && manager->UseDefaultBackKey && engine::Input::BackKeyDown()) manager->PanelReturn();
}

// A template's settings can be read only from an object made of it, so making one also caches the description.
Ref<Node> UPanelManager::InstantiatePanel(const std::string& name) {
    const engine::Template prefab = engine::Template::Load(PREFAB_PATH + name);
    const Ref<Node> object = prefab.InstantiateInactive(normalParent);
    if (!object) {
        engine::Log::Error(engine::Format("找不到预制体{0}{1},请检查路径或名称", PREFAB_PATH, name));
        return nullptr;
    }

    const Ref<UVisualPanel> settings = object->Get<UVisualPanel>();
    if (!settings) {
        // The empty entry also marks the name as reported: `second` is true on the first insertion
        // alone, so the error is logged once.
        if (panelInfoMap.try_emplace(name).second) engine::Log::Error(name + "上没有面板脚本！");
        object->DestroyNow();
        return nullptr;
    }
    // An existing entry is left alone; replacing it would lose the `retFunc` set since.
    panelInfoMap.try_emplace(name,
                             UPanelInfo{prefab, settings->panelType, settings->canReturn, settings->destoryOnLoad, {}});
    return object;
}

// Answers the description, making and at once destroying a sample object if the name has no entry
// yet. The pointer stays valid until `DestroyMarkedPanels` erases the entry.
UPanelInfo* UPanelManager::LoadPanel(const std::string& name) {
    if (!panelInfoMap.contains(name)) {
        if (const Ref<Node> sample = InstantiatePanel(name)) sample->DestroyNow();
    }
    return FindInfo(name) ? &*panelInfoMap[name] : nullptr;
}

// Null both for a name not loaded yet and for an empty entry. Unlike `LoadPanel` it makes no
// object.
const UPanelInfo* UPanelManager::FindInfo(const std::string& name) const {
    const auto found = panelInfoMap.find(name);
    return found != panelInfoMap.end() && found->second ? &*found->second : nullptr;
}

Ref<Node> UPanelManager::CopyPanel(const std::string& name) {
    Init();
    const Ref<Node> copy = InstantiatePanel(name);
    if (!copy) return nullptr;
    if (FindInfo(name)->type == UPanelType::弹窗界面) copy->SetParent(popupParent);
    // After the move to the pop-up root, so that the placement is relative to the final parent.
    copy->ResetPlacement();
    copy->Stretch();
    return copy;
}

Ref<Node> UPanelManager::CreatePanel(const std::string& name) {
    const Ref<Node> object = CopyPanel(name);
    if (!object) return nullptr;

    // Must precede activation: `UScreen::OnCreate` takes its `panelName` from the object, and
    // hiding by that name has to find this entry.
    object->SetName(name);
    // An object that was destroyed behind the manager's back has left its entry.
    Unregister(name);
    panelTransformMap.push_back({name, object});
    return object;
}

// The name is taken by value because the hooks run here may change the stack or destroy the screen
// that owned the string. The closing message also reaches a screen that was already active, which
// raises its sorting order again.
void UPanelManager::OpenPanel(std::string toPanelName, const char* /*fromPanelName*/, bool open) {
    Init();
    // A dialog on its way out must not take the new opening with it.
    if (const Ref<Node> old = GetShownPanel(toPanelName)) {
        if (const Ref<UScreen> screen = old->Get<UScreen>()) screen->FinishClosing();
    }

    // Looked up again, since ending the close may just have destroyed the object.
    Ref<Node> object = GetShownPanel(toPanelName);
    if (!object) object = CreatePanel(toPanelName);
    if (!object || !open) return;

    // Before activation, so that a screen opened from this one's hooks is stacked above it, not
    // below.
    Push(toPanelName);
    object->SetActive(true);
    // Its own creation or enable step may have hidden it again.
    if (object && object->ActiveSelf()) object->SendMessage("UpdateLayerOnEnable");
}

void UPanelManager::HidePanel(std::string panelName, bool isDestoryOnHide) {
    Init();
    const Ref<Node> object = GetShownPanel(panelName);
    if (!object) return;

    // Runs the disable step first, also when the object is to be destroyed; that step may itself
    // destroy it, hence the check below.
    object->SetActive(false);
    if (isDestoryOnHide) {
        if (object) object->Destroy();
        Unregister(panelName);
    }
    const UPanelInfo* info = FindInfo(panelName);
    // With the stack A, B, hiding B without destroying it leaves A, B if B is a returnable normal
    // screen, and A if it is a pop-up or cannot return.
    const bool cannotReturn = info && !(info->canReturn && info->type == UPanelType::普通界面);
    if (isDestoryOnHide || cannotReturn) std::erase(mShownPanelStack, panelName);
}

void UPanelManager::PanelReturn() {
    // The back key waits, as taps do, for the top screen to have opened.
    if (engine::IsInputHeld(GetTopShownPanel())) return;
    if (useOnCloseEvent) {
        if (const Ref<Node> top = GetTopShownPanel()) top->SendMessage("OnClose", {}, engine::Receiver::Optional);
        return;
    }

    const std::string top = TopPanelName();
    const UPanelInfo* found = FindInfo(top);
    if (!found) return;
    // A copy, because the back action may replace itself.
    const UPanelInfo info = *found;
    if (info.retFunc) {
        // The action replaces the whole default step: nothing is hidden or unstacked here.
        info.retFunc();
        return;
    }

    HidePanel(top, false);
    // `HidePanel` leaves a returnable normal screen stacked. Without this erase it would still be
    // the top, and the next line would open it again instead of the one below.
    std::erase(mShownPanelStack, top);
    if (info.type == UPanelType::普通界面 && FindInfo(TopPanelName())) OpenPanel(TopPanelName());
}

void UPanelManager::SetPanelSpecialFunction(const std::string& panelName, engine::Action specialFunction) {
    Init();
    // Stored in the description, so it can be set before the screen has an object.
    if (UPanelInfo* info = LoadPanel(panelName)) info->retFunc = std::move(specialFunction);
}

Ref<URootsLayer> UPanelManager::RootsLayer(UPanelType type) {
    Init();
    if (type == UPanelType::普通界面) return normalLayer;
    return type == UPanelType::弹窗界面 ? popupLayer : nullptr;
}

int UPanelManager::GetPanelRootsLayer(UPanelType type) {
    const Ref<URootsLayer> root = RootsLayer(type);
    return root ? root->rootsLayer : 0;
}

void UPanelManager::SetPanelRootsLayer(UPanelType type, int layer) {
    if (const Ref<URootsLayer> root = RootsLayer(type)) root->rootsLayer = layer;
}

void UPanelManager::ShowTips(const std::string& tip) {
    if (ShowTipEvent.handler) ShowTipEvent.handler(tip);
}

bool UPanelManager::IsPanelShown(const std::string& name) const {
    return std::find(mShownPanelStack.begin(), mShownPanelStack.end(), name) != mShownPanelStack.end();
}

Ref<Node> UPanelManager::GetShownPanel(const std::string& name) const {
    for (const Panel& panel : panelTransformMap) {
        // A doomed object may still be registered; passing over it lets a screen be made anew in
        // the same frame.
        if (panel.name == name && panel.object && !panel.object->IsDoomed()) return panel.object;
    }
    return nullptr;
}

std::string UPanelManager::GetCurrentOpenPanel(UPanelType type) const {
    for (const Panel& panel : panelTransformMap) {
        const UPanelInfo* info = FindInfo(panel.name);
        if (panel.object && panel.object->ActiveSelf() && info && info->type == type) return panel.name;
    }
    return {};
}

void UPanelManager::CleanUIPanel(const std::string& panelName) {
    // A copy, because hiding and the hooks it runs change the stack. With A, B, C, D and the name
    // B, D and then C go; with a name that is not stacked, B goes too and A stays.
    const std::vector<std::string> stack = mShownPanelStack;
    for (size_t count = stack.size(); count > 1 && stack[count - 1] != panelName; --count) {
        HidePanel(stack[count - 1], false);
        std::erase(mShownPanelStack, stack[count - 1]);
    }
}

void UPanelManager::DestroyAllPanel() {
    // Hides without destroying, so the entries remain for the next step to find. It walks a copy,
    // as the hooks may open or close screens.
    for (const Panel& panel : std::vector(panelTransformMap)) HidePanel(panel.name, false);
    DoRealDestroyAllPanel();
}

// Walks the registered objects, so with `forget` a marked description without a registered object
// stays cached.
void UPanelManager::DestroyMarkedPanels(bool forget) {
    for (const Panel& panel : std::vector(panelTransformMap)) {
        const UPanelInfo* info = FindInfo(panel.name);
        if (!info || !info->destoryOnLoad) continue;
        if (panel.object) panel.object->Destroy();
        Unregister(panel.name);
        // Frees what `info` points to, so `info` must not be used after this.
        if (forget) panelInfoMap.erase(panel.name);
    }
    ResourcesUtil::ClearAll();
}

// Moves a stacked name instead of repeating it: A, B, C becomes B, C, A when A is pushed.
void UPanelManager::Push(const std::string& name) {
    std::erase(mShownPanelStack, name);
    mShownPanelStack.push_back(name);
}

// Drops the entry alone; the object and the back stack are left to the caller.
void UPanelManager::Unregister(const std::string& name) {
    std::erase_if(panelTransformMap, [&](const Panel& panel) { return panel.name == name; });
}
