/*
 * Measures the frame rate and draws a debug overlay with time-scale buttons and a log viewer.
 * OnCreate sizes the parts from the screen and subscribes to the log. OnFrame counts frames and
 * reads taps, which switch the menu on and off; OnLateFrame draws the label and, while the menu is
 * shown, the chosen page. OnLog fills the list that the viewer pages through, and pageNum holds
 * either a fixed index or kEnd, which follows new messages.
 */
#include "toolkit/KelvoFPS.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Input.h"

using engine::Color;
using engine::LogKind;
using engine::Rect;
namespace Gui = engine::Gui;

ENGINE_REGISTER(KelvoFPS);

namespace {

constexpr float kScreenWidth = engine::Platform::ScreenWidth();
constexpr float kScreenHeight = engine::Platform::ScreenHeight();
constexpr float kSampleSeconds = 0.5f;
constexpr float kTapGap = 0.5f;
constexpr int kTapsToUnlock = 3;
constexpr int kMostLogs = 200;
constexpr int kLogsDropped = 100;
constexpr const char* toolTypeStr[] = {"Speed", "Log"};
/// A middle tone, on which black, red and yellow lines can all be read.
constexpr Color bg = Color::Rgb(0x9fb0bd).WithAlpha(0.95f);

Color ColorOf(LogKind kind) {
    if (kind == LogKind::Error) return {1.0f, 0.0f, 0.0f};
    return kind == LogKind::Assert || kind == LogKind::Warning ? Color(1.0f, 0.92f, 0.0f) : Color::Black();
}

/// Where a tap began in this frame, from the bottom left.
std::optional<engine::Vec2> Tap() {
    namespace Input = engine::Input;
    if (engine::Platform::IsEditor()) {
        if (Input::PointerDown()) return Input::PointerPosition();
    } else if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        return Input::GetTouch(0).position;
    }
    return std::nullopt;
}

}  // namespace

void KelvoFPS::Describe(engine::Type<KelvoFPS>& type) {
    type.Field("fontColor", &KelvoFPS::fontColor).Field("speedArr", &KelvoFPS::speedArr);
}

void KelvoFPS::OnCreate() {
    node->KeepAcrossScenes();
    // InitFps comes first: the other two take the font size and label rectangle it sets.
    InitFps();
    InitTool();
    InitLog();
}

void KelvoFPS::InitFps() {
    // A 1000 by 500 screen gives a label of 180 by 54 with a margin of 13.5 and a font size of 43.
    const float width = kScreenWidth * (kScreenWidth > kScreenHeight ? 0.18f : 0.21f);
    const float height = width * 0.3f;
    labRec = {height * 0.25f, height * 0.25f, width, height};
    sty.textColor = fontColor;
    sty.fontSize = std::round(width * 12.0f / 50.0f);
}

void KelvoFPS::InitTool() {
    btnSty = {sty.fontSize, Color::Black(), Color::Rgb(0xcdcdcd), engine::Align::Center};
    listener = engine::Log::AddListener(
        [this](const std::string& text, const std::string& trace, LogKind kind) { OnLog(text, trace, kind); });
}

void KelvoFPS::InitLog() {
    // Three label heights are kept for the rows above the list and the margins. At height 500 with
    // a label of 54, 6 lines fit.
    pageLogCount = engine::FloorToInt((kScreenHeight - 3.0f * labRec.height) / labRec.height);
    logSty.align = engine::Align::TopLeft;
    logSty.fontSize = std::round(labRec.width * 11.0f / 50.0f);
}

void KelvoFPS::OnFrame() {
    UpdateSpeed();
    UpdateTouch();
}

void KelvoFPS::UpdateSpeed() {
    ++count;
    time += engine::Time::Delta();
    if (time < kSampleSeconds) return;
    // 30 frames in half a second make 60.
    fpsNum = static_cast<float>(std::exchange(count, 0)) / kSampleSeconds;
    // The excess stays for the next sample instead of being lost.
    time -= kSampleSeconds;
}

void KelvoFPS::UpdateTouch() {
    const std::optional<engine::Vec2> tap = Tap();
    if (!tap) return;
    // The gap runs from tap to tap in real time, so the time scale does not affect it. Taps at
    // 10.0, 10.4 and 10.8 unlock the menu; with the last at 11.2 the count restarts at 1.
    if (engine::Time::Real() - touchTime > kTapGap) touchNum = 0;
    touchTime = engine::Time::Real();

    // The label is measured from the top and the tap from the bottom, so y is flipped: at height
    // 500, a label ending at 67.5 takes taps above 432.5.
    const bool onCorner = tap->x < labRec.Max().x && tap->y > kScreenHeight - labRec.Max().y;
    if (!onCorner) {
        touchNum = 0;
    } else if (isTool) {
        isToolShow = !isToolShow;
    } else if (++touchNum == kTapsToUnlock) {
        touchNum = 0;
        isTool = isToolShow = true;
    }
}

void KelvoFPS::OnLog(const std::string& condition, const std::string& stackTrace, LogKind type) {
    const bool beingRead = isToolShow && toolType == ToolType::Log;
    // At 201 messages the oldest 100 go, and the new one makes 102.
    if (!beingRead && LogCount() > kMostLogs) {
        logList.erase(logList.begin(), logList.begin() + kLogsDropped);
        // A fixed page moves with its messages: index 150 becomes 50, while 40 pointed at a
        // dropped message and falls back to the end.
        if (pageNum != kEnd) pageNum = pageNum >= kLogsDropped ? pageNum - kLogsDropped : kEnd;
    }
    logList.push_back({condition, stackTrace, type});
}

void KelvoFPS::OnLateFrame() {
    GUIFPS();
    if (isToolShow) GUITool();
}

void KelvoFPS::GUIFPS() const {
    Gui::Box(labRec, bg);
    Gui::Label(labRec, "FPS:" + std::to_string(engine::RoundToInt(fpsNum)), sty);
}

void KelvoFPS::GUITool() {
    Rect button{labRec.x + 0.1f * labRec.width, labRec.y, 0.9f * labRec.width, labRec.height};
    for (const ToolType page : {ToolType::Speed, ToolType::Log}) {
        button.x += labRec.width;
        if (Gui::Button(button, toolTypeStr[static_cast<int>(page)], btnSty)) toolType = page;
    }
    if (toolType == ToolType::Speed) {
        GUISpeed();
    } else {
        GUILog();
    }
}

void KelvoFPS::GUISpeed() const {
    Rect button{labRec.x, labRec.y + 0.1f * labRec.height, labRec.width, 0.9f * labRec.height};
    for (const float speed : speedArr) {
        button.y += labRec.height;
        if (Gui::Button(button, "SP:" + engine::ToText(speed), btnSty)) engine::Time::SetScale(speed);
    }
}

int KelvoFPS::FirstShown() const {
    return pageNum == kEnd ? std::max(0, LogCount() - pageLogCount) : pageNum;
}

std::vector<LogVO> KelvoFPS::ShownLogs() const {
    // After Clear a fixed index may lie past the end, so both bounds are clamped and the page
    // comes out empty.
    const int first = std::min(FirstShown(), LogCount());
    return {logList.begin() + first, logList.begin() + std::min(first + PageStep(), LogCount())};
}

void KelvoFPS::GUILogButtons(float top) {
    const int first = FirstShown();
    const int step = PageStep();

    Rect button{labRec.x, top, 0.9f * labRec.width, labRec.height};
    if (Gui::Button(button, "Clear", btnSty)) logList.clear();
    button.x += labRec.width;
    if (Gui::Button(button, "Info", btnSty)) isLogInfo = !isLogInfo;

    button.width = 0.5f * labRec.width;
    const float pitch = 1.1f * button.width;
    button.x += button.width + pitch;
    if (Gui::Button(button, "<--", btnSty)) pageNum = std::max(0, first - step);
    button.x += pitch;
    Gui::Button(button, std::to_string(first), btnSty);
    button.x += pitch;
    // Of 50 messages with a step of 6, 38 leads to 44, and 44 to kEnd, which follows the log
    // again.
    if (Gui::Button(button, "-->", btnSty)) pageNum = first + step < LogCount() ? first + step : kEnd;
}

void KelvoFPS::GUILog() {
    const float top = labRec.y + 1.1f * labRec.height;
    // The buttons come first, so a press changes the page drawn in this same frame.
    GUILogButtons(top);

    const Rect area{labRec.x, top + labRec.height, kScreenWidth / 2.0f,
                    labRec.height * static_cast<float>(pageLogCount)};
    Gui::Box(area, bg);
    // Labels are cut to their rectangle, so the one message of detail mode gets the whole area.
    Rect line = area;
    if (!isLogInfo) line.height = 0.9f * labRec.height;
    for (const LogVO& log : ShownLogs()) {
        logSty.textColor = ColorOf(log.type);
        Gui::Label(line, isLogInfo ? log.condition + "\n\n" + log.stackTrace : log.condition, logSty);
        line.y += labRec.height;
    }
}
