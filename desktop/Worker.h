#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

/// A thread that runs jobs in the order given. Those not begun by its end are dropped.
class Worker {
public:
    void post(std::function<void()> job);
    /// Returns once every job posted so far is done.
    void wait();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    /// The first is the one that is running.
    std::deque<std::function<void()>> jobs;
    std::jthread thread{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace desktop
