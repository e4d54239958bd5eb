#include "tests/desktop/DesktopTest.h"

#include <cstdlib>

// Fontconfig keeps its configuration in a form that the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// The leak checker guesses where a loaded driver's thread-locals lie, and crashes when it is wrong.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Keeps the GL driver loaded: once it is gone, what its globals held would look leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

namespace desktop {
namespace {

class EmptyApplication : public engine::Application {
public:
    explicit EmptyApplication(std::vector<std::string>& told) : history(told) {}

    engine::ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    bool launch() override {
        engine::stage().setDesignSize({1024, 768});
        engine::stage().replaceScene(std::make_shared<engine::Scene>());
        return true;
    }
    void enterBackground() override { history.emplace_back("background"); }
    void enterForeground() override { history.emplace_back("foreground"); }

private:
    std::vector<std::string>& history;
};

} // namespace

ScratchTest::ScratchTest() {
    std::string name = std::filesystem::temp_directory_path() / "pet-panda-XXXXXX";
    folder = mkdtemp(name.data());
    engine::setLogSink([this](engine::Severity severity, std::string_view line) {
        (severity == engine::Severity::Problem ? problems : notes).emplace_back(line);
    });
}

ScratchTest::~ScratchTest() {
    engine::setLogSink({});
    std::filesystem::remove_all(folder);
}

void DesktopTest::launch(Drivers drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, drivers.renderer, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers.sound, SDL_HINT_OVERRIDE);

    desktop.emplace(Folders{.resources = folder, .writable = folder});
    engine::assets().setSearchPaths({folder, Folders::usual().resources});
    engine::installApplication(std::make_unique<EmptyApplication>(history));
    desktop->launch();
    loop.emplace(*desktop);
    loop->frame(0);
    scene = engine::stage().runningScene();
    notes.clear();
}

} // namespace desktop
