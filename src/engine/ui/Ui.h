#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Input.h"

namespace engine {

class Node;

/// What the main loop needs of the widget layer. Input is queued as it arrives and acted on in `BeginFrame`:
///
///     Ui::Feed...();  Ui::BeginFrame();  (the frame's steps)  Ui::Layout();  renderer->DrawFrame();
///
/// Points are screen points: canvas units from the bottom left corner (see `Renderer::WindowToCanvas`).
namespace Ui {

void FeedPointerMove(Vec2 point);
void FeedPointerDown(Vec2 point, PointerButton button = PointerButton::Primary);
void FeedPointerUp(Vec2 point, PointerButton button = PointerButton::Primary);
/// Wheel notches at the pointer's last position; positive y is away from the user.
void FeedWheel(Vec2 notches);
/// A key going down or up, by its name in `Input`. Going down again while held (auto-repeat) is ignored.
void FeedKey(std::string_view name, bool down);
/// Typed UTF-8 text for the focused input field; "\b" erases the last character and "\n" ends the edit.
void FeedText(std::string_view text);
/// Lets go of all buttons and keys without a click, as when the window loses the focus.
void CancelInput();
/// True while an input field has the focus.
bool WantsText();

/// Makes the queued input this frame's `Input` state and delivers it to the widgets.
void BeginFrame();
/// Arranges every active layout group. Call it after `World::EndFrame`, whether or not the frame is drawn.
void Layout();

/// The topmost object whose graphic takes taps at `point`, or null.
Ref<Node> HitTest(Vec2 point);
/// The object whose button, toggle or other click handler would get a click at `point`, or null.
Ref<Node> ClickTarget(Vec2 point);
/// The centre of the object's rectangle, as a point that the functions above take.
Vec2 CentreOf(const Node& node);
/// The objects with an interactable control that a click on their centre would reach, in drawing order.
std::vector<Ref<Node>> Tappable();

/// Has the next drawn frame make the textures that the node's subtree would need if it were shown where it lies, so
/// that its first frame on screen only draws: work for the frames behind a loading bar. The node may be switched off;
/// below it, what is switched on counts, whatever its alpha, clip or scroll position. Layout groups are not arranged
/// for it, and without drawing nothing happens.
void Prepare(const Ref<Node>& node);

}  // namespace Ui
}  // namespace engine
