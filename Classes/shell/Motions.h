#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// The swing of something that hangs.
inline ActionPtr rocking(float degrees) {
    return forever(sequence(rotateTo(1, -degrees), rotateTo(1, degrees)));
}

/// What the panda that is one flat picture does while it waits.
inline ActionPtr flatPandaIdling() {
    const ActionPtr body = flipBook(1, {"PandaAnim1.png", "PandaAnim2.png"});
    const ActionPtr eyes = flipBook(0.1, {"PandaAnimEye4.png", "PandaAnimEye6.png"});
    const ActionPtr mouth = flipBook(20, {"PandaAnimMouth6.png", "PandaAnimMouth7.png"});
    return spawn(forever(sequence(delay(5), body, delay(5))), forever(sequence(delay(3), eyes)),
                 forever(sequence(delay(4), mouth, delay(2))));
}

} // namespace pet
