#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

/// The on-device error log: lists every error and exception since the screen was first opened, also while hidden.
class LogUI : public UPanelBase<LogUI> {
public:
    static constexpr const char* C_NAME = "LogUI";

    static void Describe(engine::Type<LogUI>& type);
    static void ShowUI();

    void ClearErrorInfo();
    void OnCloseUICLick() { HidePanelSelf(false); }
    void OnLogMessageResv(const std::string& condition, const std::string& stackTrace, engine::LogKind type);
    void CreateErrorLogInfo();

    void OnDestroy() override { engine::Log::RemoveListener(listener); }

private:
    void _Awake() override;
    void _OnEnable() override { CreateErrorLogInfo(); }

    engine::Ref<engine::Node> txtParentTran;
    /// Copied for each message.
    engine::Ref<engine::Text> errorTxt;
    std::vector<std::string> errorList;
    std::vector<engine::Ref<engine::Text>> txtList;
    int listener = 0;
};

/// Opens the error log once two fingers have rested on the screen for five seconds in all.
class LogCheck : public engine::Component {
public:
    void OnCreate() override { node->KeepAcrossScenes(); }
    void OnFrame() override;

private:
    float tie = 0.0f;
};
