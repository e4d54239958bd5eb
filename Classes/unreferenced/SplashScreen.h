#pragma once

#include "Classes/shell/ScreenLayer.h"

namespace pet {

/// Waits for the host to mount the asset archive. It leads nowhere by itself.
class SplashScreen : public ScreenLayer, public Creatable<SplashScreen> {
public:
    static ScenePtr createScene() { return scene(); }
    void init();

private:
    void CheckOBB();
    void RunMyScene();
};

} // namespace pet
