#include "engine/audio/audio.h"

#include <thread>

#include "engine/content/files.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using AudioTest = SceneTest;

TEST_F(AudioTest, PlaybackFollowsFramesWithPitchDelayAndLoop) {
    AudioSource& source =
        *Spawn(R"({"components": {"AudioSource": {"sound": "win", "pitch": 2}}})").GetComponent<AudioSource>();
    const float seconds = 0.5f + source.Clip()->seconds / 2;
    Time::SetScale(0);
    source.Play(0.5f);
    StepSeconds(seconds - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    StepSeconds(seconds * 5);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, FindsVariantsAndReportsMissingOrBrokenSounds) {
    EXPECT_EQ(Sound::Load("sword_hit").Variants().size(), 3u);
    SetContentText("sounds/cut.wav", ReadContentFile("sounds/win.wav")->substr(0, 30));
    EXPECT_FALSE(Sound::Load("cut"));
    Spawn(R"({"components": {"AudioSource": {"sound": "nothing"}}})");
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("cut.wav"), testing::HasSubstr("nothing")}));
}

TEST_F(AudioTest, ReachesTheDeviceUnlessTheListenerIsMuted) {
    // OpenAL can write what it would play to a file.
    const TempFolder folder;
    folder.Write("settings",
                 "[general]\ndrivers = wave\nsample-type = float32\n[wave]\nfile = " + folder.File("out.wav"));
    setenv("ALSOFT_CONF", folder.File("settings").c_str(), true);
    unsetenv("ALSOFT_DRIVERS");
    const auto isHeardAt = [&](float volume) {
        constexpr size_t kHeaderBytes = 200, kBytesToHear = 100'000;
        Audio::SetListenerVolume(volume);
        Audio::OpenDevice();
        Audio::PlayOnce(Sound::Load("win"));
        Step();
        const size_t end = folder.Read("out.wav").size() + kBytesToHear;
        for (int tries = 0; tries < 1000 && folder.Read("out.wav").size() < end; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Audio::CloseDevice();
        return folder.Read("out.wav").find_first_not_of('\0', kHeaderBytes) != std::string::npos;
    };
    EXPECT_TRUE(isHeardAt(1));
    EXPECT_FALSE(isHeardAt(0));
}

}  // namespace
}  // namespace engine
