#include "engine/core/worker.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {

TEST(Worker, RunsEachTaskBesideTheCallerAndPassesOnWhatItThrew) {
    Worker worker;
    std::atomic<bool> mayFinish = false;
    int done = 0;
    worker.Start([&] {
        while (!mayFinish) std::this_thread::yield();
        ++done;
    });
    // The caller goes on while the task waits for it.
    mayFinish = true;
    worker.Wait();
    EXPECT_EQ(done, 1);

    // A task started before the last is done waits for it.
    worker.Start([&] { ++done; });
    worker.Start([&] { ++done; });
    worker.Wait();
    EXPECT_EQ(done, 3);

    worker.Start([] { throw std::runtime_error("lost"); });
    EXPECT_THROW(worker.Wait(), std::runtime_error);
    // Once told, it is forgotten, and the worker takes more.
    worker.Wait();
    worker.Start([&] { ++done; });
    worker.Wait();
    EXPECT_EQ(done, 4);
}

TEST(Worker, FinishesTheTaskUnderWayWhenItGoes) {
    std::atomic<int> done = 0;
    {
        Worker worker;
        worker.Start([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        });
    }
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine
