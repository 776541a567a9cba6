/*
 * Tests sound at three depths: sources timed by frames, clip lengths read from WAV headers, and
 * real output from the mixer. Broken and odd files are put in place through SetContentText. The
 * output tests point OpenAL at a wave file in a temporary folder, which must happen before a
 * device is opened, and then read that file or count the mixer's buffers.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/audio/mixer.h"
#include "engine/content/files.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using AudioTest = SceneTest;

// OpenAL can write what it would play to a file, which stands in for a sound device.
void UseWaveDevice(const TempFolder& folder) {
    folder.Write("settings",
                 "[general]\ndrivers = wave\nsample-type = float32\n[wave]\nfile = " + folder.File("out.wav"));
    setenv("ALSOFT_CONF", folder.File("settings").c_str(), true);
    // A driver named in the environment would take precedence over the one in the settings file.
    unsetenv("ALSOFT_DRIVERS");
}

TEST_F(AudioTest, PlaybackFollowsFramesWithPitchDelayAndLoop) {
    AudioSource& source =
        *Spawn(R"({"components": {"AudioSource": {"sound": "win", "pitch": 2}}})").GetComponent<AudioSource>();
    // Pitch 2 halves the clip but not the delay: a clip of 3 seconds would end at 0.5 + 1.5 = 2.
    const float seconds = 0.5f + source.Clip()->seconds / 2;
    // With game time stopped, the sound must still advance with the frames.
    Time::SetScale(0);
    source.Play(0.5f);
    // The two checks stand 0.05 seconds either side of the expected end.
    StepSeconds(seconds - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    StepSeconds(seconds * 5);
    EXPECT_TRUE(source.IsPlaying());
    // A looping source has no end of its own, so hiding its object has to stop it.
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, FindsVariantsAndReportsMissingOrBrokenSounds) {
    EXPECT_EQ(Sound::Load("sword_hit").Variants().size(), 3u);
    // A PCM WAV file needs 44 bytes before its first sample, so 30 cut it off inside the header.
    SetContentText("sounds/cut.wav", ReadContentFile("sounds/win.wav")->substr(0, 30));
    EXPECT_FALSE(Sound::Load("cut"));
    Spawn(R"({"components": {"AudioSource": {"sound": "nothing"}}})");
    // A superset, because other errors may be logged beside these two.
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("cut.wav"), testing::HasSubstr("nothing")}));
}

// A WAV file of 16-bit mono samples at 8 kHz, with a chunk of `padding` bytes before them.
std::string Wave(size_t padding, uint32_t declaredFrames, size_t frames) {
    // Writes the lowest byte first, as WAV requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
    const auto number = [](uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += char(value >> (8 * i));
        return text;
    };
    // In order: PCM, one channel, 8000 samples a second, 16,000 bytes a second, 2 bytes a frame,
    // 16 bits a sample.
    const std::string format =
        number(1, 2) + number(1, 2) + number(8000, 4) + number(16000, 4) + number(2, 2) + number(16, 2);
    // The data chunk states `declaredFrames` but holds `frames`, so a test can make the header
    // promise more than the file has.
    const std::string chunks = "fmt " + number(16, 4) + format + "LIST" + number(uint32_t(padding), 4) +
                               std::string(padding, 'x') + "data" + number(declaredFrames * 2, 4) +
                               std::string(frames * 2, '\1');
    // The RIFF size counts the "WAVE" tag as well, hence the 4.
    return "RIFF" + number(uint32_t(chunks.size() + 4), 4) + "WAVE" + chunks;
}

TEST_F(AudioTest, TellsALengthFromTheHeaderAndTheFileTogether) {
    SetContentText("sounds/plain.wav", Wave(10, 800, 800));
    SetContentText("sounds/late.wav", Wave(20'000, 800, 800));
    // The header promises 8000 frames, a full second, but 400 are there: 400 / 8000 = 0.05
    // seconds.
    SetContentText("sounds/short.wav", Wave(10, 8000, 400));
    EXPECT_FLOAT_EQ(Sound::Load("plain").Variants()[0].seconds, 0.1f);
    EXPECT_FLOAT_EQ(Sound::Load("late").Variants()[0].seconds, 0.1f) << "samples far into the file";
    EXPECT_FLOAT_EQ(Sound::Load("short").Variants()[0].seconds, 0.05f) << "a file that ends early";
    EXPECT_NEAR(Sound::Load("music_meadow").Variants()[0].seconds, 53.3f, 0.1f);
}

TEST_F(AudioTest, ReachesTheDeviceUnlessTheListenerIsMuted) {
    const TempFolder folder;
    UseWaveDevice(folder);
    const auto isHeardAt = [&](float volume) {
        constexpr size_t kHeaderBytes = 200, kBytesToHear = 100'000;
        Audio::SetListenerVolume(volume);
        Audio::OpenDevice();
        Audio::PlayOnce(Sound::Load("win"));
        Step();
        // Waits until 100,000 more bytes are written, so that the sound has had time to come
        // through. The loop gives up after 1000 naps of 20 ms, about 20 seconds.
        const size_t end = folder.Read("out.wav").size() + kBytesToHear;
        for (int tries = 0; tries < 1000 && folder.Read("out.wav").size() < end; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Audio::CloseDevice();
        // Silence in float32 is all zero bytes, so one other byte past the header means that
        // something was heard. The first 200 bytes are skipped because the header itself is not
        // zero.
        return folder.Read("out.wav").find_first_not_of('\0', kHeaderBytes) != std::string::npos;
    };
    EXPECT_TRUE(isHeardAt(1));
    EXPECT_FALSE(isHeardAt(0));
}

TEST_F(AudioTest, ALongClipGivesItsSamplesBackOnceNoChannelPlaysIt) {
    const TempFolder folder;
    UseWaveDevice(folder);
    const std::unique_ptr<Mixer> mixer = Mixer::Open();
    ASSERT_TRUE(mixer);
    const AudioClip& music = Sound::Load("music_meadow").Variants()[0];
    const AudioClip& click = Sound::Load("button").Variants()[0];
    // Both channels play the same clip and share its buffer, so with the click there are two
    // buffers, not three.
    const auto first = mixer->Start(music, 1, 1, true), second = mixer->Start(music, 1, 1, true);
    const auto tap = mixer->Start(click, 1, 1, false);
    ASSERT_TRUE(first && second && tap);
    EXPECT_EQ(mixer->BufferCount(), 2u);

    mixer->Stop(*first);
    mixer->Release(*first);
    EXPECT_EQ(mixer->BufferCount(), 2u) << "another channel plays it still";
    mixer->Stop(*second);
    mixer->Release(*second);
    // The click does not loop, and is released without a Stop.
    mixer->Release(*tap);
    EXPECT_EQ(mixer->BufferCount(), 1u) << "a short clip is kept";
    EXPECT_TRUE(mixer->Start(music, 1, 1, true)) << "and a long one is read again when it is wanted";
    EXPECT_EQ(mixer->BufferCount(), 2u);
}

}  // namespace
}  // namespace engine
