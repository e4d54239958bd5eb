/*
 * Plays at random on each listed screen and checks after every action that coins and unlock level
 * still obey their rules. One test starts from an ordinary store, the other from stores filled
 * with extreme values; both end each round by testing the back key. Fingers stay down from one
 * action to the next, so taps, drags and background visits overlap. One generator makes all the
 * choices, so adding, dropping or reordering a draw changes the rest of the run for a given seed.
 */
#include "tests/support/GameTest.h"

#include <climits>

namespace pet {
namespace {

struct Place {
    Screen screen;
    const char* name;
    /// Where the back key leads.
    const char* above;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Place; failures
// then show the screen's name instead of raw bytes.
void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// Serves both as the list of test parameters and as the table in which the back key check looks up
// the current screen, so names must be unique. The title leads to itself: the back key is expected
// to leave it showing.
constexpr std::array places{
    Place{Screen::Title, "StartupScreen", "StartupScreen"},
    Place{Screen::CareRoom, "HomeScreen", "StartupScreen"},
    Place{Screen::TrickMenu, "Tricks", "HomeScreen"},
    Place{Screen::PuppetTricks, "TricksPlayarea1", "Tricks"},
    Place{Screen::RigTricks, "TricksPlayarea", "Tricks"},
    Place{Screen::Hub, "MiniGames", "HomeScreen"},
    Place{Screen::FruitPuzzle, "FruitPuzzleMinigame", "MiniGames"},
    Place{Screen::Musical, "MusicalMinigame", "MiniGames"},
    Place{Screen::DustBin, "DustRemoveMinigame", "MiniGames"},
    Place{Screen::CardPairs, "FlipCardMinigame", "MiniGames"},
    Place{Screen::Counting, "FindCorrectNoMinigame", "MiniGames"},
    Place{Screen::Bees, "AntMinigame", "MiniGames"},
    Place{Screen::OddCard, "FindTheDifferenceMinigame", "MiniGames"},
    Place{Screen::FruitBaskets, "BasketFruitMinigame", "MiniGames"},
};

/// Paws at the screen with up to three fingers. The seed is the screen's number plus
/// --gtest_random_seed, so a failure can be played again and other seeds can be tried.
class Toddler : public GameTest, public testing::WithParamInterface<Place> {
public:
    /// Comes back to the screen under test whenever it has been away from it for a while.
    void playFor(int seconds) {
        constexpr auto longestStray = std::chrono::seconds(6);
        const WallTime end = clock + std::chrono::seconds(seconds);
        // Keeps its default until the screen is first seen. With the clock more than six seconds
        // past that, a run that begins elsewhere is taken to its screen at once.
        WallTime lastThere;
        while (clock < end && !HasFailure()) {
            if (screenName() == GetParam().name) {
                lastThere = clock;
            } else if (clock - lastThere > longestStray) {
                enterPlace();
                lastThere = clock;
            }
            const int coinsBefore = stored(keys::coins);
            const int levelBefore = stored(keys::unlockLevel);
            doSomething();
            // Coins may be spent but not overdrawn: from 300 they may fall to 0, while a store
            // that began at -1 may not sink below -1. A sum that wrapped from INT_MAX to a
            // negative number would fail here too.
            EXPECT_GE(stored(keys::coins), std::min(coinsBefore, 0));
            EXPECT_GE(stored(keys::unlockLevel), levelBefore);
        }
    }

    void expectTheBackKeyToWork() {
        // Lifts every finger first, so that none is still held when the back key is pressed.
        moveFingers(TouchPhase::Cancelled, hand.size());
        // Long enough for a switch that a last tap has armed.
        wait(4);
        // Play may have strayed, so the expected target depends on the screen showing now, not on
        // the one under test.
        const auto* here = std::ranges::find(places, screenName(), &Place::name);
        ASSERT_NE(here, places.end());
        pressBack();
        waitForScreen(here->above, 1.5);
    }

    /// Every key that the game reads holds that value.
    void fillStore(const Store::Value& value) {
        Values values{{keys::firstRunDone, 1}};
        for (const std::string key :
             {keys::coins, keys::unlockLevel, keys::currentPanda, keys::dayLastPlayed,
              keys::monthLastPlayed, keys::yearLastPlayed, keys::hourLastPlayed,
              keys::minuteLastPlayed, keys::isLanguageChosen, keys::language})
            values[key] = value;
        put(values);
        // Read back as the int that stored() makes of the odd value, because the smile and energy
        // keys are built from that number.
        const int panda = stored(keys::currentPanda);
        put({{keys::smile(panda), value}, {keys::energy(panda), value}});
        for (int fruit = 1; fruit <= 5; ++fruit)
            put({{keys::fruitStock(fruit), value}});
    }

private:
    // Gives 0 to count - 1, so count must be above zero.
    int pick(int count) { return static_cast<int>(whims() % static_cast<unsigned>(count)); }
    float pickReal(int count) { return static_cast<float>(pick(count)); }

    void enterPlace() {
        constexpr std::array puppetTricks{1, 2, 3, 4, 6};
        constexpr std::array rigTricks{5, 7, 8};
        const bool isRig = GetParam().screen == Screen::RigTricks;
        // A tap may already have started a switch; it has to finish before another is asked for.
        waitUntil([] { return !stage().isSwitching(); });
        // Set before the switch, and from the group that fits the screen: 5, 7 and 8 for rigs, the
        // other five for puppets. Screens without tricks get a puppet number too.
        globals.levelNo = isRig ? rigTricks[pick(3)] : puppetTricks[pick(5)];
        goTo(GetParam().screen, 1);
    }

    /// Mostly on a picture, as a child aims.
    Point somewhere() {
        const std::vector<Sprite*> seen = sprites("");
        // One time in four the aim is anywhere, from 0 to 1024 across and 0 to 768 up, edges
        // included. The test for an empty list also keeps pick() below from being given zero.
        if (seen.empty() || pick(4) == 0)
            return {pickReal(1025), pickReal(769)};
        return near(centreOf(*seen[pick(static_cast<int>(seen.size()))]), 25);
    }

    Point near(Point point, int reach) {
        // A reach of 3 gives pick(7) - 3, that is -3 to 3. The braces below fix the order of the
        // two draws, which a replay depends on.
        const auto jitter = [&] { return static_cast<float>(pick(2 * reach + 1) - reach); };
        return point + Point{jitter(), jitter()};
    }

    // Stops at three fingers in the hand, so fewer than count may land, or none. Finger numbers
    // are not reused.
    void landFingers(std::size_t count) {
        std::vector<Finger> landing;
        while (landing.size() < count && hand.size() < 3)
            landing.push_back(hand.emplace_back(Finger{nextFinger++, somewhere()}));
        touch(TouchPhase::Began, landing);
    }

    // Takes the last fingers after a shuffle, so which ones leave is random: with three down and a
    // count of 2, one stays. They are erased from the hand afterwards, so the phase must be one
    // that ends a touch.
    void moveFingers(TouchPhase phase, std::size_t count) {
        std::ranges::shuffle(hand, whims);
        const auto first = hand.end() - static_cast<long>(std::min(count, hand.size()));
        touch(phase, {first, hand.end()});
        hand.erase(first, hand.end());
    }

    void dragFingers() {
        if (hand.empty())
            landFingers(1);
        const int moves = 1 + pick(12);
        // The last finger sets the path and the others run beside it. A distance of 120 in 12
        // moves gives strides of 10, each then shaken by up to 3.
        const Point stride = (somewhere() - hand.back().at) * (1 / static_cast<float>(moves));
        for (int move = 0; move < moves; ++move) {
            for (Finger& finger : hand)
                finger.at = near(finger.at + stride, 3);
            touch(TouchPhase::Moved, hand);
        }
    }

    void visitTheBackground() {
        application().enterBackground();
        // Lands between the two calls, so the touch arrives while the game is in the background,
        // and the finger is still down when it returns.
        landFingers(1);
        application().enterForeground();
    }

    void doSomething() {
        // Out of 1000: 300 taps, 100 landings, 170 drags, 200 lifts, 40 cancels, 10 background
        // visits, 2 back keys and 178 waits of up to 59 frames.
        const int whim = pick(1000);
        if (whim < 300) {
            landFingers(1);
            moveFingers(TouchPhase::Ended, 1);
        } else if (whim < 400) {
            landFingers(1 + pick(2));
        } else if (whim < 570) {
            dragFingers();
        } else if (whim < 770) {
            moveFingers(TouchPhase::Ended, 1 + pick(3));
        } else if (whim < 810) {
            moveFingers(TouchPhase::Cancelled, 1 + pick(3));
        } else if (whim < 820) {
            visitTheBackground();
        } else if (whim < 822) {
            pressBack();
        } else {
            wait(pickReal(60) * frame);
            stage().draw();
        }
    }

    // The factor keeps screens apart between seeds as long as their numbers stay below 100: screen
    // 3 with seed 7 gives 703.
    std::mt19937 whims{static_cast<unsigned>(GetParam().screen) +
                       100U * static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
    std::vector<Finger> hand;
    int nextFinger = 0;
};

// Fourteen screens of five minutes each: over an hour in all.
TEST_P(Toddler, BreaksNothing) {
    enter(Screen::CareRoom);
    put({{keys::coins, 300}});
    for (int minute = 0; minute < 5; ++minute) {
        // Three long rounds and two short ones make 310 seconds.
        playFor(minute % 2 == 0 ? 90 : 20);
        expectTheBackKeyToWork();
        forgetSounds();
    }
}

TEST_P(Toddler, BreaksNothingWhateverTheStoreHolds) {
    // These lie at or beyond the limits of an int, below zero, or are no number at all.
    for (const Store::Value& value : std::initializer_list<Store::Value>{
             INT_MAX, INT_MIN, std::int64_t{1} << 62, -1, 1e300, "panda"}) {
        SCOPED_TRACE(testing::PrintToString(value));
        fillStore(value);
        // The values are in place before the restart, so the game also has to start up with them.
        restart();
        playFor(15);
        expectTheBackKeyToWork();
    }
    // A language that does not exist is worth a line in the log.
    EXPECT_THAT(takeProblems(), testing::Each(testing::StartsWith("no text for")));
}

// Tests are numbered by position in the array, from 0 to 13, so reordering the places changes
// which screen a filter by number selects.
INSTANTIATE_TEST_SUITE_P(On, Toddler, testing::ValuesIn(places));

} // namespace
} // namespace pet
