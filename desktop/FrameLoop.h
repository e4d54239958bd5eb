#pragma once

#include "desktop/Desktop.h"

namespace desktop {

/// Drives a launched desktop.
class FrameLoop {
public:
    explicit FrameLoop(Desktop& driven) : desktop(driven) {}

    /// Runs frames in real time, at the stage's pace, until the stage quits.
    void run();
    /// One frame, without any waiting: input and then, unless minimised, a step and a picture.
    void frame(float seconds);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void deliverFingers();
    void setMinimised(bool now);

    Desktop& desktop;
    bool minimised = false;
};

} // namespace desktop
