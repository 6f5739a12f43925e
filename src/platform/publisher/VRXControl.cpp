/*
 * Provides the user, log, analytics and push parts of the publisher layer, each as a pair of
 * classes for the editor and for devices. `Implementation` picks one of the pair, and since the
 * objects live in engine slots, callers share them. On devices the user part starts the account
 * SDK and the log part binds the analytics class; the remaining start-ups are empty.
 */
#include "platform/publisher/VRXControl.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "platform/JavaClasses.h"
#include "platform/bridge/SdkCalls.h"

using engine::JavaClass;

namespace {

constexpr int kPublisherAppId = 100100;

// Fixed answers, among them one unread mail, that need no Java class.
class User_Editor : public IUser {
public:
    void doInit(engine::Ref<SDKCallbackInf>) override {}
    int getNeverReadMailNum() override { return 1; }
    std::string getCountry() override { return "CN"; }
};

class User_CN : public IUser {
public:
    void doInit(engine::Ref<SDKCallbackInf>) override {
        // The steps share one lambda, so an exception while reading the channel id also skips the
        // account calls below it.
        TrySdkCall([] {
            const JavaClass publisher = JavaClass::Bind(JavaClasses::kPublisherAccount);
            engine::Log::Info("cid=" + publisher.CallStatic<std::string>("getChannelId"));
            const JavaClass account = JavaClass::Bind(JavaClasses::kAccount);
            account.CallStatic("initAPIT", engine::Java::CurrentActivity(), kPublisherAppId, "");
            account.CallStatic("doInit", 1, "");
        });
    }
    int getNeverReadMailNum() override {
        // The gap is logged as an error, and the 0 that follows reads to the caller as no unread
        // mail.
        printNotImpl("getNeverReadMailNum");
        return 0;
    }
    std::string getCountry() override { return "CN"; }
};

class Log_CN : public ILog {
public:
    void Init() override { java = JavaClass::TryBind(JavaClasses::kAnalytics); }

private:
    JavaClass java;
};

// The other parts need no start-up on their platform.

struct Log_Editor : ILog {
    void Init() override {}
};

struct Analy_Editor : IAnaly {
    void Init() override {}
};

struct Analy_Not : IAnaly {
    void Init() override {}
};

struct Push_Editor : IPush {
    void initModule() override {}
};

struct Push_CN : IPush {
    void initModule() override {}
};

// The editor check runs on each call, and only the slot of the chosen class is touched. Both
// classes must derive from `Interface`, as the slot's object is returned by reference to it.
template <class Interface, class InEditor, class OnDevices>
Interface& Implementation() {
    if (engine::Platform::IsEditor()) return engine::Slot<InEditor>();
    return engine::Slot<OnDevices>();
}

}  // namespace

void IUser::printNotImpl(const std::string& method) {
    // Indexed by the value of `UPlatType`, so the names must keep the order of that enum. `mPlat`
    // is CN, value 2, which picks "CN".
    constexpr const char* kPlatNames[] = {"QJ", "IOS", "CN"};
    engine::Log::Error(
        engine::Format("{0}方法在平台({1})没有实现", method, kPlatNames[static_cast<int>(VRXControl::mPlat)]));
}

IUser& VRXControl::GetUser() {
    return Implementation<IUser, User_Editor, User_CN>();
}

ILog& VRXControl::GetLog() {
    return Implementation<ILog, Log_Editor, Log_CN>();
}

IAnaly& VRXControl::GetAnaly() {
    return Implementation<IAnaly, Analy_Editor, Analy_Not>();
}

IPush& VRXControl::GetPush() {
    return Implementation<IPush, Push_Editor, Push_CN>();
}
