// The commands that need no knowledge of the game: time, input and looking at the scene.

#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace drive {
namespace {

/// Scripts count in pixels of the 1280 x 720 canvas, from the top left, whatever the window's size.
Vec2 PointAt(const Arguments& arguments, size_t index) {
    // The engine counts y from the bottom, hence the flip: on a canvas 720 high, a script's y of
    // 30 becomes 690. Reads two arguments from `index` on; Command::Run has already checked their
    // number against the usage line.
    return {ToFloat(arguments[index]), CanvasHeight - ToFloat(arguments[index + 1])};
}

// Undoes the flip of PointAt, so a printed pixel can be given to "click" as it stands. It is
// rounded to whole pixels.
std::string PixelOf(const Node& node) {
    const Vec2 centre = Ui::CentreOf(node);
    return Format("({0}, {1})", RoundToInt(centre.x), RoundToInt(CanvasHeight - centre.y));
}

// Serves both the "screens" command and the failure text of AwaitShown.
std::string ScreenNames(const Session& game) {
    std::vector<std::string> names;
    for (const Ref<Node>& screen : game.Screens()) names.push_back(screen->Name());
    return Join(names, " ");
}

// Waits for the state asked for, shown or not. "present" and "absent" pass 0 seconds to ask about
// now, while "until" and "gone" pass the session's patience.
void AwaitShown(Session& game, const std::string& path, bool shown, float seconds) {
    if (game.WaitUntil([&] { return game.IsShown(path) == shown; }, seconds)) return;
    // The message tells the state found, which is the opposite of the one awaited: a failed "until
    // GameUI" reads "GameUI is not shown". The list of screens helps to see where the script went
    // astray.
    throw Failure(Format("{0} is {1}; the screens are: {2}", path, shown ? "not shown" : "shown", ScreenNames(game)));
}

// Prints one line for each node: its name, its component types in brackets, the label's text if it
// has one, and its centre or "hidden".
void PrintTree(const Session& game, const Node& node, const std::string& indent) {
    std::string line = indent + node.Name();
    for (const auto& component : node.OwnedComponents()) line += " [" + component->GetType().name + "]";
    // Line breaks in a label are written as \n, or one node would spread over several lines and
    // spoil the indentation.
    if (const Ref<Text> label = node.Get<Text>()) line += " \"" + Replace(label->GetText(), "\n", "\\n") + "\"";
    // Only the node's own switch is asked, so an active child below a hidden parent still gets a
    // pixel although it does not show.
    game.Print(line + " " + (node.ActiveSelf() ? PixelOf(node) : "hidden"));
    // Goes on below hidden nodes as well, two blanks deeper for each level.
    for (const auto& child : node.OwnedChildren()) PrintTree(game, *child, indent + "  ");
}

// One row per command.
// clang-format off
const Command commands[] = {
    {"wait SECONDS", "let time pass",
     [](Session& game, const Arguments& arguments) { game.Wait(ToFloat(arguments[0])); }},
    {"until PATH", "wait until a screen or object is shown; fails after 120 s",
     [](Session& game, const Arguments& arguments) { AwaitShown(game, arguments[0], true, game.kPatienceSeconds); }},
    {"gone PATH", "wait until it is no longer shown; fails after 120 s",
     [](Session& game, const Arguments& arguments) { AwaitShown(game, arguments[0], false, game.kPatienceSeconds); }},
    {"present PATH", "check that it is shown now",
     [](Session& game, const Arguments& arguments) { AwaitShown(game, arguments[0], true, 0); }},
    {"absent PATH", "check that it is not shown now",
     [](Session& game, const Arguments& arguments) { AwaitShown(game, arguments[0], false, 0); }},
    {"restart [SECONDS]", "quit, move the wall clock on, and start again on the same save",
     [](Session& game, const Arguments& arguments) { game.Restart(arguments.empty() ? 0 : ToInt(arguments[0])); }},
    {"crash [SECONDS]", "end at once as a crash would, writing nothing, move the wall clock on, and start again",
     [](Session& game, const Arguments& arguments) { game.Crash(arguments.empty() ? 0 : ToInt(arguments[0])); }},
    {"clock SECONDS", "move the wall clock on by whole seconds while the game runs, or back when negative",
     [](Session& game, const Arguments& arguments) {
         // Added to the host's present time, so calls add up: "clock 60" twice moves the clock on
         // by 120 seconds.
         game.Host().SetTime(game.Host().Time().AddSeconds(static_cast<double>(ToLong(arguments[0]))));
     }},
    {"ended", "check that the game has quit",
     [](Session& game, const Arguments&) { if (game.IsRunning()) throw Failure("the game is still running"); }},

    {"tap PATH", "click the object's centre; fails when for 7 s something else would take the click",
     [](Session& game, const Arguments& arguments) { game.Tap(arguments[0]); }},
    {"click X Y", "click a pixel of the canvas, from its top left",
     [](Session& game, const Arguments& arguments) { game.Click(PointAt(arguments, 0)); }},
    {"drag X Y X Y", "drag from one pixel to another",
     [](Session& game, const Arguments& arguments) { game.Drag(PointAt(arguments, 0), PointAt(arguments, 2)); }},
    {"back", "press the back key",
     [](Session& game, const Arguments&) { game.Back(); }},
    {"key NAME", "press a key; all but Escape need --keyboard",
     [](Session& game, const Arguments& arguments) { game.Key(arguments[0]); }},
    {"type TEXT", "type into the focused input field",
     [](Session& game, const Arguments& arguments) { game.Type(arguments[0]); }},
    {"focus on|off", "give the window the focus or take it away",
     [](Session& game, const Arguments& arguments) {
         // The usage line fixes only the number of words, so the word itself is checked here.
         // Otherwise a slip such as "focus On" would take the focus away.
         if (arguments[0] != "on" && arguments[0] != "off") throw Failure("usage: focus on|off");
         game.SetFocus(arguments[0] == "on");
     }},

    {"screens", "print the shown screens",
     [](Session& game, const Arguments&) { game.Print(ScreenNames(game)); }},
    {"buttons", "print what can be tapped now",
     [](Session& game, const Arguments&) {
         // Prints the path and then the pixel, the forms that "tap" and "click" take.
         for (const Ref<Node>& node : Ui::Tappable()) game.Print(Session::PathOf(*node) + " " + PixelOf(*node));
     }},
    {"tree PATH", "print a subtree",
     [](Session& game, const Arguments& arguments) { PrintTree(game, *game.At(arguments[0]), ""); }},
    {"text PATH", "print a label",
     [](Session& game, const Arguments& arguments) { game.Print(game.TextAt(arguments[0])); }},
    {"expect PATH TEXT", "check a label",
     [](Session& game, const Arguments& arguments) { PrintOrCheck(game, game.TextAt(arguments[0]), arguments, 1); }},
    {"shot FILE", "write a PNG of the frame, at the window's size",
     [](Session& game, const Arguments& arguments) { game.Shot(arguments[0]); }},
};
// clang-format on

}  // namespace
}  // namespace drive
