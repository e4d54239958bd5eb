/*
 * Starts a faded scene change from a screen's name.
 */
#include "Classes/shell/Navigation.h"

#include "Classes/shell/RoundFadeTransition.h"

namespace pet {

void goTo(Screen screen, float seconds) {
    // Checked first, because sceneOf builds the whole screen at once.
    if (!stage().isSwitching())
        stage().replaceScene(RoundFadeTransition::create(seconds, sceneOf(screen)));
}

} // namespace pet
