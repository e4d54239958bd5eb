#pragma once

#include "Classes/shell/Navigation.h"
#include "Classes/shell/StoredKeys.h"
#include "tests/support/FakePlatform.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>

namespace engine {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Scale scale, std::ostream* out);

} // namespace engine

namespace pet {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

testing::Matcher<Point> isNear(Point expected, float tolerance = 0.5);

/// Plays the real game on a manual clock. A test fails if anything logs a problem, a missing file
/// included, unless it takes the problem with `takeProblems`.
class GameTest : public testing::Test {
public:
    using Values = std::map<std::string, Store::Value>;
    static constexpr float frame = 1.0F / 60;

    /// The game is launched, with an empty store, and shows the title.
    GameTest();
    ~GameTest() override;

    // Starting

    /// Ends the process, in effect, and starts another. Only what was flushed is still stored.
    void restart(Size viewPixels = {1024, 768});
    /// The same up to the initialisation hook.
    void restartWithoutLaunch(Size viewPixels = {1024, 768});
    /// Stores the values, then shows the screen at once. Its time starts now.
    void enter(Screen screen, const Values& values = {});
    void enter(ScenePtr scene);
    void put(const Values& values);

    // Time and chance

    void wait(float seconds);
    void step() { wait(frame); }
    /// Fails the test if it does not come true in time.
    bool waitUntil(const std::function<bool()>& isDone, float atMost = 10);
    /// Until that screen runs, its transition over.
    bool waitForScreen(const std::string& name, float atMost = 10);
    /// Sets the wall clock to a local time; the month runs from 1.
    void setClock(int year, int month, int day, int hour, int minute);
    /// The next random numbers. After them a seeded generator goes on.
    void roll(const std::vector<std::uint32_t>& numbers);

    // Input, in window points. Each takes one frame.

    void touch(TouchPhase phase, const std::vector<Finger>& fingers);
    void press(Point at, int finger = 0) { touch(TouchPhase::Began, {{finger, at}}); }
    void slide(Point to, int finger = 0) { touch(TouchPhase::Moved, {{finger, to}}); }
    void lift(Point at, int finger = 0) { touch(TouchPhase::Ended, {{finger, at}}); }
    void cancel(Point at, int finger = 0) { touch(TouchPhase::Cancelled, {{finger, at}}); }
    void tap(Point at);
    /// Taps the frontmost sprite that shows the picture.
    void tap(const std::string& picture);
    /// Moves a finger that is down along a straight line.
    void slide(Point from, Point to, int moves);
    void drag(Point from, Point to, int moves = 10);
    void pressBack();

    // What a child would notice

    /// The class of the running screen; empty during a switch.
    std::string screenName() const;
    /// The sprites that can be seen with a picture whose file starts so, from back to front.
    std::vector<Sprite*> sprites(const std::string& prefix) const;
    /// The frontmost of them. Ends the test when there is none.
    Sprite& sprite(const std::string& prefix) const;
    bool shows(const std::string& prefix) const { return !sprites(prefix).empty(); }
    /// The labels that can be seen.
    std::vector<std::string> texts() const;
    int emitters(const std::string& file) const;
    static bool canBeSeen(const Node& node);
    static Point centreOf(const Node& node) { return node.toWindow()(node.size().centre()); }

    /// All nodes of a class in the running scene, seen or not.
    template <class Kind>
    std::vector<Kind*> all() const {
        std::vector<Kind*> found;
        for (Node* node : nodes()) {
            if (auto* kind = dynamic_cast<Kind*>(node))
                found.push_back(kind);
        }
        return found;
    }
    template <class Kind>
    Kind& the() const {
        return *all<Kind>().at(0);
    }

    /// The files of the effects started so far.
    std::vector<std::string> sounds() const;
    /// How many of them start so.
    int timesPlayed(const std::string& prefix) const;
    void forgetSounds() { speaker.effects.clear(); }

    // What the store, the host and the log would notice

    /// A flushed integer, or 0.
    int stored(const std::string& key) const;
    int timesCalled(const std::string& hostMethod) const;
    std::vector<std::string> takeProblems();

    FakeGraphics display;
    FakeAudio speaker;
    FakeStore disk;
    FakeHost phone;
    std::vector<std::string> logLines;
    WallTime clock;
    std::mt19937 dice;

private:
    std::vector<Node*> nodes() const;
    std::uint32_t nextRandom();

    std::deque<std::uint32_t> rolls;
    std::vector<std::string> problems;
    std::optional<Engine> engine;
};

} // namespace pet
