// A thread of its own that does one task at a time beside the caller: work that needs neither GL nor anything the
// caller changes meanwhile.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // Finishes the task under way first.
    ~Worker();

    // Waits for the task before, if there is one.
    void Start(std::function<void()> task);
    // Until the task is done. What it threw is thrown here.
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> task_;
    std::exception_ptr failure_;
    bool isBusy_ = false, isStopping_ = false;
    std::thread thread_;
};

}  // namespace engine
