/*
 * Turns made-up SDL events into finger events and compares them, as text, with what is expected.
 * The helpers hand events to the pointers, which gather them until frame() takes them for a given
 * time in milliseconds. Fingers carry a timestamp and may be held back for a partner, so the time
 * given to frame() decides whether they are out yet.
 */
#include "desktop/input/Pointers.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

class PointerInput : public testing::Test {
protected:
    void button(Uint32 type, Uint8 which, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        pointers.handle(event);
    }

    void moveMouse(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        pointers.handle(event);
    }

    void finger(Uint32 time, Uint32 type, SDL_FingerID id, engine::Point at) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.timestamp = time;
        event.tfinger.fingerId = id;
        // SDL gives fingers as fractions of the window with y downwards, so design points are
        // converted: 100,192 becomes about 0.098,0.75.
        event.tfinger.x = at.x / 1024;
        event.tfinger.y = 1 - at.y / 768;
        pointers.handle(event);
    }

    /// The frame's events, as in "began 0@10,20 1@30,20; ended 0@10,20".
    std::string frame(Uint32 now = 0) {
        // Indexed by the phase's number, so the names must keep the order of the enum.
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        std::string text;
        for (const FingerEvent& event : pointers.take(now)) {
            text += text.empty() ? "" : "; ";
            text += phases[static_cast<int>(event.phase)];
            for (const engine::Finger& one : event.fingers)
                text += engine::format(" %d@%.0f,%.0f", one.id, one.at.x, one.at.y);
        }
        return text;
    }

    Pointers pointers;
};

TEST_F(PointerInput, LeftButtonIsOneFingerThatMovesOnceAFrameBeyondTheSlop) {
    // Halves x and doubles y: the press at 200,84 is the point 100,600.
    pointers.windowSize = {2048, 384};
    moveMouse(0, 0);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 200, 84);
    EXPECT_EQ(frame(), "");
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 84);
    EXPECT_EQ(frame(), "began 0@100,600");
    // Seven points from the press is still within the slop. The next two moves end ten points away
    // and come out as one.
    moveMouse(214, 84);
    EXPECT_EQ(frame(), "");
    moveMouse(216, 84);
    moveMouse(220, 84);
    EXPECT_EQ(frame(), "moved 0@110,600");
    EXPECT_EQ(frame(), "");
    // Once the slop has been left, a single point is enough to count.
    moveMouse(222, 84);
    EXPECT_EQ(frame(), "moved 0@111,600");
    // A release outside the window is brought back to its edge, and the way there is reported
    // before the end.
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -50, 500);
    EXPECT_EQ(frame(), "moved 0@0,0; ended 0@0,0");
}

TEST_F(PointerInput, RightButtonIsTwoFingersEvenInASwipeWithinOneFrame) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 468);
    moveMouse(500, 400);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 500, 368);
    // The two fingers land 8 points to either side of the mouse. The stop at height 368 is lost,
    // as the release at 400 follows in the same frame.
    EXPECT_EQ(frame(), "began 0@492,300 1@508,300; moved 0@492,400 1@508,400; "
                       "ended 0@492,400 1@508,400");
}

TEST_F(PointerInput, FingersCloseInTimeLandMoveAndLiftTogether) {
    finger(1000, SDL_FINGERDOWN, 7, {100, 100});
    // Held back, since a second finger may still follow. It does 50 ms after the first, and the
    // two begin as one event.
    EXPECT_EQ(frame(1030), "");
    finger(1050, SDL_FINGERDOWN, 8, {200, 100});
    EXPECT_EQ(frame(1066), "began 0@100,100 1@200,100");
    finger(1100, SDL_FINGERMOTION, 7, {100, 109});
    // Four points alone would be within the slop, but the other finger's nine carry this one
    // along.
    finger(1100, SDL_FINGERMOTION, 8, {200, 104});
    EXPECT_EQ(frame(1100), "moved 0@100,109 1@200,104");
    finger(1200, SDL_FINGERUP, 7, {100, 109});
    // A lift waits for its partner in the same way.
    EXPECT_EQ(frame(1216), "");
    finger(1250, SDL_FINGERUP, 8, {200, 104});
    EXPECT_EQ(frame(1250), "ended 0@100,109 1@200,104");
}

TEST_F(PointerInput, FingersApartInTimeStayApartThoughOneFrameSeesThem) {
    finger(1000, SDL_FINGERDOWN, 7, {100, 100});
    // 70 ms is too long for a pair. The timestamps decide this, although a single frame takes all
    // the events.
    finger(1070, SDL_FINGERDOWN, 8, {200, 100});
    finger(1080, SDL_FINGERUP, 8, {200, 100});
    // A touch screen gives the same number to the next finger at once.
    finger(1090, SDL_FINGERDOWN, 8, {300, 100});
    finger(1100, SDL_FINGERMOTION, 8, {300, 200});
    // The number 8 comes back from the screen, but the new touch gets the id 2.
    EXPECT_EQ(frame(1200), "began 0@100,100; began 1@200,100; ended 1@200,100; "
                           "began 2@300,100; moved 2@300,200");
}

TEST_F(PointerInput, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    pointers.multiTouch = false;
    finger(0, SDL_FINGERDOWN, 7, {100, 100});
    finger(10, SDL_FINGERDOWN, 8, {200, 100});
    finger(20, SDL_FINGERUP, 7, {100, 100});
    // The second finger stays ignored even after the first has lifted.
    finger(30, SDL_FINGERUP, 8, {200, 300});
    EXPECT_EQ(frame(30), "began 0@100,100; ended 0@100,100");
}

TEST_F(PointerInput, CancellingEndsOnlyTheFingersThatBegan) {
    finger(0, SDL_FINGERDOWN, 7, {100, 100});
    frame(100);
    // Still waiting for a partner when all is cancelled, so it never began and gets no event. The
    // later lift of the first finger is silent too.
    finger(110, SDL_FINGERDOWN, 8, {200, 100});
    pointers.cancelAll();
    finger(120, SDL_FINGERUP, 7, {100, 100});
    EXPECT_EQ(frame(300), "cancelled 0@100,100");
}

} // namespace
} // namespace desktop
