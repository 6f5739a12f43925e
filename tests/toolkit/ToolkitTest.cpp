/*
 * Runs the toolkit's singletons, log, camera fade and on-screen overlay inside a started engine
 * and checks what a caller or player would notice. The first tests use the plain engine fixture
 * under another name, while the overlay tests derive a fixture that builds the overlay and taps it
 * at fixed points. Results are read back from engine state, such as captured log lines, the
 * cover's alpha and the time scale.
 */
#include "engine/scene/Type.h"
#include "support/EngineTest.h"
#include "toolkit/KelvoCameraFade.h"
#include "toolkit/KelvoFPS.h"
#include "toolkit/KelvoInstanceEasy.h"
#include "toolkit/KelvoLog.h"

class ProbeMono : public KelvoInstanceMono<ProbeMono> {
public:
    void OnInstance() override { ++hooks; }
    int hooks = 0;
};
// The registration lets a JSON scene build this component by its name, as the singleton test does
// for its second instance.
ENGINE_REGISTER(ProbeMono);

namespace {

using ToolkitTest = EngineTest;

struct ProbeEasy : KelvoInstanceEasy<ProbeEasy> {
    // The hook goes through Instance() instead of `this`, so it also checks that the instance can
    // be reached while its own hook runs.
    void OnInstance() override { ++Instance().hooks; }
    int hooks = 0;
};

TEST_F(ToolkitTest, SingletonsRunTheirHookOnceAndComeBackWhenGone) {
    // One hook run plus 10 gives 11; a hook that ran again on the second access would give 12.
    ProbeEasy::Instance().hooks += 10;
    EXPECT_EQ(ProbeEasy::Instance().hooks, 11);

    EXPECT_FALSE(ProbeMono::HasInstance());
    const auto first = ProbeMono::Instance();
    const auto second = Build(R"({"ProbeMono": {}})")->Get<ProbeMono>();
    EXPECT_EQ(first->node->Name(), "ProbeMono");
    // The first instance was made on demand and has had its hook. The second was built while the
    // first lived, so its hook has to wait until Instance() picks it up below.
    EXPECT_EQ(std::pair(first->hooks, second->hooks), std::pair(1, 0));
    first->node->DestroyNow();
    EXPECT_EQ(ProbeMono::Instance(), second);
    EXPECT_EQ(second->hooks, 1);

    Restart();
    EXPECT_EQ(ProbeEasy::Instance().hooks, 1);
}

TEST_F(ToolkitTest, LogLineForms) {
    // 12:05:09 plus 0.125 s is stamped as 05:09.1250: minutes, seconds and four decimals, without
    // the hour.
    Host().SetTime(engine::DateTime::From(2026, 1, 1, 12, 5, 9)->AddSeconds(0.125));
    const std::string stamp = "[时间: 05:09.1250]";
    const auto line = [this](const auto&... values) {
        KelvoLog::Log(values...);
        return LogLines().back().text;
    };
    EXPECT_EQ(line("新手引导", 3), "(新手引导), (3)" + stamp);
    EXPECT_EQ(line("a:{0}, b:{1}", 7, 2.5f), "a:7, b:2.5" + stamp);
    // Full-width braces count as a placeholder too.
    EXPECT_EQ(line("第｛0｝关", 12), "第12关" + stamp);
    // A single value is written as it stands, even if it looks like a format.
    EXPECT_EQ(line("a{0}"), "a{0}" + stamp);
    EXPECT_EQ(line(std::vector<std::optional<std::vector<int>>>{{{2, 3}}, {}}, nullptr),
              "([[2,3],Null]), (Null)" + stamp);
    // With ten values after it, the first one no longer serves as a format, and the line falls
    // back to the list in parentheses.
    EXPECT_THAT(line("{0}", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), testing::StartsWith("({0}), (1), (2)"));

    const size_t written = LogLines().size();
    KelvoLog::Log();
    KelvoLog::Close();
    KelvoLog::Error("unheard");
    EXPECT_EQ(LogLines().size(), written);
    KelvoLog::Open();
    KelvoLog::Error("heard");
    EXPECT_EQ(LogLines().back().kind, engine::LogKind::Error);
}

TEST_F(ToolkitTest, FadeInOutCallsBackAtFullCoverAndThenSwitchesOff) {
    const auto fade = KelvoCameraFade::Instance();
    const auto cover = std::static_pointer_cast<KelvoCameraFadeAlpha>(fade->FadeAction());
    std::vector<float> alphas;
    const auto note = [&] { alphas.push_back(cover->alpha); };

    fade->FadeIn(0.2f, [&] { ADD_FAILURE() << "a replaced fade called back"; });
    fade->FadeInOut(1.0f, note, note);
    // One second up and a quarter of the second down leaves an alpha of 0.75.
    Wait(1.25f);
    EXPECT_NEAR(cover->alpha, 0.75f, 0.04f);
    Wait(1.0f);
    EXPECT_EQ(alphas, (std::vector{1.0f, 0.0f}));
    EXPECT_FALSE(fade->Enabled());

    fade->FadeIn(nullptr);
    Wait(2.0f);
    EXPECT_TRUE(fade->Enabled()) << "the cover stays after a fade-in";
    // A fade-out of zero seconds switches the fade off without calling back, so the list keeps its
    // two entries.
    fade->FadeOut(0.0f, note);
    Step(2);
    EXPECT_FALSE(fade->Enabled());
    EXPECT_EQ(alphas.size(), 2u);
}

class OverlayTest : public EngineTest {
protected:
    // Points on the overlay, from the bottom left.
    static constexpr engine::Vec2 kCorner{100, 670}, kLogTab{600, 670}, kHalfSpeed{100, 530}, kInfo{340, 590},
        kPrevious{540, 590}, kNext{800, 590};

    void SetUp() override {
        Start();
        overlay = Build(R"({"KelvoFPS": {}})")->Get<KelvoFPS>();
    }
    void TapCorner(int times) {
        while (times-- > 0) Click(kCorner);
    }
    std::string FirstLine() const { return overlay->ShownLogs().at(0).condition; }

    engine::Ref<KelvoFPS> overlay;
};

TEST_F(OverlayTest, ThreeQuickTapsUnlockTheMenu) {
    // No run reaches three taps here: the pause of 0.6 s breaks the first, and the tap elsewhere
    // breaks the second. The single tap after the check completes the third.
    TapCorner(2);
    Wait(0.6f);
    TapCorner(2);
    Click({900, 100});
    TapCorner(2);
    EXPECT_FALSE(overlay->IsToolShown());
    TapCorner(1);
    ASSERT_TRUE(overlay->IsToolShown());

    Click(kHalfSpeed);
    Wait(3.0f);
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    // Sixty frames over half a second of scaled time make 120.
    EXPECT_NEAR(overlay->Fps(), 120.0f, 2.0f);
    TapCorner(1);
    EXPECT_FALSE(overlay->IsToolShown());
}

TEST_F(OverlayTest, LogViewerDropsOldLinesOnlyWhileUnseenAndTurnsPages) {
    const auto write = [](int from, int to) {
        for (int i = from; i < to; ++i) engine::Log::Info(std::to_string(i));
    };
    write(0, 202);
    TapCorner(3);
    Click(kLogTab);
    // The view starts at the last seven lines, 195 to 201, and a page back starts seven lines
    // earlier, at 188.
    EXPECT_EQ(FirstLine(), "195");
    Click(kPrevious);
    EXPECT_EQ(FirstLine(), "188");
    write(202, 500);
    EXPECT_EQ(FirstLine(), "188");

    Click(kInfo);
    Click(kNext);
    // In this view a single line is shown, and the next button moves by one line instead of a
    // page.
    EXPECT_EQ(FirstLine(), "189");
    EXPECT_EQ(overlay->ShownLogs().size(), 1u);
    Click(kInfo);
    for (int i = 0; i < 20; ++i) Click(kPrevious);
    EXPECT_EQ(FirstLine(), "100");
}

}  // namespace
