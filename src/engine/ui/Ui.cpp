/*
 * Collects input as it arrives and plays it back at the start of a frame, so that the game sees a
 * steady picture for the whole frame. The Feed functions only queue actions; BeginFrame clears
 * last frame's marks and then runs the queue in order, which drives the pointers, keys and text
 * field. The Input functions read the resulting state.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

/// What one mouse button does, and did in this frame.
struct MouseButton {
    Pointer pointer;
    bool wentDown = false;
    bool wentUp = false;

    // A press and release within one frame still count as a touch for that frame.
    bool Touching() const { return pointer.IsHeld() || wentUp; }
};

struct State {
    // The enum value is the index, so the order of buttons must follow that of PointerButton.
    MouseButton& Of(PointerButton button) { return buttons[static_cast<int>(button)]; }

    std::vector<Action> queued;
    MouseButton buttons[2] = {{Pointer(PointerButton::Primary)}, {Pointer(PointerButton::Secondary)}};
    Vec2 position;
    Vec2 lastFramePosition;
    std::set<std::string> keysHeld;
    std::set<std::string> keysDown;
    std::vector<std::pair<Owner, Action>> backKeyCaptures;
};

State& Current() {
    return Slot<State>();
}

void Queue(Action action) {
    Current().queued.push_back(std::move(action));
}

std::string KeyName(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

// Escape goes only to the newest capture whose owner is alive, and is then not marked as down, so
// BackKeyDown stays false. The capture stays in place until its owner is gone.
void PressKey(const std::string& key) {
    auto& captures = Current().backKeyCaptures;
    std::erase_if(captures, [](const auto& capture) { return !capture.first.IsAlive(); });
    if (key == "escape" && !captures.empty()) {
        // Runs a copy, because the action may add captures and so move the stored one in memory.
        Action(captures.back().second)();
    } else {
        Current().keysDown.insert(key);
    }
}

// Takes the list from outside, so that Tappable can test many points against one.
Ref<Node> ClickTargetIn(const DrawList& list, Vec2 point) {
    return NearestHandling<PointerHandler>(list.Hit(ScreenToCanvas(point)));
}

}  // namespace

namespace Ui {

void FeedPointerMove(Vec2 point) {
    Queue([point] {
        Current().position = point;
        for (MouseButton& button : Current().buttons) button.pointer.Move(point);
    });
}

void FeedPointerDown(Vec2 point, PointerButton button) {
    if (button == PointerButton::Secondary && !Platform::MultiTouch()) return;
    Queue([point, button] {
        Current().position = point;
        Current().Of(button).wentDown = true;
        Current().Of(button).pointer.Press(point);
    });
}

void FeedPointerUp(Vec2 point, PointerButton button) {
    Queue([point, button] {
        MouseButton& state = Current().Of(button);
        Current().position = point;
        // Asked before Release, which lets go. A release without a press is thus not reported.
        state.wentUp = state.Touching();
        state.pointer.Release(point);
    });
}

void FeedWheel(Vec2 notches) {
    Queue([notches] { Pointer::Wheel(Current().position, notches); });
}

void FeedKey(std::string_view name, bool down) {
    Queue([key = KeyName(name), down] {
        if (!down) {
            // Only the first down of a held key counts; repeats find it in keysHeld and do
            // nothing.
            Current().keysHeld.erase(key);
        } else if (Current().keysHeld.insert(key).second) {
            PressKey(key);
        }
    });
}

void FeedText(std::string_view text) {
    // Copies the text, as the view may not outlive the call. The focused field is looked up on
    // delivery, so a press queued earlier can still change it.
    Queue([typed = std::string(text)] {
        if (const Ref<InputField> field = InputField::Focused()) field->Enter(typed);
    });
}

void CancelInput() {
    Queue([] {
        for (MouseButton& button : Current().buttons) button.pointer.Cancel();
        // A key whose release never arrives would otherwise block its next press.
        Current().keysHeld.clear();
    });
}

bool WantsText() {
    return static_cast<bool>(InputField::Focused());
}

void BeginFrame() {
    State& state = Current();
    Gui::BeginFrame();
    state.keysDown.clear();
    state.lastFramePosition = state.position;
    for (MouseButton& button : state.buttons) button.wentDown = button.wentUp = false;
    // The queue is emptied before it runs, so input fed by a handler waits for the next frame and
    // does not disturb this loop.
    for (const Action& deliver : std::exchange(state.queued, {})) Log::Guard(deliver);
}

void Layout() {
    LayoutGroup::RebuildAll();
}

Ref<Node> HitTest(Vec2 point) {
    return DrawList::Collect().Hit(ScreenToCanvas(point));
}

// Does not ask the input gates; Pointer::Release does that itself.
Ref<Node> ClickTarget(Vec2 point) {
    return ClickTargetIn(DrawList::Collect(), point);
}

Vec2 CentreOf(const Node& node) {
    return CanvasToScreen(node.LocalToCanvas().Apply(node.LocalRect().Center()));
}

std::vector<Ref<Node>> Tappable() {
    const DrawList list = DrawList::Collect();
    std::vector<Ref<Node>> nodes;
    for (const DrawList::Item& item : list.Items()) {
        const Ref<Control> control = item.drawable ? nullptr : item.node->Get<Control>();
        // A control counts only if a click at its centre would reach that very node, so one
        // covered there is left out.
        if (control && control->interactable && ClickTargetIn(list, CentreOf(*item.node)) == item.node) {
            nodes.emplace_back(item.node);
        }
    }
    return nodes;
}

}  // namespace Ui

namespace Input {

bool KeyDown(std::string_view name) {
    return Current().keysDown.contains(KeyName(name));
}

// Later captures come before earlier ones.
void CaptureBackKey(Owner owner, Action onBack) {
    Current().backKeyCaptures.emplace_back(owner, std::move(onBack));
}

bool BackKeyDown() {
    return KeyDown("Escape");
}

int TouchCount() {
    return Current().Of(PointerButton::Primary).Touching() + Current().Of(PointerButton::Secondary).Touching();
}

// The index counts only the touching buttons: with just the secondary one held, it is touch 0.
// Both share one position. Began wins if the press and release fell in the same frame, and an
// index outside 0 to TouchCount() - 1 throws.
Touch GetTouch(int index) {
    const State& state = Current();
    for (const MouseButton& button : state.buttons) {
        if (!button.Touching() || index-- != 0) continue;
        if (button.wentDown) return {state.position, TouchPhase::Began};
        if (button.wentUp) return {state.position, TouchPhase::Ended};
        return {state.position, state.position == state.lastFramePosition ? TouchPhase::Stationary : TouchPhase::Moved};
    }
    throw std::out_of_range("there is no such touch");
}

Vec2 PointerPosition() {
    return Current().position;
}

bool PointerDown(PointerButton button) {
    return Current().Of(button).wentDown;
}

bool PointerHeld(PointerButton button) {
    return Current().Of(button).pointer.IsHeld();
}

}  // namespace Input
}  // namespace engine
