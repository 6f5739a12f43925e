#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

/// One message of the log.
struct LogVO {
    std::string condition;
    std::string stackTrace;
    engine::LogKind type;
};

/// The debug overlay: the frame rate in the top left corner. Three quick taps on it unlock a menu with buttons for
/// the time scale and a viewer of the log; after that one tap shows or hides the menu.
class KelvoFPS : public engine::Component {
public:
    enum class ToolType { Speed = 0, Log = 1 };

    static void Describe(engine::Type<KelvoFPS>& type);

    /// Keeps a message. Old ones are dropped only while the viewer is not on screen.
    void OnLog(const std::string& condition, const std::string& stackTrace, engine::LogKind type);

    /// Frames per second of game time, so the real rate divided by the time scale.
    float Fps() const { return fpsNum; }
    bool IsToolShown() const { return isToolShow; }
    /// The messages on the viewer's current page.
    std::vector<LogVO> ShownLogs() const;

    void OnCreate() override;
    void OnDestroy() override { engine::Log::RemoveListener(listener); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// As `pageNum`: the viewer follows the end of the log.
    static constexpr int kEnd = std::numeric_limits<int>::max();

    void InitFps();
    void InitTool();
    void InitLog();
    void UpdateSpeed();
    void UpdateTouch();
    void GUIFPS() const;
    void GUITool();
    void GUISpeed() const;
    void GUILog();
    void GUILogButtons(float top);
    int LogCount() const { return static_cast<int>(logList.size()); }
    int PageStep() const { return isLogInfo ? 1 : pageLogCount; }
    int FirstShown() const;

    /// The frame-rate label, from which every other rectangle is derived.
    engine::Rect labRec{10.0f, 10.0f, 100.0f, 32.0f};
    engine::Color fontColor{1.0f, 0.0f, 0.0f};
    engine::GuiStyle sty, btnSty, logSty;

    float fpsNum = 0.0f;
    int count = 0;
    float time = 0.0f;

    int touchNum = 0;
    float touchTime = 0.0f;
    bool isTool = false, isToolShow = false;
    ToolType toolType = ToolType::Speed;
    std::vector<float> speedArr{0.2f, 0.5f, 1.0f, 2.0f, 3.0f};

    std::vector<LogVO> logList;
    int pageLogCount = 0;
    /// The index of the first message shown.
    int pageNum = kEnd;
    /// One message a page, with its stack trace.
    bool isLogInfo = false;
    int listener = 0;
};
