/*
 * Plays one game from outside, on a host and an application that the session owns. Frames run only
 * in `Step`, so waits poll a condition between frames, and input is fed to the UI and then stepped
 * through. Objects are looked up by path anew at each look, because the game may replace them from
 * one frame to the next. The host and the temporary save folder outlive the application, which is
 * what lets a restart carry on with the same clock and save. Logged exceptions and missing content
 * gather in `problems` until someone takes them.
 */
#include "drive/Session.h"

#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "engine/anim/Animator.h"
#include "engine/base/Strings.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace drive {
namespace {

constexpr const char* kScreenRootsParent = "/UIScene/Canvas";
/// Long enough to sit out an interstitial.
constexpr float kTapPatienceSeconds = 7.0f;
/// Canvas units per frame below which an object counts as resting.
constexpr float kRestingSpeed = 3.0f;
constexpr int kDragFrames = 12;

using Nodes = std::vector<Ref<Node>>;

// A doomed object can still be found in the tree, so being active is not enough.
bool IsLive(const Ref<Node>& node) {
    return node && node->ActiveInHierarchy() && !node->IsDoomed();
}

/// Dialogs and screens hold taps back while they open (`IsInputHeld`); a tap waits a moment more for a dialog's open
/// animation, so that its buttons have come to rest.
bool IsInOpeningDialog(Ref<Node> node) {
    // In lengths of the animation: 1 is its end, and 1.2 waits a fifth of its length longer.
    constexpr float kSettledProgress = 1.2f;
    if (IsInputHeld(node)) return true;
    // Climbs from the object itself, since the animator usually sits on a dialog above the button.
    for (; node; node = node->Parent()) {
        const Ref<Animator> animator = node->Get<Animator>();
        if (animator && animator->IsIn("PopupOpen") && animator->NormalizedTime() < kSettledProgress) return true;
    }
    return false;
}

/// The first shown object that holds input back while it opens, or null.
Ref<Node> OpeningObject(Node& node) {
    // A hidden object hides everything below it, so its children need no look.
    if (!node.ActiveSelf() || node.IsDoomed()) return nullptr;
    if (IsInputHeld(&node)) return &node;
    for (const auto& child : node.OwnedChildren()) {
        if (const Ref<Node> opening = OpeningObject(*child)) return opening;
    }
    return nullptr;
}

Ref<Node> OpeningObject() {
    for (const std::unique_ptr<Node>& root : World::Roots()) {
        if (const Ref<Node> opening = OpeningObject(*root)) return opening;
    }
    return nullptr;
}

// Rounds to the nearest frame, so less than half a frame is no wait at all.
int FramesIn(float seconds) {
    return RoundToInt(seconds * TestHost::kFramesPerSecond);
}

Nodes ChildrenOf(const Nodes& parents) {
    Nodes children;
    for (const Ref<Node>& parent : parents) {
        for (const auto& child : parent->OwnedChildren()) children.emplace_back(child.get());
    }
    return children;
}

/// Shown or hidden.
Nodes AllScreens() {
    // The canvas's children are the roots that group the screens; the screens are one level
    // further down.
    const Ref<Node> canvas = Node::Find(kScreenRootsParent);
    return canvas ? ChildrenOf(canvas->Children()) : Nodes();
}

Nodes Named(Nodes nodes, const std::string& name) {
    std::erase_if(nodes, [&name](const Ref<Node>& node) { return node->Name() != name || node->IsDoomed(); });
    return nodes;
}

/// The children of that name, or else the nearest descendants.
Nodes NearestNamed(const Nodes& parents, const std::string& name) {
    // Goes down level by level for all parents together and stops at the first level with a match.
    // A deeper namesake is not considered, even when it is the one that is shown.
    for (Nodes level = ChildrenOf(parents); !level.empty(); level = ChildrenOf(level)) {
        if (Nodes matches = Named(level, name); !matches.empty()) return matches;
    }
    return {};
}

}  // namespace

Session::Session(Options options)
    : options(std::move(options)), printer([](const std::string& line) { std::puts(line.c_str()); }) {}

Session::~Session() = default;

void Session::Start() {
    if (application) return;
    Application::Settings settings = Game::Settings(options.game);
    if (!options.bundledContent) settings.contentFolders = options.game.contentFolders;
    settings.saveFolder = SaveFolder();
    settings.facts.runtime = options.runtime;
    settings.facts.language = options.locale;
    settings.facts.online = options.online;
    Host().SetWindowSize(options.game.width, options.game.height);
    application = std::make_unique<Application>(Host(), settings);
    Log::AddListener(
        [this](const std::string& text, const std::string& trace, LogKind kind) { Record(text, trace, kind); });
    if (options.game.verbose) Game::PrintLog(true);
    if (!options.boot) return;
    if (!options.pushes) Scenes::Override("ServerDataManager.showGiftsbox=");
    Game::Start(options.game, options.locale);
}

void Session::Stop() {
    // Has to come before the reset, as nothing is collected without an application.
    CollectMissing();
    application.reset();
}

void Session::Restart(double secondsLater) {
    Stop();
    // The clock moves while no game runs, so the next start sees the gap as time away: stopped at
    // 12:00:00, 600 seconds later is 12:10:00.
    Host().SetTime(Host().Time().AddSeconds(secondsLater));
    Start();
}

void Session::Crash(double secondsLater) {
    // Comes before `Restart`, whose `Stop` would otherwise end the application as an ordinary quit
    // does.
    if (application) application->Abandon();
    Restart(secondsLater);
}

bool Session::IsRunning() const {
    return application && !Platform::IsQuitting();
}

TestHost& Session::Host() {
    // Made at the first call, even one before `Start`; from then on the seed and the time are
    // settled.
    if (!host) host = std::make_unique<TestHost>(options.seed, options.time);
    return *host;
}

const std::string& Session::SaveFolder() const {
    return options.game.saveFolder.empty() ? temporarySave.Path() : options.game.saveFolder;
}

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Asked before each frame, so a game that quits in the last frame asked for is no failure,
        // while one that quits earlier is.
        if (!IsRunning()) throw Failure("the game has quit");
        application->Frame();
    }
}

void Session::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked once more than there are frames: 0 seconds still asks once, without a
    // step.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

Nodes Session::Screens() const {
    Nodes screens = AllScreens();
    std::erase_if(screens,
                  [](const Ref<Node>& screen) { return !IsLive(screen) || screen->Parent()->Name() == "_TipRoot"; });
    return screens;
}

Ref<Node> Session::Find(const std::string& path) const {
    Nodes candidates = AllScreens();
    for (const auto& root : World::Roots()) candidates.emplace_back(root.get());
    const auto names = Split(path, '/');
    candidates = Named(candidates, names.front());
    for (size_t i = 1; i < names.size(); ++i) {
        // A ".." leads to the real parent of what was found, however deep that was.
        // "ShopUI/CloseBtn/../Title" thus looks for a Title near the button, not just anywhere in
        // the shop.
        if (names[i] != "..") {
            candidates = NearestNamed(candidates, names[i]);
            continue;
        }
        for (Ref<Node>& candidate : candidates) candidate = candidate->Parent();
        std::erase_if(candidates, [](const Ref<Node>& parent) { return !parent; });
    }
    // Among namesakes, a shown one is the one that is meant.
    if (const auto shown = std::ranges::find_if(candidates, IsLive); shown != candidates.end()) return *shown;
    return candidates.empty() ? nullptr : candidates.front();
}

Ref<Node> Session::At(const std::string& path) const {
    const Ref<Node> node = Find(path);
    if (!node) throw Failure("there is no " + path);
    return node;
}

bool Session::IsShown(const std::string& path) const {
    return IsLive(Find(path));
}

std::string Session::PathOf(const Node& node) {
    const std::string path = node.Path();
    for (const Ref<Node>& screen : AllScreens()) {
        // Cuts the path of the screen's parent and the slash after it, so that the rest starts
        // with the screen's name and can be given to `Find`. Outside the screens the full path
        // stays.
        if (node.IsUnder(*screen)) return path.substr(screen->Parent()->Path().size() + 1);
    }
    return path;
}

std::string Session::TextAt(const std::string& path) const {
    const Ref<Node> node = At(path);
    if (!IsLive(node)) throw Failure(path + " is hidden");
    const Ref<Text> label = node->GetInChildren<Text>();
    if (!label) throw Failure(path + " has no label");
    return label->GetText();
}

bool Session::CanTap(const Ref<Node>& node) {
    if (!IsLive(node)) return false;
    // Asks the UI what a click there would hit, so whatever covers the centre counts.
    const Ref<Node> target = Ui::ClickTarget(Ui::CentreOf(*node));
    // A button's label stands for the button, and a holder for the button inside it.
    return target && (target->IsUnder(*node) || node->IsUnder(*target));
}

void Session::Shot(const std::string& file) {
    if (!Host().Screen().SavePng(file)) throw Failure("cannot write " + file);
}

void Session::Tap(const std::string& path) {
    std::optional<Vec2> centre;
    const auto isReady = [&] {
        const Ref<Node> node = Find(path);
        // Compares the centre with that of the look one frame before, so the first look never
        // passes, and an object that vanishes starts over. A shift of 2 units counts as rest, one
        // of 4 does not.
        const auto before = std::exchange(centre, node ? std::optional(Ui::CentreOf(*node)) : std::nullopt);
        return before && centre && (*centre - *before).Length() < kRestingSpeed && !IsInOpeningDialog(node) &&
               CanTap(node);
    };
    // When the time is up, the checks are made again one by one to name the reason. An object that
    // is merely still moving or opening passes them and is clicked all the same. No frame has run
    // since the last look, so `centre` is still that object's.
    if (!WaitUntil(isReady, kTapPatienceSeconds)) {
        const Ref<Node> node = At(path);
        if (!IsLive(node)) throw Failure(path + " is hidden");
        if (!CanTap(node)) {
            const Ref<Node> hit = Ui::HitTest(*centre);
            throw Failure(Format("a click on {0} would go to {1}", path, hit ? PathOf(*hit) : "nothing"));
        }
    }
    Click(*centre);
}

void Session::Click(Vec2 point) {
    // Press and release get a frame each, so that the game sees the pointer down before it goes
    // up.
    Ui::FeedPointerDown(point);
    Step();
    Ui::FeedPointerUp(point);
    Step();
}

void Session::Drag(Vec2 from, Vec2 to) {
    Ui::FeedPointerDown(from);
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Twelve even moves, the last exactly on `to`: a drag over 120 units goes 10 a frame.
        Ui::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    Ui::FeedPointerUp(to);
    Step();
}

void Session::Back() {
    // Waits only while input is held back; unlike a tap it does not sit out the open animation.
    if (!WaitUntil([] { return !OpeningObject(); }, kTapPatienceSeconds)) {
        throw Failure("the back key waited in vain for " + PathOf(*OpeningObject()) + " to open");
    }
    Key("Escape");
}

void Session::Key(const std::string& name) {
    // A dropped key still takes its frames and is released below; only the press is left out.
    if (ToLower(name) == "escape" || Platform::Facts().keyboard) Ui::FeedKey(name, true);
    Step();
    Ui::FeedKey(name, false);
    // The key itself may have ended the game.
    if (IsRunning()) Step();
}

void Session::Type(const std::string& text) {
    if (!Ui::WantsText()) throw Failure("no input field has the focus");
    Ui::FeedText(text);
    Step();
}

void Session::SetFocus(bool focused) {
    Host().SetFocus(focused);
    Step();
}

void Session::Record(const std::string& text, const std::string& trace, LogKind kind) {
    logLines.push_back({kind, text});
    if (kind != LogKind::Exception) return;
    // Only the first line of the trace is kept, so the same exception thrown from the same place
    // counts once however it was reached. Once the problems have been taken, it can be reported
    // again.
    const std::string problem = "exception: " + text + (trace.empty() ? "" : ", " + Split(trace, '\n').front());
    if (std::ranges::count(problems, problem) == 0) problems.push_back(problem);
}

void Session::CollectMissing() {
    if (!application) return;
    for (const std::string& note : Log::TakeMissing()) problems.push_back("missing " + note);
}

std::vector<std::string> Session::TakeProblems() {
    CollectMissing();
    return std::exchange(problems, {});
}

}  // namespace drive
