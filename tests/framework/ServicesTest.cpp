/*
 * Checks the host that runs update callbacks, the timestamp texts, the toggle marker and the event
 * dispatcher. Callbacks and listeners leave one letter per call, so a short string shows who ran,
 * how often and in what order. ServicesTest collects the letters in an engine slot, while
 * DispatcherTest keeps them in a member that Dispatch clears before each event.
 */
#include <thread>
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/EditorMarkers.h"
#include "framework/Singleton.h"
#include "framework/TimestapUtil.h"
#include "framework/UGameEventDispatcher.h"
#include "support/EngineTest.h"

struct FirstService : Singleton<FirstService> {};

namespace {

using ServicesTest = EngineTest;

// Kept in a slot because Note is a plain function and has no object to write to.
struct Trace {
    std::string calls;
};

template <char Mark>
void Note() {
    engine::Slot<Trace>().calls += Mark;
}

TEST_F(ServicesTest, HostRunsCallbacksInOrderFromItsCreationOnAndAcrossScenes) {
    const auto frame = [this] {
        Step();
        return std::exchange(engine::Slot<Trace>().calls, "");
    };
    // The same callback may be added twice and then runs twice. Nothing runs until the first
    // singleton is used below, which creates the host.
    for (const OnManagerUpdate callback : {&Note<'a'>, &Note<'b'>, &Note<'a'>}) UTools::UpdateList() += callback;
    EXPECT_EQ(frame(), "");

    EXPECT_EQ(FirstService::Trans()->Path(), "UToolsManager/FirstService");
    EXPECT_EQ(frame(), "aba");

    // Removes one entry, the last that matches: "aba" becomes "ab" and not "ba".
    UTools::UpdateList() -= &Note<'a'>;
    WriteContent("Scenes/0.json", "{}");
    engine::Scenes::Load(0);
    // The frame of the scene change is not checked, but it has to be emptied from the trace.
    frame();
    EXPECT_EQ(frame(), "ab");
}

TEST_F(ServicesTest, TimeStampTexts) {
    constexpr int64_t kHour = 3600, kDay = 24 * kHour;
    Host().SetTime(*engine::DateTime::From(2026, 3, 7, 9, 5));
    const int64_t now = engine::Clock::UnixMilliseconds() / 1000;
    EXPECT_EQ(TimestapUtil::GetTime(engine::ToText(now)), "03月07日 09时05分");

    // Limits belong to the smaller unit, so 60 seconds and 24 hours are not yet a minute or a day.
    // Parts are cut off, as 36 hours give 1 day, and a time in the future reads as 1 second ago.
    const std::pair<int64_t, const char*> ages[] = {
        {-50, "1秒前"},       {60, "60秒前"},         {61, "1分钟前"},
        {kDay, "24小时前"},   {36 * kHour, "1天前"},  {8 * kDay, "1周前"},
        {15 * kDay, "2周前"}, {31 * kDay, "1个月前"}, {100 * kDay, "3个月前"}};
    for (const auto& [age, text] : ages) EXPECT_EQ(TimestapUtil().DateStringFromNow(engine::ToText(now - age)), text);

    // The last two are whole numbers but out of range, and must throw just as text does.
    for (const char* bad : {"soon", "1.5", "922337203685", "99999999999999"}) {
        EXPECT_THROW(TimestapUtil::GetTime(bad), std::invalid_argument) << bad;
    }
}

TEST_F(ServicesTest, AToggleMarkerNamesTheKindOfItsTest) {
    const UToggleField several("a,b,c", std::vector{true, false, true});
    EXPECT_EQ(several.flagofShow, "bools");
    EXPECT_THAT(several.names, testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(UToggleField("a", true).flagofShow, "bool");
    EXPECT_EQ(UToggleField("a", 1, false).flagofShow, "enum_False");
    EXPECT_EQ(UToggleField("a", std::vector{1, 2}, true).flagofShow, "enums_True");
}

class DispatcherTest : public EngineTest {
protected:
    static constexpr const char* kTag = UGameDataChanedEvent::EVENT_TAG;

    OnEvent Listener(
        char mark, engine::Action then = [] {}) {
        return OnEvent([=, this](const void*, const UGameEvent&) {
            calls += mark;
            then();
        });
    }
    std::string Dispatch() {
        calls.clear();
        const UGameDataChanedEvent event(7);
        UGameEventDispatcher::dispatcherEvent(this, &event);
        return calls;
    }

    std::string calls;
};

TEST_F(DispatcherTest, ChangesDuringADispatchWaitForItsEnd) {
    // Named, so that the same listener can be passed to both add and remove.
    const OnEvent b = Listener('b'), c = Listener('c'), d = Listener('d');
    const OnEvent a = Listener('a', [&] {
        UGameEventDispatcher::removeListener(kTag, b);
        UGameEventDispatcher::addListener(kTag, c);
        UGameEventDispatcher::removeListener(kTag, d);
        UGameEventDispatcher::addListener(kTag, d);
    });
    // The second `a` is ignored, so the first dispatch gives "ab". The changes made by `a` take
    // effect after it: b goes and c comes. d is removed and then added, yet stays out, so a queued
    // removal wins over a queued addition.
    for (const OnEvent& listener : {a, b, a}) UGameEventDispatcher::addListener(kTag, listener);
    UGameEventDispatcher::addListener("other", Listener('x'));
    EXPECT_EQ(Dispatch(), "ab");
    EXPECT_EQ(Dispatch(), "ac");
}

TEST_F(DispatcherTest, AFailingListenerLeavesChangesQueuedUntilADispatchCompletes) {
    bool fail = true;
    UGameEventDispatcher::addListener(kTag, Listener('a', [&] {
                                          if (std::exchange(fail, false)) throw std::runtime_error("listener failed");
                                      }));
    EXPECT_THROW(Dispatch(), std::runtime_error);
    // The failed dispatch still counts as running, so this listener is queued. The next dispatch
    // completes without it and then lets it in.
    UGameEventDispatcher::addListener(kTag, Listener('b'));
    EXPECT_EQ(Dispatch(), "a");
    EXPECT_EQ(Dispatch(), "ab");
}

TEST_F(DispatcherTest, ThreadsTakeTurnsFromTheFirstUseOn) {
    {
        // Joined at the end of this block, so all 4 * 50 = 200 additions are done before the
        // dispatch. Each call to Listener makes a new one, so none is dropped as a duplicate.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([this] {
                for (int n = 0; n < 50; ++n) UGameEventDispatcher::addListener(kTag, Listener('t'));
            });
        }
    }
    EXPECT_EQ(Dispatch(), std::string(200, 't'));
}

}  // namespace
