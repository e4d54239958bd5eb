#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// A round opening closes on the old scene and opens again on the new one.
class RoundFadeTransition : public Transition {
public:
    static constexpr int fadeTag = static_cast<int>(0xFADEFADE);

    static std::shared_ptr<RoundFadeTransition> create(float seconds, ScenePtr next);

private:
    void onEnter() override;
    void onExit() override;
};

} // namespace pet
