#pragma once

#include "Classes/shell/Navigation.h"

namespace pet {

/// As stored in `levelNo`.
enum class TrickNo { CloseEyes = 1, Affection, Tongue, Rotate, SitDown, PlayDead, Jump, Dance };

struct Gesture {
    int fingers;
    /// Judges the way from where the gesture began to where the finger is.
    bool (*fits)(Point way);
    /// The kinds of event that can bring a success and a refusal.
    TouchPhase winsOn = TouchPhase::Ended;
    TouchPhase failsOn = winsOn;
};

struct Hint {
    enum class Hand { OneFinger, Left, TwoFingers };

    Hand hand;
    /// Design points. A hint without an end is a tap.
    Point start;
    std::optional<Point> end{};
    /// When a refusal shows it again.
    bool repeatsAtOnce = false;
    bool repeatsLater = true;
};

struct Trick {
    TrickNo number;
    const char* nameKey;
    Screen area;
    Gesture gesture;
    Hint hint;
    /// Played on success; null where the animation has its own.
    const char* clip;
    /// The seconds until the next gesture is judged.
    float restAfterSuccess;
    float restAfterRefusal = 2;
};

/// Null for a number that no trick has.
const Trick* findTrick(int number);

} // namespace pet
