#include "desktop/input/Pointers.h"
#include "tests/tricks/TrickSchool.h"

namespace pet {
namespace {

/// Plays the game through what a touch screen reports, millisecond by millisecond.
class TouchScreen : public GameTest {
protected:
    /// Two fingers a hand's breadth apart, of which the second does all `lag` ms after the first.
    void twoFingerGesture(Point way, int lag) {
        constexpr int landed = 100;
        constexpr int arrived = 400;
        constexpr int lifted = 450;
        for (int now = 0; now < 600; ++now) {
            for (const int finger : {0, 1}) {
                const int time = now - finger * lag;
                const float share =
                    std::clamp<float>(time - landed, 0, arrived - landed) / (arrived - landed);
                const Point at =
                    Point{480.0F + 70.0F * finger, 290.0F + 12.0F * finger} + way * share;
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
    for (const auto& [trick, way] : {std::pair{8, Point{5, 117}}, {4, {}}, {6, {5, -117}}}) {
        SCOPED_TRACE(trick);
        enterTrick(*this, trick);
        twoFingerGesture(way, 30);
        wait(1.1);
        EXPECT_EQ(praisesHeard(*this), 1);
        EXPECT_EQ(correctionsHeard(*this), 0);
    }
}

} // namespace
} // namespace pet
