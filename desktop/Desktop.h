#pragma once

#include "desktop/audio/SdlAudio.h"
#include "desktop/graphics/SdlGraphics.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/Folders.h"
#include "desktop/host/SqliteStore.h"
#include "engine/Engine.h"

namespace desktop {

/// An engine on this computer's window, sound card and files. Install an application, then launch
/// it and hand the desktop to a `FrameLoop`.
class Desktop {
public:
    /// Throws when there is no display.
    explicit Desktop(const Folders& folders);

    /// Opens the window and launches the application. Throws when either fails.
    void launch();

    Window window;
    SdlGraphics graphics{window};
    SdlAudio audio;
    SqliteStore store;
    Pointers pointers;
    DesktopHost host{pointers};
    engine::Engine engine;
};

} // namespace desktop
