#pragma once

#include "Classes/care_room/HomeScreen.h"
#include "tests/care_room/CareRoomPlay.h"

namespace pet {

class CareRoom : public GameTest {
public:
    /// As a player who was here within the hour; returns once the meters are filled.
    void enterRoom(const Values& values = {}) {
        put({{keys::firstRunDone, 1},
             {keys::currentPanda, 1},
             {keys::hourLastPlayed, 10},
             {smileKey, 50},
             {energyKey, 50}});
        enter(Screen::CareRoom, values);
        wait(0.4);
        forgetSounds();
    }
    float smile() const { return all<ProgressBar>().at(0)->percentage(); }
    float energy() const { return all<ProgressBar>().at(1)->percentage(); }

    const std::string smileKey = keys::smile(1);
    const std::string energyKey = keys::energy(1);
};

} // namespace pet
