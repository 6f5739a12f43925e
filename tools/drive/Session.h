#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/TestHost.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"

namespace drive {

/// Something that a script or a test asked for did not happen.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's options and the driver's own.
struct Options {
    void AddTo(CLI::App& parser);

    GameOptions game;
    uint64_t seed = 1;
    /// The system language that the host reports: a code, such as "fu", that need not have a language file.
    std::string locale = "en";
    engine::DateTime time = engine::TestHost::DefaultTime();
    /// Packs are pushed by chance, which would trip up a script that does not expect them.
    bool pushes = false;
    /// False leaves the scene empty, for tests of the engine and of single components.
    bool boot = true;
    /// False leaves out the bundled content.
    bool bundledContent = true;
    engine::Runtime runtime = engine::Runtime::Android;
    /// Whether the device reports a network.
    bool online = true;
};

struct LogLine {
    engine::LogKind kind;
    std::string text;
};

/// The game on the test host, played from outside: time passes only when asked to, and input takes the same way as
/// the mouse's. Whatever cannot be done throws `Failure`.
class Session {
public:
    static constexpr float kPatienceSeconds = 120.0f;

    explicit Session(Options options = {});
    virtual ~Session();

    /// Does nothing while the game runs. Without a save folder among the options, a temporary one is used.
    void Start();
    void Stop();
    /// Quits, moves the wall clock on, and starts again on the same save.
    void Restart(double secondsLater = 0.0);
    /// The same after an end as a crash would bring it: at once, with nothing that quitting writes.
    void Crash(double secondsLater = 0.0);
    /// False before the start and once the game has quit.
    bool IsRunning() const;
    engine::TestHost& Host();
    const std::string& SaveFolder() const;

    // Time

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Asks before every frame; false when the time has run out.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

    // Looking

    /// The shown screens: root by root, each root's from the bottom up. Tips are no screens.
    std::vector<engine::Ref<engine::Node>> Screens() const;
    /// The object, shown or not, at a path that starts at a screen's name or a scene root's; null when there is none.
    /// A name that is no child is searched further down, so "ShopUI/CloseBtn" is enough.
    engine::Ref<engine::Node> Find(const std::string& path) const;
    engine::Ref<engine::Node> At(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    /// The full path from the object's screen.
    static std::string PathOf(const engine::Node& node);
    /// The text of the shown label at or below the path.
    std::string TextAt(const std::string& path) const;
    /// Whether a click on the object's centre would reach it now.
    static bool CanTap(const engine::Ref<engine::Node>& node);
    void Shot(const std::string& file);

    // Input, each followed by the frames that deliver it. Points are in canvas units from the bottom left.

    /// Waits a moment for the object to appear, come to rest and be free of whatever covers it.
    void Tap(const std::string& path);
    void Click(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Waits, as a tap does, for the dialogs and screens to have opened; `Key("Escape")` presses at once.
    void Back();
    /// Keys other than the back key are dropped without the option `--keyboard`, as on the desktop.
    void Key(const std::string& name);
    void Type(const std::string& text);
    void SetFocus(bool focused);

    // What happened

    /// Every log line since the first start.
    const std::vector<LogLine>& LogLines() const { return logLines; }
    /// The exceptions logged and the content found missing since the last call, each once.
    std::vector<std::string> TakeProblems();

    /// Where commands print.
    void Print(const std::string& line) const { printer(line); }

    /// Changes take effect at the next start; the seed and the time only at the first.
    Options options;
    std::function<void(const std::string& line)> printer;

private:
    void Record(const std::string& text, const std::string& trace, engine::LogKind kind);
    void CollectMissing();

    engine::TemporaryFolder temporarySave;
    std::vector<LogLine> logLines;
    std::vector<std::string> problems;
    std::unique_ptr<engine::TestHost> host;
    std::unique_ptr<engine::Application> application;
};

}  // namespace drive
