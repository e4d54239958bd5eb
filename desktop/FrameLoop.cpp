/*
 * Advances and draws the stage one frame at a time, after passing on what SDL reported since the
 * last one. run() keeps the pace and calls frame(), which empties the event queue through
 * handle(), delivers the collected finger events and then steps and draws. The minimised flag ties
 * these together: it makes run() wait for events, stops the drawing and drops pointer input, and
 * it changes only in setMinimised(), which also tells the application.
 */
#include "desktop/FrameLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using engine::stage;

// A signal does not always end the wait for an event.
constexpr int longestWaitMilliseconds = 250;

} // namespace

void FrameLoop::run() {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!stage().isQuitting()) {
        if (minimised) {
            // With a null pointer the event stays in the queue, where frame() finds it.
            SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
            // Leaves the wait out of the next step, which would otherwise jump by up to a quarter
            // of a second.
            previous = Clock::now();
        }
        const Clock::time_point start = Clock::now();
        frame(Seconds(start - std::exchange(previous, start)).count());

        // Counted from when the frame was due, so that oversleeping does not slow the pace, but
        // without hurrying after a slow one.
        due += std::chrono::duration_cast<Clock::duration>(Seconds(stage().frameInterval));
        // With a 20 ms interval and a frame due at 100, waking at 103 still makes the next one due
        // at 120. If that work lasts until 150, the next is due at 150 and the one after at 170,
        // with no burst to catch up.
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void FrameLoop::frame(float seconds) {
    desktop.pointers.windowSize = desktop.window.size();
    desktop.pointers.designSize = stage().windowSize();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    deliverFingers();
    desktop.audio.reportProblems();
    if (minimised)
        return;
    stage().step(seconds);
    stage().draw();
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        stage().quit();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            stage().keyReleased(engine::backKey);
        break;
    default:
        if (!minimised)
            desktop.pointers.handle(event);
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        desktop.pointers.cancelAll();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        stage().view->pixels = desktop.window.pixels();
        break;
    default:
        break;
    }
}

void FrameLoop::deliverFingers() {
    for (const FingerEvent& event : desktop.pointers.take(SDL_GetTicks()))
        stage().touches(event.phase, event.fingers);
}

void FrameLoop::setMinimised(bool now) {
    // One change may arrive as several events, such as shown and restored, yet the application
    // must hear of it once.
    if (std::exchange(minimised, now) == now)
        return;
    if (minimised) {
        // First, because a paused stage hears nothing.
        desktop.pointers.cancelAll();
        deliverFingers();
        engine::application().enterBackground();
    } else {
        engine::application().enterForeground();
    }
}

} // namespace desktop
