/*
 * Runs the engine through its test fixture and checks what reaches components and the save from
 * outside: typed Java calls, queued Java messages, focus changes, the back key, restarts and
 * crashes. A probe on the node "Probe" turns what it is told into words in one list, so a test
 * compares both content and order. Messages and key presses show up there once frames have been
 * stepped. The last test reads the store after a restart or crash to see which writes lasted.
 */
#include "engine/host/Java.h"
#include "engine/io/Store.h"
#include "engine/scene/Type.h"
#include "engine/ui/Input.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Notes what the main loop tells it.
class LoopProbe : public Component {
public:
    // The name given here is the one that Java::Send must use; a message with another name is
    // logged as taken by nobody.
    static void Describe(Type<LoopProbe>& type) { type.Handler("Note", &LoopProbe::Note); }

    void OnFocusChange(bool focused) override { notes.push_back(focused ? "focus" : "blur"); }
    void OnFrame() override {
        if (Input::BackKeyDown()) notes.push_back("back");
    }
    void Note(const std::string& text) {
        notes.push_back(text);
        // Sent while messages are being delivered, which shows that such a reply waits for the
        // next frame.
        if (text == "again") Java::Send("Probe", "Note", "echo");
    }

    std::vector<std::string> notes;
};

ENGINE_REGISTER(LoopProbe);

/// Saves on the way out, as the game does at quit and when its screens close.
class LastWords : public Component {
public:
    void OnQuit() override { Store::SetString("quit", "told"); }
    void OnDestroy() override {
        Store::SetString("destroyed", "told");
        Store::Flush();
    }
};

ENGINE_REGISTER(LastWords);

class ApplicationTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        probe = Node::Create("Probe")->Add<LoopProbe>();
    }

    Ref<LoopProbe> probe;
};

TEST_F(ApplicationTest, JavaCallsAreTypedAndSkippedWhileUnbound) {
    Java::Define("Sdk", "repeat",
                 [](const JavaCall& call) { return JavaValue(std::string(call.Int(0), call.Text(1)[0])); });
    const JavaClass sdk = JavaClass::Bind("Sdk");
    EXPECT_EQ(sdk.CallStatic<std::string>("repeat", 3, "a"), "aaa");
    // Each call breaks one thing: the result type, the type of the first argument, the number of
    // arguments, the method name and, at Bind, the class name.
    EXPECT_THROW(sdk.CallStatic<int>("repeat", 3, "a"), JavaError);
    EXPECT_THROW(sdk.CallStatic("repeat", "3", "a"), JavaError);
    EXPECT_THROW(sdk.CallStatic("repeat", 3), JavaError);
    EXPECT_THROW(sdk.CallStatic("other"), JavaError);
    EXPECT_THROW(JavaClass::Bind("Other"), JavaError);

    Platform::Facts().runtime = Runtime::IPhone;
    // The arguments that gave "aaa" above now give an empty text, without a throw.
    EXPECT_EQ(JavaClass::TryBind("Sdk").CallStatic<std::string>("repeat", 3, "a"), "");
}

TEST_F(ApplicationTest, JavaMessagesArriveInOrderInALaterFrame) {
    Java::Send("Probe", "Note", "again");
    Java::Send("Nobody", "Note", "lost");
    Java::Send("Probe", "Unknown", "lost");
    Java::Send("Probe", "Note", "last");
    EXPECT_THAT(probe->notes, ElementsAre());
    Step();
    EXPECT_THAT(probe->notes, ElementsAre("again", "last"));
    Step();
    EXPECT_THAT(probe->notes, ElementsAre("again", "last", "echo"));
    EXPECT_EQ(CountLogged("nobody takes the Java message"), 2);
}

TEST_F(ApplicationTest, OnlyRealChangesOfFocusAreReported) {
    // The engine starts focused, so the first true and the second false change nothing: four
    // calls, two notes.
    for (const bool focused : {true, false, false, true}) SetFocus(focused);
    EXPECT_THAT(probe->notes, ElementsAre("blur", "focus"));
}

TEST_F(ApplicationTest, TheLatestLivingCaptureTakesTheBackKey) {
    const Ref<Node> lower = Node::Create("lower");
    const Ref<Node> upper = Node::Create("upper");
    for (const Ref<Node>& view : {lower, upper}) {
        // Destroying the view ends its capture, so the next press goes to the older one. With both
        // gone, the third press reaches the probe's OnFrame as "back".
        Input::CaptureBackKey(view, [this, view] {
            probe->Note(view->Name());
            view->Destroy();
        });
    }
    Drive("back\nback\nback");
    EXPECT_THAT(probe->notes, ElementsAre("upper", "lower", "back"));
}

TEST_F(ApplicationTest, ARestartForgetsAllStateButTheWallClock) {
    const DateTime start = Clock::Now();
    Wait(2);
    Java::Send("Probe", "Note", "stale");
    Restart(60);
    EXPECT_FALSE(probe);
    // 2 s waited plus the 60 s given to Restart.
    EXPECT_EQ(Clock::Now(), start.AddSeconds(62));
    EXPECT_EQ(Time::Real(), 0);
    Step();
    // Delivered late, the stale message would find no probe and be logged; a count of zero shows
    // that it was dropped.
    EXPECT_EQ(CountLogged("Java message"), 0);
}

TEST_F(ApplicationTest, ACrashLeavesTheSaveAsTheLastFlushLeftIt) {
    for (const bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "crash" : "restart");
        // Without this, keys kept by the restart round would still be there in the crash round.
        Store::DeleteAll();
        Node::Create("Saver")->Add<LastWords>();
        Store::SetString("flushed", "yes");
        Store::Flush();
        Store::SetString("pending", "yes");
        crash ? Crash(5) : Restart(5);
        EXPECT_EQ(Store::GetString("flushed"), "yes");
        for (const char* key : {"pending", "quit", "destroyed"}) EXPECT_EQ(Store::HasKey(key), !crash) << key;
    }
}

}  // namespace
