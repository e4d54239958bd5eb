#pragma once

#include "desktop/FrameLoop.h"
#include "desktop/graphics/Image.h"

#include <gmock/gmock.h>

namespace desktop {

/// Gives a test an empty folder and collects the log.
class ScratchTest : public testing::Test {
protected:
    ScratchTest();
    ~ScratchTest() override;

    std::filesystem::path folder;
    std::vector<std::string> problems;
    std::vector<std::string> notes;
};

struct Drivers {
    const char* renderer = "software";
    const char* sound = "dummy";
};

/// The real desktop, on drivers that need no display or sound card. Files are looked for in the
/// scratch folder and then among the game's resources.
class DesktopTest : public ScratchTest {
protected:
    /// Runs an empty scene in a design space of 1024 by 768.
    void launch(Drivers drivers = {});

    std::optional<Desktop> desktop;
    std::optional<FrameLoop> loop;
    engine::Scene* scene = nullptr;
    /// What the application was told, to which tests may add what else happened.
    std::vector<std::string> history;
};

} // namespace desktop
