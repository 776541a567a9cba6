#include "engine/audio/audio.h"

#include "engine/content/files.h"
#include "support/scene_test.h"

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

}  // namespace
}  // namespace engine
