/*
 * Runs posted jobs one at a time on a single thread, with one mutex and one condition variable for
 * new jobs, finished jobs and stopping.
 */
#include "desktop/Worker.h"

#include <SDL.h>

namespace desktop {

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs.front());
        // Unlocked during the job, so that others, and the job itself, can post meanwhile.
        lock.unlock();
        job();
        lock.lock();
        // Removed only when done, or wait() could return while the last job still runs.
        jobs.pop_front();
        changed.notify_all();
    }
    // SDL frees its per-thread error text only on threads that it started.
    SDL_TLSCleanup();
}

} // namespace desktop
