#include "engine/scene/Timer.h"

#include "engine/actions/Action.h"

#include <cmath>

namespace engine {

void Timer::step(float seconds) {
    if (!elapsed) {
        elapsed = 0;
        return;
    }
    const double late = (*elapsed += seconds) - timing.delay.value_or(timing.interval);
    if (late < -timeTolerance)
        return;

    // The time overshot counts towards the next call, so the rhythm does not drift.
    elapsed = timing.interval > 0 ? std::fmod(late, timing.interval) : 0;
    timing.delay.reset();
    // Over before its last call, so that the callback can schedule itself anew.
    if (timing.repeats == 0U)
        isOver = true;
    else if (timing.repeats)
        --*timing.repeats;
    callback();
}

float Timer::dueIn() const {
    return static_cast<float>(timing.delay.value_or(timing.interval) - elapsed.value_or(0));
}

} // namespace engine
