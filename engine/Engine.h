#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Host.h"
#include "engine/platform/Store.h"
#include "engine/scene/Stage.h"

#include <chrono>
#include <cstdint>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

/// Everything that a platform lends the engine. It must outlive the engine.
struct Platform {
    Graphics& graphics;
    Audio& audio;
    Store& store;
    Host& host;
    std::filesystem::path resources;
    std::filesystem::path writablePath;
    /// Uniform over all 32 bits.
    std::function<std::uint32_t()> random;
    std::function<WallTime()> now;
};

/// There is one engine at a time, which the functions below reach.
class Engine {
public:
    explicit Engine(Platform lent);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform platform;
    Assets assets;
    Stage stage;
    std::unique_ptr<Application> application;
};

Stage& stage();
Assets& assets();
Graphics& graphics();
Audio& audio();
Store& store();
Host& host();
const std::filesystem::path& writablePath();
WallTime wallTime();

void installApplication(std::unique_ptr<Application> application);
Application& application();

/// From 0 to `count` - 1.
int randomBelow(int count);
/// Both ends included.
int randomBetween(int lowest, int highest);

/// The size that scenes are laid out in.
inline Size windowSize() {
    return stage().windowSize();
}

} // namespace engine
