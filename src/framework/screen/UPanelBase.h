#pragma once

#include "engine/base/Log.h"
#include "framework/screen/UPanelManager.h"
#include "framework/screen/UScreen.h"

/// Base of every screen class `T`, which is named like its template. See `UScreen` for the hooks and for closing.
///
///     void BookUI::Describe(engine::Type<BookUI>& type) { type.Base<UScreen>().Field("popAnim", &BookUI::popAnim); }
///     void BookUI::Show(engine::Action onClosed) { OpenSelf()->OnBackFunc = std::move(onClosed); }
///     void BookUI::_Awake() { specialBackFunction = [this] { OnCloseClick(); }; }
///     void BookUI::OnCloseClick() { CloseDialog(popAnim, OnBackFunc); }
template <class T>
class UPanelBase : public UScreen {
public:
    /// The screen, shown or hidden; null, and logged as an error, when there is none. A destroyed screen answers
    /// until the end of its last frame, unless a new one has taken its place.
    static engine::Ref<T> Instance() {
        if (!HasInstance() && !Stored()) engine::Log::Error("缺少实例" + TypeName(typeid(T)));
        return Stored();
    }

    /// Whether the screen exists, shown or hidden. Logs nothing.
    static bool HasInstance() {
        if (Stored() && !Stored()->IsDoomed()) return true;
        const engine::Ref<T> found = engine::World::FindOfType<T>();
        if (found) Stored() = found;
        return static_cast<bool>(found);
    }

    using UScreen::ShowPanel;
    template <class T2>
    void ShowPanel(bool closeThis, bool destroyThis) {
        if (closeThis) HidePanelSelf(destroyThis);
        ShowPanel(TypeName(typeid(T2)));
    }

    void OnCreate() override {
        Stored() = static_cast<T*>(this);
        UScreen::OnCreate();
    }

protected:
    /// Opens this class's screen through the manager and answers it, for a static `Show` to fill.
    static engine::Ref<T> OpenSelf() {
        UPanelManager::Instance()->OpenPanel<T>();
        return Instance();
    }

private:
    struct Holder {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& Stored() { return engine::Slot<Holder>().instance; }
};
