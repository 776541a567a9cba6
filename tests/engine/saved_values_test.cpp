/*
 * Tests the store of saved values against real files: it closes, spoils, copies and reopens them,
 * and kills a process that is writing them. The store is reached through static calls, so the
 * whole process shares one open file, and Reopen closes it before opening it again. Where a
 * second, independent view of a file is needed, a SaveFile opens it directly.
 */
#include "engine/storage/saved_values.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/save_file.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using Opening = SavedValues::Opening;

class SavedValuesTest : public SceneTest {
protected:
    // This body runs before the members are destroyed, so the store lets go of save.db while its
    // folder still exists.
    ~SavedValuesTest() override { SavedValues::Close(); }

    Opening Reopen() {
        SavedValues::Close();
        return SavedValues::Open(folder.File("save.db")).outcome;
    }

    TempFolder folder;
};

TEST_F(SavedValuesTest, KeepsEachValueWithItsKind) {
    const std::string awkward("勇者'); --\0\xff", 13);
    Reopen();
    SavedValues::SetInt("int", -7);
    SavedValues::SetFloat("whole float", 3);
    SavedValues::SetFloat("not a number", NAN);
    SavedValues::SetFloat("endless", INFINITY);
    SavedValues::SetString("digits", "12");
    SavedValues::SetString(awkward, awkward);
    SavedValues::SetInt("gone", 1);
    Step();
    SavedValues::Delete("gone");

    ASSERT_EQ(Reopen(), Opening::Opened);
    EXPECT_EQ(SavedValues::GetInt("int"), -7);
    EXPECT_EQ(SavedValues::GetFloat("whole float"), 3);
    EXPECT_EQ(SavedValues::GetString(awkward), awkward);
    EXPECT_FALSE(SavedValues::Has("gone"));
    // A value of another kind gives the fallback, and so do NaN and infinity. An integer read as a
    // float gives 5 here, so the 3 read above must have come back as a float.
    for (const char* key : {"not a number", "endless", "int", "digits"}) EXPECT_EQ(SavedValues::GetFloat(key, 5), 5);
    EXPECT_EQ(SavedValues::GetInt("digits", 5), 5);
}

TEST_F(SavedValuesTest, MovesEachDamagedFileAside) {
    Reopen();
    for (int i = 0; i < 500; ++i) SavedValues::SetString(std::to_string(i), std::string(100, 'x'));
    SavedValues::Close();
    const std::string whole = folder.Read("save.db");
    // The first is no database at all; the second keeps a valid header but has lost half its
    // pages.
    const std::string damaged[] = {std::string(5000, '?'), whole.substr(0, whole.size() / 2)};

    for (const std::string& bytes : damaged) {
        SavedValues::Close();
        folder.Write("save.db", bytes);
        EXPECT_EQ(Reopen(), Opening::Replaced);
        EXPECT_FALSE(SavedValues::Has("0"));
    }
    SavedValues::SetInt("fresh", 1);
    EXPECT_EQ(Reopen(), Opening::Opened);
    EXPECT_TRUE(SavedValues::Has("fresh"));
    EXPECT_TRUE(folder.Read("save.db.damaged-1") == damaged[0]);
    EXPECT_TRUE(folder.Read("save.db.damaged-2") == damaged[1]);
}

TEST_F(SavedValuesTest, RefusesASecondCopyAndAMissingFolder) {
    Reopen();
    SaveFile::Values values;
    EXPECT_EQ(SaveFile().Open(folder.File("save.db"), values).outcome, Opening::InUse);
    EXPECT_EQ(SaveFile().Open(folder.File("missing/save.db"), values).outcome, Opening::Failed);
}

TEST_F(SavedValuesTest, TriesAgainAfterAFullDisk) {
    Reopen();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1, usual.rlim_max};
    // A write past the soft limit raises SIGXFSZ, which would end the process; when it is ignored,
    // the write fails with an error instead. The hard limit stays as it was, so the soft one can
    // be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SavedValues::SetInt("gold", 10);
    StepSeconds(3);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(SavedValues::GetInt("gold"), 10);

    StepSeconds(2);
    // A copy of the files as they are now is what a kill would leave.
    for (const std::string ending : {"", "-wal"}) folder.Write("copy.db" + ending, folder.Read("save.db" + ending));
    SaveFile::Values values;
    SaveFile().Open(folder.File("copy.db"), values);
    EXPECT_EQ(values["gold"], SavedValue(10));
}

TEST_F(SavedValuesTest, RebuildsAnOlderFileAndKeepsItsJournalSmall) {
    // A file of SQLite's usual pages, as the game wrote them before, with its last value still in the journal.
    sqlite3* older = nullptr;
    sqlite3_open(folder.File("save.db").c_str(), &older);
    // Closing the last connection would normally move the journal into the database and delete it.
    // This setting leaves the row in save.db-wal.
    sqlite3_db_config(older, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(older, R"(
        PRAGMA page_size = 4096;
        PRAGMA journal_mode = WAL;
        CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
        INSERT INTO saved VALUES ('gold', 12);
    )",
                 nullptr, nullptr, nullptr);
    sqlite3_close(older);
    ASSERT_GT(std::filesystem::file_size(folder.File("save.db-wal")), 0u);

    ASSERT_EQ(Reopen(), Opening::Opened);
    EXPECT_EQ(SavedValues::GetInt("gold"), 12);
    // The file's header holds its page size, big-endian, at byte 16.
    const std::string header = folder.Read("save.db").substr(16, 2);
    // 512 is 0x0200, so the two bytes are 2 and 0. The casts keep a byte above 127 from turning
    // negative.
    EXPECT_EQ(uint8_t(header[0]) << 8 | uint8_t(header[1]), 512);

    // Four boosts that run for a minute write their timers every frame.
    constexpr int kFrames = 60 * Time::kFramesPerSecond;
    for (int frame = 1; frame <= kFrames; ++frame) {
        for (const char* timer : {"CurrentTime_attack_up", "CurrentTime_speed_up", "CurrentTime_soul_earning_up",
                                  "CurrentTime_unlimited_soul_pack"}) {
            SavedValues::SetFloat(timer, float(frame));
        }
        SavedValues::Commit();
    }
    // At 60 frames a second, 3,600 commits of just one 512-byte page would pass 1.8 million bytes,
    // so the journal's space has to be reused.
    EXPECT_LT(std::filesystem::file_size(folder.File("save.db-wal")), 300'000u);
    ASSERT_EQ(Reopen(), Opening::Opened);
    EXPECT_EQ(SavedValues::GetFloat("CurrentTime_speed_up"), float(kFrames));
    EXPECT_EQ(SavedValues::GetInt("gold"), 12);
}

TEST_F(SavedValuesTest, AKilledWriterLeavesWholeFramesOnly) {
    constexpr int kKeys = 5;
    // Padding to 3,000 characters makes a frame 15,000 bytes over the five keys, many pages long,
    // so a torn commit would show as text that disagrees with the frame number.
    const auto text = [](int frame) { return fmt::format("{:3000}", frame); };
    int lastFrame = 0;
    for (int round = 0; round < 200; ++round) {
        int firstCommit[2];
        ASSERT_EQ(pipe(firstCommit), 0);
        // The parent's store is closed at this point in each round: an SQLite connection must not
        // be carried across a fork.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Reopen();
            for (int frame = SavedValues::GetInt("frame") + 1;; ++frame) {
                SavedValues::SetInt("frame", frame);
                for (int key = 0; key < kKeys; ++key) SavedValues::SetString(std::to_string(key), text(frame));
                SavedValues::Commit();
                // The child's lastFrame is its copy from the fork, so the pipe is closed once,
                // after the first commit. That ends the parent's read with 0.
                if (frame == lastFrame + 1) close(firstCommit[1]);
                if (frame % 20 == 0) SavedValues::Checkpoint();
            }
        }
        // Every other writer is sure to be at work, however busy the machine; the rest may still be opening the file.
        close(firstCommit[1]);
        char nothing;
        if (round % 2 == 0) ASSERT_EQ(read(firstCommit[0], &nothing, 1), 0);
        close(firstCommit[0]);
        usleep(Random.Range(0, 15000));
        kill(writer, SIGKILL);
        // Waiting for the child's end makes sure its hold on the file is gone before the parent
        // opens it.
        waitpid(writer, nullptr, 0);

        ASSERT_EQ(Reopen(), Opening::Opened) << round;
        const int frame = SavedValues::GetInt("frame");
        ASSERT_GE(frame, std::exchange(lastFrame, frame));
        for (int key = 0; key < kKeys; ++key) {
            // While nothing is saved yet, frame is 0 and the fallback text(0) agrees with it.
            ASSERT_TRUE(SavedValues::GetString(std::to_string(key), text(0)) == text(frame)) << round;
        }
        SavedValues::Close();
    }
    EXPECT_GT(lastFrame, 0);
}

}  // namespace
}  // namespace engine
