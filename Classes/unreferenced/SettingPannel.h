#pragma once

#include "Classes/shell/ScreenLayer.h"

namespace pet {

/// The settings wheel by itself, as a screen or as the child of one.
class SettingPannel : public ScreenLayer, public Creatable<SettingPannel> {
public:
    SettingPannel() : ScreenLayer(DesignSpace::oriented()) {}
    void init();

private:
    void GoToMiniGameScreen();
};

} // namespace pet
