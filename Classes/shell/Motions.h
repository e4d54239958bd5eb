#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// The swing of something that hangs.
inline ActionPtr rocking(float degrees) {
    return forever(sequence(rotateTo(1, -degrees), rotateTo(1, degrees)));
}

} // namespace pet
