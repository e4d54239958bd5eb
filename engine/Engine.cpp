/*
 * Holds the pointer to the one live engine and lets free functions reach its parts and the
 * platform it was lent. Each of them dereferences that pointer unchecked, so an Engine must exist
 * first.
 */
#include "engine/Engine.h"

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

// Assets reads the member, not the parameter, which has been moved from by then.
Engine::Engine(Platform lent) : platform(std::move(lent)), assets(platform.resources) {
    current = this;
}

Engine::~Engine() {
    // The stage is emptied while the functions below still work. The remaining members are
    // destroyed after the pointer is gone.
    stage.clear();
    current = nullptr;
}

Stage& stage() {
    return current->stage;
}

Assets& assets() {
    return current->assets;
}

Graphics& graphics() {
    return current->platform.graphics;
}

Audio& audio() {
    return current->platform.audio;
}

Store& store() {
    return current->platform.store;
}

Host& host() {
    return current->platform.host;
}

const std::filesystem::path& writablePath() {
    return current->platform.writablePath;
}

WallTime wallTime() {
    return current->platform.now();
}

void installApplication(std::unique_ptr<Application> application) {
    current->application = std::move(application);
}

Application& application() {
    return *current->application;
}

// The count must be above 0, as it is the divisor. A draw of 10 with a count of 6 gives 4.
int randomBelow(int count) {
    return static_cast<int>(current->platform.random() % static_cast<std::uint32_t>(count));
}

// For 3 to 5 the count is 3, so 0 to 2 is added to 3.
int randomBetween(int lowest, int highest) {
    return lowest + randomBelow(highest - lowest + 1);
}

} // namespace engine
