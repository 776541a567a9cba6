/*
 * Plays through scenes and checks that exactly the right loop of music is on, or none at all. Each
 * check looks from two sides: at the sources in the scene and at the voices that the audio engine
 * is playing. Loops are told from other sounds by the start of their clip's name. Most tests set
 * up the save, launch a scene, drive it with a script and check at each stop, with short waits so
 * that one loop can give way to the next.
 */
#include "engine/audio/audio.h"
#include "engine/storage/saved_values.h"
#include "game/foundation/saves/data_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "support/game_test.h"

namespace game {
namespace {

class Music : public GameTest {
protected:
    // The loops of music that the scene plays, once for each source that plays one.
    static std::vector<std::string> Playing() {
        std::vector<std::string> loops;
        for (const Handle<AudioSource>& source : FindAllInScene<AudioSource>(true)) {
            // A source may have no clip, so that is checked before the name is read.
            const AudioClip* clip = source->Clip();
            if (source->IsPlaying() && clip && clip->name.starts_with("music_")) loops.push_back(clip->name);
        }
        return loops;
    }

    // Also what is heard at all: a voice that outlived its scene's source would be heard without being in it.
    static std::vector<std::string> Heard() {
        std::vector<std::string> loops;
        for (const AudioClip* clip : Audio::Playing()) {
            if (clip->name.starts_with("music_")) loops.push_back(clip->name);
        }
        return loops;
    }

    void ExpectPlaying(const std::string& loop, std::string_view where) {
        // Comparing whole lists catches a second copy of the same loop as well as a wrong or
        // missing one.
        EXPECT_EQ(Playing(), std::vector<std::string>{loop}) << where;
        EXPECT_EQ(Heard(), std::vector<std::string>{loop}) << where;
    }

    void ExpectSilence(std::string_view where) {
        EXPECT_TRUE(Playing().empty()) << where;
        EXPECT_TRUE(Heard().empty()) << where;
    }

    void SwitchSound(bool isOn) {
        // Goes through the settings window as a player would. The control to tap is named for the
        // present state, so switching on taps Off; call this only when the sound is in the
        // opposite state and the settings button is showing.
        Play(fmt::format("tap SettingsButton \n wait 0.5 \n tap Sound/{} \n wait 0.2 \n tap Window/Close \n wait 0.5",
                         isOn ? "Off" : "On"));
    }

    void PlayLevel(int level) {
        Play("skip tutorial");
        // The level has to be saved before the launch, since the scene starts from the save.
        SavedValues::SetInt("PlayerLevel", level);
        Launch("GameScene");
        // Once this button shows, SwitchSound can be used.
        Play("until shown SettingsButton within 3");
    }
};

TEST_F(Music, TheStartUpScreensAndTheMapHaveTheirOwn) {
    SavedValues::SetInt("KillEnemy", 1);
    Launch("Splash");
    Play("until scene AppInit within 2 \n wait 0.5");
    ExpectPlaying("music_title", "at the privacy prompt");
    Play("tap AgreeBtn \n until scene Agreement within 0.2 \n wait 0.5");
    ExpectPlaying("music_title", "at the agreement");
    // The wait is this short so that the check falls while the loading scene is still up. The
    // title loop must carry on through all the screens before the map.
    Play("tap AcceptBtn \n tap BeginBtn \n until scene LoadingScene within 0.1 \n wait 0.05");
    ExpectPlaying("music_title", "while loading");
    Play("until scene MetaScene within 3 \n wait 0.5");
    ExpectPlaying("music_map", "on the map");
}

TEST_F(Music, EachLandPlaysItsLoopInTownAndRooms) {
    // The first level of each land, by its place in the level list.
    for (const auto& [level, loop] : std::vector<std::pair<int, std::string>>{{0, "music_meadow"},
                                                                              {3, "music_swamp"},
                                                                              {6, "music_desert"},
                                                                              {9, "music_snow"},
                                                                              {12, "music_volcano"},
                                                                              {14, "music_crypt"}}) {
        // Each pass launches the scene afresh, so the loop of the land before must also have gone.
        PlayLevel(level);
        ExpectPlaying(loop, "in town");
        // The autoplay leaves town and enters a fight; the same loop must go on, without a second
        // one joining it.
        Play("autoplay until fighting within 60");
        ExpectPlaying(loop, "in a room");
    }
}

TEST_F(Music, TheArenaHasItsOwn) {
    for (const char* key : {"PlayerLevel", "MaxOpenedMapXyz"}) SavedValues::SetInt(key, 2);
    SavedValues::SetInt("IsAnyTaskClaimedBefore", 1);
    Launch("MetaScene");
    // The trip starts on the map, which has a loop of its own; the last second gives that loop
    // time to end.
    Play("wait 1 \n tap StartButton \n wait 1 \n autoplay until scene PVPArenaScene within 10 \n wait 1");
    ExpectPlaying("music_arena", "in the arena");
}

TEST_F(Music, TheSoundSettingStopsItAndStartsItAgain) {
    PlayLevel(0);
    SwitchSound(false);
    // Silence is asked of the voices too, so a loop that went on without its source would be
    // noticed.
    ExpectSilence("after switching sound off");
    // Opening the settings again stores the setting again, which must not bring the music back.
    Play("tap SettingsButton \n wait 0.5 \n tap Window/Close \n wait 0.5");
    ExpectSilence("after opening the settings again");
    SwitchSound(true);
    ExpectPlaying("music_meadow", "after switching sound on");
    // Storing it again while it plays starts no second copy.
    Play("tap SettingsButton \n wait 0.5 \n tap Window/Close \n wait 0.5");
    ExpectPlaying("music_meadow", "after opening the settings again");
}

TEST_F(Music, AScenePlayedWithSoundOffStaysSilentUntilItIsSwitchedOn) {
    // Set directly, because no scene with a settings window is running yet. The scene then starts
    // with the sound already off.
    DataManager::SetIsSoundActive(false);
    PlayLevel(3);
    ExpectSilence("in town");
    Play("autoplay until fighting within 60");
    ExpectSilence("in a room");
    SwitchSound(true);
    // The loop of this land never started in this scene, so switching on must begin it and not
    // merely resume it.
    ExpectPlaying("music_swamp", "after switching sound on");
}

TEST_F(Music, OneCopyThroughTheBonusTripAndBack) {
    PlayLevel(0);
    // Called directly in place of finding the way in by play. The dungeon opens within the running
    // level, so the meadow loop has to make way for the arena's and come back alone afterwards.
    BonusLevelObserver::instance->StartBonusLevel();
    Play("until shown BonusDungeon within 3 \n wait 1");
    ExpectPlaying("music_arena", "in the bonus dungeon");
    BonusLevelObserver::instance->ReturnToLevel();
    Play("until hidden BonusDungeon within 3 \n wait 1");
    ExpectPlaying("music_meadow", "back from the bonus dungeon");
}

}  // namespace
}  // namespace game
