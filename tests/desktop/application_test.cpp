/*
 * Checks the desktop program from outside, through the files it leaves in a folder and the lines a
 * playtest script can run. Each test in the fixture gets its own temporary folder, and two
 * Applications given the same folder act as two launches of one installation. The frame pacer is
 * tested alone, as it needs no scene.
 */
#include "desktop/frame_pacer.h"
#include "game/services/krv_analysis.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "tools/playtest/script.h"

namespace desktop {
namespace {

using namespace engine;
using testing::HasSubstr;

class Launches : public SceneTest {
protected:
    TempFolder folder;
};

TEST_F(Launches, QuittingSchedulesFourRemindersThatTheNextLaunchCancels) {
    // The Application is a temporary, destroyed at the end of this statement, and that is the
    // quitting that writes the reminders.
    Application(folder.Path()).LaunchInto("");
    const std::string reminders = folder.Read("reminders.jsonl");
    EXPECT_EQ(std::ranges::count(reminders, '\n'), 4);
    const Json first = *Json::Parse(reminders.substr(0, reminders.find('\n')));
    EXPECT_EQ(first["channel"].AsString(), "CalendarNotification6");
    // Six hours are 21,600 seconds; the 2 allow for the time between the two clock readings.
    EXPECT_NEAR(first["fireTime"].AsDouble() - first["time"].AsDouble(), 6 * 3600, 2);

    Application second(folder.Path());
    second.LaunchInto("");
    EXPECT_EQ(folder.Read("reminders.jsonl"), "");
    // Counted over both launches, since they share the folder.
    EXPECT_EQ(std::ranges::count(folder.Read("analytics.jsonl"), '\n'), 1) << "\"load\" is sent once";
}

TEST_F(Launches, ThePlayerIsToldOfADamagedSave) {
    // Five thousand question marks are no database, so the launch has to report the save.
    folder.Write("save.db", std::string(5000, '?'));
    playtest::Session session(folder.Path());
    playtest::Script script(session);
    for (const char* line : {"launch", "wait 2", "tap SaveDamaged/Yes", "expect hidden SaveDamaged"})
        script.RunLine(line);
}

TEST_F(Launches, TheRecordsStayBounded) {
    const Application application(folder.Path());
    // About 2 MB in all, so that the journal has to turn over.
    for (int i = 0; i < 2000; ++i) game::KRVAnalysis::LogEvent(std::string(1000, 'x'));
    game::KRVAnalysis::LogEvent("last");
    EXPECT_THAT(folder.Read("analytics.jsonl"), HasSubstr("last"));
    // One full journal and one set aside, with 2000 bytes to spare for a line that runs over.
    EXPECT_LT(folder.Read("analytics.jsonl").size() + folder.Read("analytics.jsonl.1").size(),
              2u * Journal::kMaxBytes + 2000);
}

TEST_F(Launches, HapticPulsesAreWrittenDown) {
    Application application(folder.Path());
    application.GetRecorder().Play(HapticType::HeavyImpact);
    EXPECT_THAT(folder.Read("haptics.jsonl"), HasSubstr(R"("type":"HeavyImpact")"));
}

TEST_F(Launches, APlaytestLineThatDoesNotHoldFails) {
    playtest::Session session;
    playtest::Script script(session);
    // These must all hold, and they set the stage for the failures below: gold is 2.5, so "> 2"
    // passes where ">= 3" fails.
    for (const char* line : {"set gold float 2.5", "launch", "expect saved gold > 2", "until event load within 1"}) {
        script.RunLine(line);
    }
    // Comparisons that are false, things that are absent, malformed numbers, an unknown command
    // and a second launch must each throw.
    for (const char* line :
         {"expect saved gold >= 3", "expect saved gold = x", "expect scene GameScene", "expect ended",
          "expect shown Nothing", "expect hidden Logo", "until event never within 0.1", "tap Nothing", "wait soon",
          "wait 1 2", "dance", "launch"}) {
        EXPECT_THROW(script.RunLine(line), playtest::Failure) << line;
    }
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndDropsAStall) {
    for (const int rate : {20, 30, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of pictures: at 20 a second, 200 pictures owe 3 frames each, and at 144,
        // 1440 pictures share the same 600 frames.
        for (int picture = 0; picture < rate * 10; ++picture) frames += pacer.FramesDue(1.0 / rate);
        EXPECT_NEAR(frames, 600, 1) << rate;
        // Five seconds would owe 300 frames. The pacer gives its maximum and forgets the rest, as
        // the 0 that follows shows.
        EXPECT_EQ(pacer.FramesDue(5), FramePacer::kMostFramesPerPicture);
        EXPECT_EQ(pacer.FramesDue(0), 0);
        EXPECT_EQ(pacer.IsFallingBehind(), rate < 60) << rate;
    }
}

}  // namespace
}  // namespace desktop
