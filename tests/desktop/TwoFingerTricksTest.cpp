/*
 * Two SDL fingers make one hand movement in simulated time, and the game must take it for a
 * two-finger trick. Finger reports go into `pointers` at the millisecond they happen, and every
 * sixteenth millisecond drains them into the stage and then steps the game. The test tries three
 * hand movements with three starting delays and expects one praise and no correction.
 */
#include "desktop/input/Pointers.h"
#include "tests/tricks/TrickSchool.h"

namespace pet {
namespace {

/// Plays the game through what a touch screen reports, millisecond by millisecond.
class TouchScreen : public GameTest {
protected:
    /// A hand goes its way in 300 ms from `setsOff`. Its second finger lands and lifts 30 ms late.
    void twoFingerGesture(Point way, int setsOff) {
        constexpr int lifted = 500;
        for (int now = 0; now < 700; ++now) {
            const Point hand =
                way * std::clamp(static_cast<float>(now - setsOff) / 300, 0.0F, 1.0F);
            // The second finger's own clock `time` runs 30 ms behind, so it lands at 30 and lifts
            // at 530. Its place still follows `now`, which keeps the fingers 70 by 12 pixels
            // apart. With `setsOff` 0 the hand has already gone a tenth of its way when that
            // finger lands.
            for (const int finger : {0, 1}) {
                const int time = now - finger * 30;
                const Point at = hand + (finger == 0 ? Point{480, 290} : Point{550, 302});
                if (time == 0 || time == lifted)
                    report(now, time == 0 ? SDL_FINGERDOWN : SDL_FINGERUP, finger, at);
                else if (time > 0 && time < lifted && now % 8 == 0)
                    report(now, SDL_FINGERMOTION, finger, at);
            }
            if (now % 16 == 0)
                runFrame(now);
        }
    }

private:
    void report(Uint32 time, Uint32 type, SDL_FingerID finger, Point at) {
        SDL_Event event{};
        // SDL gives finger places as fractions of the window with y pointing down, so pixels are
        // divided by 1024 and 768 and y is turned over.
        event.tfinger = {.type = type,
                         .timestamp = time,
                         .touchId = 1,
                         .fingerId = finger,
                         .x = at.x / 1024,
                         .y = 1 - at.y / 768,
                         .dx = 0,
                         .dy = 0,
                         .pressure = 1,
                         .windowID = 0};
        pointers.handle(event);
    }

    void runFrame(Uint32 time) {
        for (const desktop::FingerEvent& event : pointers.take(time))
            stage().touches(event.phase, event.fingers);
        step();
    }

    desktop::Pointers pointers;
};

TEST_F(TouchScreen, FingersThatLand30MillisecondsApartWinTheTwoFingerTricks) {
    // The empty way keeps the hand still.
    for (const auto& [trick, way] : {std::pair{8, Point{5, 117}}, {4, {}}, {6, {5, -117}}}) {
        for (const int setsOff : {0, 40, 150}) {
            SCOPED_TRACE(format("trick %d, setting off after %d ms", trick, setsOff));
            enterTrick(*this, trick);
            twoFingerGesture(way, setsOff);
            wait(1.1);
            EXPECT_EQ(praisesHeard(*this), 1);
            EXPECT_EQ(correctionsHeard(*this), 0);
        }
    }
}

} // namespace
} // namespace pet
