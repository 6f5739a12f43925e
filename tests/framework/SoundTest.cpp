/*
 * Plays one silent two-second clip under many names, so that elapsed time alone tells which sounds
 * should still be running. The fixture writes the clip and both tables, starts the game and loads
 * a scene; after that the sound manager holds all the state. The tests drive it with plays, fades,
 * pauses and volumes, move time on with Wait, then read back the names that hold channels, a
 * source's volume or the logged lines. The last tests reach the same manager through the music
 * layer and a button.
 */
#include "engine/audio/AudioSource.h"
#include "framework/sound/USoundManager.h"
#include "support/EngineTest.h"
#include "uikit/SoundManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two seconds of silence as a WAV file: mono, 8 bits, 8000 samples a second.
std::string SilentWave() {
    // One byte a sample, so the 16000 samples are also the size of the data in bytes.
    constexpr uint32_t kRate = 8000, kSamples = 2 * kRate;
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // 0x10001 packs two 16-bit fields, format 1 (PCM) and one channel; 0x80001 packs one byte a
    // frame and 8 bits a sample. The rate stands twice because the byte rate equals it here.
    // Silence in unsigned 8-bit samples is 0x80, since 0 would be the lowest level.
    return "RIFF" + word(36 + kSamples) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate) +
           word(0x80001) + "data" + word(kSamples) + std::string(kSamples, '\x80');
}

class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        WriteContent("Clips/clip.wav", SilentWave());
        WriteContent("CFG/UDataSoundGroup.json", R"([{"id": 1, "name": "FX", "count": 2, "path": "Clips/"},
                                                     {"id": 2, "name": "Music", "count": 2, "path": "Clips/"}])");
        // Row 10 names a group that does not exist, rows 14 and 15 share a name, and row 18 names
        // a clip that was not written. "mid" alone belongs to the scene "Game", which the
        // unloading test needs.
        WriteContent("CFG/UDataSoundProp.json", R"([
            {"id": 10, "name": "stray", "group": "Nowhere", "sndName": "clip"},
            {"id": 11, "name": "low", "group": "FX", "sndName": "clip", "priority": 0, "volume": 1},
            {"id": 12, "name": "mid", "group": "FX", "sndName": "clip", "priority": 1, "volume": 1, "scene": "Game"},
            {"id": 13, "name": "high", "group": "FX", "sndName": "clip", "priority": 2, "volume": 1},
            {"id": 14, "name": "hum", "group": "FX", "sndName": "clip", "loop": 1, "volume": 1},
            {"id": 15, "name": "hum", "group": "Music", "sndName": "clip"},
            {"id": 16, "name": "tune", "group": "Music", "sndName": "clip", "loop": 1, "volume": 0.5},
            {"id": 17, "name": "waltz", "group": "Music", "sndName": "clip", "loop": 1, "volume": 1},
            {"id": 18, "name": "lost", "group": "Music", "sndName": "absent", "volume": 1}])");
        Start();
        USoundManager::LoadScene("Menu");
    }

    // The name must have a source already, as it has once the sound was played or faded in.
    static float Volume(const std::string& name) { return USoundManager::GetAudioSource(name)->Volume(); }
};

TEST_F(SoundTest, BusyChannelsGoByPriorityAndLoopsAreNeverCutOff) {
    // A group has two channels. With "mid", "mid", "high" the newcomer of priority 2 takes the
    // first channel of priority 1, hence "high", "mid"; "low" with 0 is refused instead. Loops
    // give way to nothing, so "high" finds no room beside two of "hum".
    const struct {
        std::vector<std::string> played, held;
    } cases[] = {
        {{"mid", "mid", "high"}, {"high", "mid"}}, {{"mid", "mid", "low"}, {"mid", "mid"}},
        {{"mid", "low", "mid"}, {"mid", "mid"}},   {{"hum", "mid", "high"}, {"hum", "high"}},
        {{"hum", "hum", "high"}, {"hum", "hum"}},
    };
    for (const auto& test : cases) {
        USoundManager::StopGroup("FX");
        for (const std::string& name : test.played) USoundManager::Play(name);
        EXPECT_EQ(USoundManager::GetPropNames("FX"), test.held) << testing::PrintToString(test.played);
    }
}

TEST_F(SoundTest, ASoundThatIsWaitedForKeepsItsChannelAndCallsBackOnce) {
    int ended = 0;
    USoundManager::Play("hum");
    // "low" has the lowest priority, yet its callback keeps "high" from taking its channel, and
    // the other channel is held by a loop.
    USoundManager::Play("low", [&] { ++ended; });
    USoundManager::Play("high");
    EXPECT_FALSE(USoundManager::IsPlaying("high"));
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(USoundManager::GetPropNames("FX"), ElementsAre("hum"));
}

TEST_F(SoundTest, PauseHoldsSoundsAndRefusesNewOnes) {
    USoundManager::Play("mid");
    // Leaves 0.5 s of the clip. The five seconds of pause must not count: 0.3 s after the resume
    // it still plays, and 0.7 s after it has ended.
    Wait(1.5f);
    USoundManager::PauseAll("");
    USoundManager::Play("tune");
    Wait(5.0f);
    EXPECT_FALSE(USoundManager::IsPlaying("tune"));

    USoundManager::ResumeAll("");
    Wait(0.3f);
    EXPECT_TRUE(USoundManager::IsPlaying("mid"));
    Wait(0.4f);
    EXPECT_FALSE(USoundManager::IsPlaying("mid"));
}

TEST_F(SoundTest, AFadeInWaitsOutAPauseAndAPausedFadeGoesOnWhereItStopped) {
    USoundManager::PauseAll("");
    // A fade asked for during a pause is kept at volume 0, whereas Play is refused in the test
    // above.
    USoundManager::FadeIn("waltz", 1.0f);
    Wait(3.0f);
    EXPECT_FALSE(USoundManager::GetAudioSource("waltz")->IsPlaying());
    EXPECT_EQ(Volume("waltz"), 0.0f);

    USoundManager::ResumeAll("");
    Wait(0.5f);
    EXPECT_NEAR(Volume("waltz"), 0.5f, 0.02f);
    USoundManager::PauseAll("");
    Wait(3.0f);
    USoundManager::ResumeAll("");
    Wait(0.25f);
    // 0.5 s before the second pause and 0.25 s after it make 0.75 of the one-second fade.
    EXPECT_NEAR(Volume("waltz"), 0.75f, 0.02f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Volume("waltz"), 1.0f);
    EXPECT_TRUE(USoundManager::GetAudioSource("waltz")->IsPlaying());
}

TEST_F(SoundTest, FadesRunOnRealTimeUnderTheGroupVolume) {
    engine::Time::SetScale(0.0f);
    USoundManager::SetVolume("Music", 0.8f);
    USoundManager::FadeIn("tune", 1.0f);
    Wait(0.5f);
    // The row's volume 0.5 under the group's 0.8 gives 0.4 at full, so half the fade gives 0.2.
    EXPECT_NEAR(Volume("tune"), 0.2f, 0.02f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Volume("tune"), 0.4f);
    USoundManager::SetVolume("", 0.0f);
    EXPECT_EQ(Volume("tune"), 0.0f);

    int faded = 0;
    USoundManager::FadeOut("tune", 0.5f, [&] { ++faded; });
    // "waltz" was never started, so its callback does not run and the count stays at one.
    USoundManager::FadeOut("waltz", 0.5f, [&] { ++faded; });
    Wait(1.0f);
    EXPECT_EQ(faded, 1);
    EXPECT_FALSE(USoundManager::IsPlaying("tune"));
}

TEST_F(SoundTest, BadRowsAndMissingClipsAreLoggedAndHarmNothingElse) {
    EXPECT_EQ(CountLogged("声音文件配置存在多个： hum"), 1);
    EXPECT_EQ(CountLogged("Nowhere"), 1);

    USoundManager::FadeIn("lost", 1.0f);
    USoundManager::Play("unknown");
    Wait(2.0f);
    EXPECT_EQ(CountLogged("找不到声音: Clips/absent"), 1);
    EXPECT_THAT(USoundManager::GetPropNames(""), IsEmpty());
    EXPECT_THAT(TakeProblems(),
                testing::UnorderedElementsAre(testing::HasSubstr("Clips/absent"), testing::HasSubstr("unknown")));
}

TEST_F(SoundTest, UnloadingATagStopsOnlyItsSounds) {
    USoundManager::Play("mid");
    USoundManager::Play("hum");
    USoundManager::UnLoadScene("Game");
    EXPECT_THAT(USoundManager::GetPropNames("FX"), ElementsAre("hum"));
}

TEST_F(SoundTest, OneMusicAtATime) {
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlayBgSound("tune");
    sounds.PlayGuideSound("hum");
    sounds.PlayBgSound("waltz");
    EXPECT_THAT(USoundManager::GetPropNames(""), ElementsAre("hum", "waltz"));

    // The fade-out that a new name interrupts must not forget that name when its time is up.
    sounds.PlayBgSound("");
    // Half a second into the fade-out "tune" is asked for again, and the two seconds after that
    // outlast the interrupted fade. The second fade is let run: the music is still there after 0.5
    // s and gone after 1.1 s.
    Wait(0.5f);
    sounds.PlayBgSound("tune");
    Wait(2.0f);
    sounds.PlayBgSound("");
    Wait(0.5f);
    EXPECT_TRUE(USoundManager::IsPlaying("tune"));
    Wait(0.6f);
    EXPECT_THAT(USoundManager::GetPropNames("Music"), IsEmpty());
}

TEST_F(SoundTest, AButtonSoundsOnEachClickAndAMisplacedSoundIsReported) {
    Build(R"({"name": "Ok", "size": 100, "Button": {}, "ButtonSound": "mid"})");
    // The second tap takes a second channel instead of starting the first sound anew.
    Drive("tap Ok\ntap Ok");
    EXPECT_THAT(USoundManager::GetPropNames("FX"), ElementsAre("mid", "mid"));
    Build(R"({"ButtonSound": {}})");
    EXPECT_EQ(CountLogged("查找不到UButton,请挂载!"), 1);
}

}  // namespace
