#include "desktop/Desktop.h"

#include <malloc.h>
#include <random>

namespace desktop {
namespace {

std::function<std::uint32_t()> randomBits() {
    return [generator = std::mt19937(std::random_device()())]() mutable {
        return static_cast<std::uint32_t>(generator());
    };
}

/// Left to itself, the allocator would keep the memory of every picture that it once held.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kilobyte = 1024;
    mallopt(M_MMAP_THRESHOLD, 256 * kilobyte);
    mallopt(M_TRIM_THRESHOLD, 2048 * kilobyte);
#endif
}

} // namespace

Desktop::Desktop(const Folders& folders)
    : store(folders.writable / "values.db"), engine({.graphics = graphics,
                                                     .audio = audio,
                                                     .store = store,
                                                     .host = host,
                                                     .resources = folders.resources,
                                                     .writablePath = folders.writable,
                                                     .random = randomBits(),
                                                     .now = std::chrono::system_clock::now}) {}

void Desktop::launch() {
    returnLargeBlocksToTheSystem();
    window.open(engine.application->contextAttributes());
    // Both go on in the background, and only now, as opening a window changes process-wide state.
    audio.open();
    graphics.loadFonts();
    if (const auto icon = engine.assets.find("app-icon.png"))
        window.setIcon(*icon);

    engine.stage.view = engine::View{Window::title, window.pixels()};
    if (!engine.application->launch())
        throw std::runtime_error("the game could not be launched");
}

} // namespace desktop
