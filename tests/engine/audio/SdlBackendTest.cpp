/*
 * Tests the software mixer by rendering into buffers, then the SDL backend that feeds it to an
 * audio device. Voices are submitted as a full list, and the mixer tracks them by id, so one that
 * is absent from the next list is dropped. Output is interleaved stereo, two floats per frame. The
 * backend tests choose SDL's driver by hint before opening the device, one ending on the dummy
 * driver and one recording to a file that is read back and compared.
 */
#include "AudioTestSupport.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

using namespace engine;

namespace {

// Samples are interleaved by channel, so the four values of a stereo clip make two frames.
std::shared_ptr<const AudioSampleData> Samples(int frequency, int channels, std::vector<float> samples) {
    auto data = std::make_shared<AudioSampleData>();
    data->frequency = frequency;
    data->channels = channels;
    data->samples = std::move(samples);
    return data;
}

AudioVoice Voice(std::uint64_t id, std::shared_ptr<const AudioSampleData> samples, float gain, float pan = 0.0f) {
    AudioVoice voice;
    voice.id = id;
    voice.samples = std::move(samples);
    voice.gain = gain;
    voice.pan = pan;
    return voice;
}

// Override priority makes the hint win over a driver chosen in the environment. SDL reads it when
// audio is opened, so it has to be set before a backend is created, and it stays in force for
// later tests in the same process.
void UseDriver(const char* driver) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE); }

TEST(SoftwareMixerTest, MixesPansAndEndsVoices) {
    SoftwareMixer mixer(1000);
    const auto flat = Samples(1000, 1, std::vector<float>(4, 0.5f));
    const auto stereo = Samples(1000, 2, {0.2f, -0.4f, 0.2f, -0.4f});
    AudioVoice centre = Voice(1, flat, 0.5f);
    AudioVoice right = Voice(2, flat, 1.0f, 1.0f);
    AudioVoice both = Voice(3, stereo, 1.0f);
    const AudioVoice voices[] = {right, centre, both};
    mixer.Submit(voices);
    EXPECT_EQ(mixer.voiceCount(), 3u);

    // The buffer starts at 9, a value the mix cannot produce here, so Render must overwrite all of
    // it, including the silent frames after the voices end.
    std::vector<float> out(2 * 6, 9.0f);
    mixer.Render(out);
    // Frames 0-1: centre 0.25 + right (0, 0.5) + stereo (0.2, -0.4); the stereo clip ends after
    // 2 frames, the mono ones after 4; then silence.
    const std::vector<float> expected{0.45f, 0.35f, 0.45f, 0.35f, 0.25f, 0.75f, 0.25f, 0.75f, 0, 0, 0, 0};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;

    centre.seekCount = 1; // the source jumped back to the start
    centre.loop = true;
    const AudioVoice again[] = {centre};
    // This list holds the centre voice alone, so the other two go. It had already ended, and the
    // changed seekCount is what makes the mixer start it again from the top. Looping then fills
    // six frames from a four-frame clip.
    mixer.Submit(again);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.Render(out);
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], 0.25f, 1e-6f) << "looped " << i;
}

TEST(SoftwareMixerTest, ResamplesByPitchAndRate) {
    SoftwareMixer mixer(1000);
    AudioVoice ramp = Voice(1, Samples(500, 1, {0.0f, 0.2f, 0.4f, 0.6f}), 1.0f);
    const AudioVoice voices[] = {ramp};
    mixer.Submit(voices);
    std::vector<float> out(2 * 4);
    mixer.Render(out);
    // A 500 Hz clip in a 1000 Hz mix advances half a source frame per output frame, so every
    // second value is interpolated between its neighbours, such as 0.1 between 0 and 0.2.
    const float halfSteps[] = {0.0f, 0.1f, 0.2f, 0.3f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[2 * i], halfSteps[i], 1e-6f) << i;

    // A new id makes this a new voice, which starts at the beginning instead of going on from the
    // first one's position.
    ramp.id = 2;
    ramp.pitch = 4.0f; // two source frames per output frame
    const AudioVoice faster[] = {ramp};
    mixer.Submit(faster);
    mixer.Render(out);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[2], 0.4f, 1e-6f);
    // At two source frames per output frame, the reads fall on frames 0 and 2. The next would be
    // frame 4, past the end of the four-frame clip.
    EXPECT_NEAR(out[4], 0.0f, 1e-6f) << "ended";
}

TEST(SdlAudioBackendTest, FallsBackToDummyAndMixesAPlayingWorld) {
    UseDriver("no-such-driver");
    Debug::SetStderrEnabled(false);
    {
        World world;
        auto sdl = std::make_unique<SdlAudioBackend>();
        ASSERT_TRUE(sdl->isOpen());
        EXPECT_EQ(sdl->driverName(), "dummy");
        // The audio system takes ownership in the next statement, so this plain pointer is kept
        // for the checks and is good only while the world lives.
        const SdlAudioBackend* backend = sdl.get();
        AudioSystem::Current()->SetBackend(std::move(sdl));

        auto clip = AudioClip::Create("hum", 1, 22050, std::vector<float>(22050, 0.3f));
        auto* source = GameObject::Create("tank")->AddComponent<AudioSource>();
        source->clip = clip.get();
        source->loop = true;
        source->Play();
        source->PlayOneShot(clip.get());
        // Half a second has passed of a one-second clip, so the one-shot is still sounding beside
        // the looping voice.
        world.RunFrames(30);
        EXPECT_EQ(backend->mixer().voiceCount(), 2u);
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let the device thread run
        world.RunFrames(30);
        source->Stop();
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(backend->mixer().voiceCount(), 0u);
    }
    Debug::SetStderrEnabled(true);
}

TEST(SdlAudioBackendTest, DiskDriverRecordsTheMix) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tankwar-mix-" + std::to_string(::getpid()) + ".raw");
    UseDriver("disk");
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Debug::SetStderrEnabled(false);
    {
        SdlAudioSettings settings;
        settings.frequency = 8000;
        settings.bufferFrames = 256;
        SdlAudioBackend backend(settings);
        ASSERT_TRUE(backend.isOpen());
        EXPECT_EQ(backend.driverName(), "disk");
        // Two alternating samples at gain 0.5 become 0.4 and -0.4. Neither is zero, which is what
        // allows the start of the tone to be found in the recording.
        AudioVoice tone = Voice(1, Samples(8000, 1, {0.8f, -0.8f}), 0.5f);
        tone.loop = true;
        const AudioVoice voices[] = {tone};
        backend.Submit(voices);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::error_code ec;
        // 16384 bytes are 4096 floats, or 2048 stereo frames, which is eight buffers of 256. The
        // deadline ends the wait if the device stops writing.
        while (std::filesystem::file_size(file, ec) < 16384 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    Debug::SetStderrEnabled(true);
    ::unsetenv("SDL_DISKAUDIOFILE");
    UseDriver("dummy");

    std::ifstream in(file, std::ios::binary);
    std::vector<float> recorded(16384 / sizeof(float));
    in.read(reinterpret_cast<char*>(recorded.data()), static_cast<std::streamsize>(recorded.size() * sizeof(float)));
    // A short read leaves unused zeros at the end of the vector, so it is cut to what was really
    // read before the samples are counted.
    recorded.resize(static_cast<std::size_t>(in.gcount()) / sizeof(float));
    // The file is removed ahead of the checks, so a failed assertion does not leave it behind.
    std::filesystem::remove(file);
    // The device starts before the first submit, so the file may begin with a buffer of silence.
    const auto first = std::find_if(recorded.begin(), recorded.end(), [](float s) { return s != 0.0f; });
    ASSERT_GE(recorded.end() - first, 2 * 1024) << "the device wrote too little";
    for (std::size_t i = 0; i < 2 * 1024; ++i) {
        // Samples come in left and right pairs, so i / 2 is the frame: samples 0 and 1 expect 0.4,
        // samples 2 and 3 expect -0.4, and so on.
        const float expected = (i / 2) % 2 == 0 ? 0.4f : -0.4f;
        ASSERT_NEAR(first[static_cast<std::ptrdiff_t>(i)], expected, 1e-6f) << "sample " << i;
    }
}

} // namespace
