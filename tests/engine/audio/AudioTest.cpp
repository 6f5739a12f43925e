/*
 * Checks how long sources play, how loud they are heard and what happens to bad files. The clips
 * are silent WAV files written by the test itself, so their exact length is known. Most tests run
 * without a device, where stepped frames move playback on; the last one opens a real mixer device
 * on SDL's dummy driver and waits in real time.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A silent WAV file: 8-bit mono at 8000 samples a second.
std::string Wave(float seconds) {
    // Writes a number with its lowest byte first, as WAV requires; the multiplication binds
    // tighter than the shift.
    const auto bytes = [](uint32_t value, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>(value >> 8 * i);
        return text;
    };
    const auto samples = static_cast<uint32_t>(seconds * 8000);
    // The first size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples. Silence in unsigned 8-bit sound is the middle
    // value 0x80, not 0.
    return "RIFF" + bytes(36 + samples, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) + bytes(8000, 4) +
           bytes(8000, 4) + bytes(1, 2) + bytes(8, 2) + "data" + bytes(samples, 4) + std::string(samples, '\x80');
}

class AudioTest : public EngineTest {
protected:
    // Writes the file before loading the clip, which is found by its name without the extension.
    Ref<AudioSource> SourceOf(const std::string& name, float seconds) {
        WriteContent(name + ".wav", Wave(seconds));
        const auto source = Node::Create(name)->Add<AudioSource>();
        source->clip = AudioClip::Load(name);
        return source;
    }
};

TEST_F(AudioTest, WithoutADeviceAClipSoundsForItsLengthLessOffsetAndPauses) {
    const auto source = SourceOf("ding", 2);
    // Starting at 0.5 leaves 1.5 s. One second plays, the pause uses up nothing, and of the last
    // half second 0.4 passes before the check and the rest after it.
    source->Play(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    source->Pause();
    Wait(10);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    Wait(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopSoundsUntilItsNodeIsHidden) {
    const auto source = SourceOf("tune", 2);
    source->loop = true;
    source->Play();
    Wait(5);
    EXPECT_TRUE(source->IsPlaying());
    // Five seconds into a clip of two is 1 s into the third round.
    EXPECT_NEAR(source->Position(), 1, 0.01);
    source->node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, APlacedSourceFallsOffLinearly) {
    const auto source = SourceOf("ding", 1);
    source->SetVolume(0.8f);
    source->minDistance = 1;
    source->maxDistance = 5;
    source->spatialBlend = 1;
    // Full volume up to the minimum distance, silence from the maximum on. At 2 the factor is (5 -
    // 2) / (5 - 1) = 0.75, and 0.8 * 0.75 = 0.6.
    for (const auto& [distance, volume] : {std::pair{0.5f, 0.8f}, {2.0f, 0.6f}, {9.0f, 0.0f}}) {
        source->node->SetPosition({distance, 0, 0});
        EXPECT_NEAR(source->HeardVolume(), volume, 1e-5) << distance;
    }
}

TEST_F(AudioTest, AMissingOrBrokenClipIsNull) {
    WriteContent("noise.wav", "RIFF but no more");
    EXPECT_FALSE(AudioClip::Load("noise"));
    EXPECT_FALSE(AudioClip::Load("absent"));
    EXPECT_EQ(CountLogged("noise.wav is not a WAV file"), 1);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre("missing sound \"absent\""));
}

TEST_F(AudioTest, OnADeviceEachVoiceEndsWithItsOwnClip) {
    // Must be set before the device is opened, because SDL reads the driver's name when it starts
    // its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = OpenMixerDevice();
    ASSERT_TRUE(device);
    Audio::SetDevice(device);
    const auto tail = SourceOf("long", 100);
    const auto looped = SourceOf("short", 0.02f);
    looped->loop = true;
    // The short loop wraps round many times while the long clip plays its last 0.2 s, so an end
    // reported for the wrong voice would show up.
    looped->Play(0.01f);
    tail->Play(99.8f);

    // No frame runs, so only the device can end the clip.
    for (int i = 0; i < 2000 && tail->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(tail->IsPlaying());
    // A new clip may take over the voice that tail has left; tail must not count as playing
    // because of it.
    SourceOf("later", 100)->Play();
    EXPECT_FALSE(tail->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
}

}  // namespace
