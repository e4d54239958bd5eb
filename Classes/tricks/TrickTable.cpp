/*
 * Keeps one constant row per trick, with the gesture that wins it, its hint, its clip and its
 * rests, and finds a row by number. The gesture tests are plain functions stored in the rows, so a
 * caller can judge a movement without knowing the trick. They take the way from start to finger,
 * with y growing upwards.
 */
#include "Classes/tricks/TrickTable.h"

#include <algorithm>
#include <array>

namespace pet {
namespace {

/// How far a swipe may stray sideways, and a tap from its spot.
constexpr float swipeDrift = 20;
constexpr float tapDrift = 10;

// There is no least length: {1, 0} passes, as does {30, -12}, but {30, 20} has strayed too far.
bool straightRight(Point way) {
    return way.x > 0 && std::abs(way.y) < swipeDrift;
}
bool straightLeft(Point way) {
    return straightRight(-way);
}
// Swapping the axes turns up into right: {5, 40} is tested as {40, 5}.
bool straightUp(Point way) {
    return straightRight({way.y, way.x});
}
bool straightDown(Point way) {
    return straightUp(-way);
}
// Looser than `straightDown`, as sideways drift doesn't count: {50, -1} fits.
bool downwards(Point way) {
    return way.y < 0;
}
bool onTheSpot(Point way) {
    return std::abs(way.x) <= tapDrift && std::abs(way.y) <= tapDrift;
}
// For a gesture judged as the fingers land, when only their number can tell.
bool anyWay(Point /*way*/) {
    return true;
}

using Hand = Hint::Hand;
constexpr Point chest{539, 322};
constexpr Point belly{539, 205};

// Omitted fields take the defaults of the structs. A gesture wins on `Ended` and fails on the
// event it wins on, so Play Dead does both on `Moved`. Dance names both: it can win during the
// movement but is refused only at its end.
constexpr std::array tricks{
    Trick{.number = TrickNo::CloseEyes,
          .nameKey = "Close Eyes",
          .area = Screen::PuppetTricks,
          .gesture = {1, straightLeft},
          .hint = {.hand = Hand::OneFinger,
                   .start = {555, 250},
                   .end = Point{425, 250},
                   .repeatsAtOnce = true},
          .clip = "View 1  emotion.mp3",
          .restAfterSuccess = 3,
          .restAfterRefusal = 4},
    Trick{.number = TrickNo::Affection,
          .nameKey = "Affection",
          .area = Screen::PuppetTricks,
          .gesture = {1, onTheSpot},
          .hint = {Hand::OneFinger, {550, 321}},
          .clip = "View 2  emotion.mp3",
          .restAfterSuccess = 4},
    Trick{.number = TrickNo::Tongue,
          .nameKey = "Tongue",
          .area = Screen::PuppetTricks,
          .gesture = {1, straightRight},
          .hint = {Hand::Left, {475, 300}, Point{605, 300}},
          .clip = "View 3  emotion.mp3",
          .restAfterSuccess = 2.5},
    Trick{.number = TrickNo::Rotate,
          .nameKey = "Rotate",
          .area = Screen::PuppetTricks,
          .gesture = {2, anyWay, TouchPhase::Began},
          .hint = {.hand = Hand::TwoFingers,
                   .start = {530, 321},
                   .repeatsAtOnce = true,
                   .repeatsLater = false},
          .clip = "View 5  emotion.mp3",
          .restAfterSuccess = 4.5,
          .restAfterRefusal = 3},
    Trick{.number = TrickNo::SitDown,
          .nameKey = "Sit Down",
          .area = Screen::RigTricks,
          .gesture = {1, straightDown},
          .hint = {Hand::OneFinger, chest, belly},
          .clip = "View 8  emotion jump.mp3",
          .restAfterSuccess = 5},
    Trick{.number = TrickNo::PlayDead,
          .nameKey = "Play Dead",
          .area = Screen::PuppetTricks,
          .gesture = {2, downwards, TouchPhase::Moved},
          .hint = {Hand::TwoFingers, chest, belly},
          .clip = "View 7  emotion.mp3",
          .restAfterSuccess = 2},
    Trick{.number = TrickNo::Jump,
          .nameKey = "Jump",
          .area = Screen::RigTricks,
          .gesture = {1, straightUp},
          .hint = {Hand::OneFinger, belly, chest},
          .clip = "View 7  emotion eye close.mp3",
          .restAfterSuccess = 2},
    Trick{.number = TrickNo::Dance,
          .nameKey = "Dance",
          .area = Screen::RigTricks,
          .gesture = {2, straightUp, TouchPhase::Moved, TouchPhase::Ended},
          .hint = {Hand::TwoFingers, belly, chest},
          .clip = nullptr,
          .restAfterSuccess = 2},
};

} // namespace

// A number outside 1 to 8, such as 0, matches no row. The result points into the constant table,
// so it stays valid and mustn't be freed.
const Trick* findTrick(int number) {
    const auto* found = std::ranges::find(tricks, static_cast<TrickNo>(number), &Trick::number);
    return found == tricks.end() ? nullptr : found;
}

} // namespace pet
