#pragma once

#include "engine/host/Java.h"
#include "platform/JavaClasses.h"
#include "support/EngineTest.h"

/// The platform services without the game's screens, over the small tables and a scripted Java side: it takes every
/// call and writes it down, but sends no message unless the test does. The SDKs start with `StartSdks`, so a test can
/// first redefine Java methods or change the platform's facts.
class SdkTest : public ContentTest {
protected:
    using Texts = std::vector<std::string>;

    SdkTest();

    void SetUp() override { Relaunch(); }

    /// Starts anew on the same save, up to the point before `StartSdks`.
    void Relaunch(double secondsLater = 0.0);
    void RelaunchOn(engine::Runtime runtime);
    /// `settings` are the anchor's fields, as in a template. The calls of the start-up stay on record.
    void StartSdks(const std::string& settings = R"({"appId": 7})");

    /// Sends a message from the Java side, and runs the frame that delivers it.
    void Send(const std::string& receiver, const std::string& method, const std::string& text);
    /// Makes a Java method throw.
    static void Break(const char* className, const char* method);

    /// Takes the calls whose method starts with `prefix` off the record.
    std::vector<engine::JavaCall> TakeRawCalls(std::string_view prefix = {});
    /// The same, written as "method(argument, argument)".
    Texts TakeCalls(std::string_view prefix = {});

private:
    std::vector<engine::JavaCall> calls;
};
