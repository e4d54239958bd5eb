#pragma once

#include "Classes/tricks/TrickTable.h"
#include "tests/support/GameTest.h"

namespace pet {

/// Shows the trick's play area at once.
inline void enterTrick(GameTest& game, int trick) {
    globals.levelNo = trick;
    game.enter(findTrick(trick)->area);
    game.forgetSounds();
}

inline int timesSaid(const GameTest& game, std::initializer_list<const char*> lineStarts) {
    int times = 0;
    for (const char* start : lineStarts)
        times += game.timesPlayed(start);
    return times;
}

inline int praisesHeard(const GameTest& game) {
    return timesSaid(game, {"hey very", "i'm sure", "lovely", "ok you did", "so smart",
                            "the panda is loving", "wow ", "you genious"});
}

inline int correctionsHeard(const GameTest& game) {
    return timesSaid(game, {"a aw", "aw what", "see the indication", "that's ", "you going"});
}

/// Null while none can be seen.
inline const Sprite* hintHand(const GameTest& game) {
    for (const char* picture : {"Hand1finger.png", "Hand2fingers.png", "lefthand.png"}) {
        if (game.shows(picture))
            return &game.sprite(picture);
    }
    return nullptr;
}

/// Fingers side by side that land, move and lift together. Without a way to go they tap.
inline void gesture(GameTest& game, int fingers, Point from, Point way) {
    const auto touchAt = [&](TouchPhase phase, Point at) {
        std::vector<Finger> hand;
        for (int finger = 0; finger < fingers; ++finger)
            hand.push_back({finger, at + Point{40.0F * static_cast<float>(finger), 0}});
        game.touch(phase, hand);
    };
    touchAt(TouchPhase::Began, from);
    if (way != Point{}) {
        touchAt(TouchPhase::Moved, from + way * 0.5);
        touchAt(TouchPhase::Moved, from + way);
    }
    touchAt(TouchPhase::Ended, from + way);
}

/// Watches the next hint to its end and does the same.
inline void copyHintHand(GameTest& game) {
    game.waitUntil([&] { return !hintHand(game); });
    if (!game.waitUntil([&] { return hintHand(game) != nullptr; }))
        return;
    const Sprite& hand = *hintHand(game);
    const Point from = hand.position();
    game.waitUntil([&] { return !hintHand(game); });
    gesture(game, hand.picture().file == "Hand2fingers.png" ? 2 : 1, from, hand.position() - from);
}

/// From the trick menu, through the trick and its praise, back to the trick menu.
inline void winTrick(GameTest& game, int trick) {
    game.waitForScreen("Tricks");
    game.wait(2.8);
    game.tap(format("tricks_%d.png", trick));
    game.waitUntil([&] { return game.screenName().starts_with("TricksPlayarea"); });
    const int praises = praisesHeard(game);
    copyHintHand(game);
    game.wait(1.1);
    EXPECT_EQ(praisesHeard(game), praises + 1) << "in trick " << trick;

    game.tap("setting.png");
    game.wait(1.1);
    game.tap("menu.png");
    game.waitForScreen("Tricks");
}

} // namespace pet
