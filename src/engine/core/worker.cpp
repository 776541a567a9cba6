/*
 * Runs tasks on a second thread, handing them over through one slot. One mutex guards the slot,
 * the failure and both flags, and one condition variable announces their changes. Start fills the
 * slot and raises isBusy_; Run empties it, works unlocked and lowers the flag, which lets Wait,
 * the destructor or the next Start go on.
 */
#include "engine/core/worker.h"

#include <utility>

namespace engine {

// thread_ is declared last, so the mutex and the flags exist before Run uses them.
Worker::Worker() : thread_([this] { Run(); }) {}

Worker::~Worker() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !isBusy_; });
        isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::Start(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isBusy_; });
    task_ = std::move(task);
    isBusy_ = true;
    lock.unlock();
    // Callers and the thread sleep on the same condition, so waking just one could wake the wrong
    // one.
    changed_.notify_all();
}

void Worker::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isBusy_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Worker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return isBusy_ || isStopping_; });
        if (!isBusy_) return;
        const std::function<void()> task = std::move(task_);
        // Unlocked while the task runs, so that others can take the mutex and sleep on the
        // condition meanwhile.
        lock.unlock();
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        isBusy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
