/*
 * Wraps a screen in a scene, names the scene after that screen's class, and saves its rendering as
 * a PNG. Also holds the drawing and scene swap that transitions share.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

ScenePtr Scene::holding(const NodePtr& screen) {
    auto scene = std::make_shared<Scene>();
    scene->add(screen);
    return scene;
}

std::string Scene::name() const {
    const Node& screen = *(children().empty() ? this : children().front().get());
    const char* mangled = typeid(screen).name();
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    // The type pet::HomeScreen has its last colon at index 4, so the name starts at 5. Without a
    // colon, rfind gives npos, which wraps to 0 when 1 is added and keeps the whole string.
    const std::string qualified = readable ? readable.get() : mangled;
    return qualified.substr(qualified.rfind(':') + 1);
}

bool Scene::savePicture(const std::filesystem::path& file, Size pixels, PngAlpha alpha) const {
    Graphics& target = graphics();
    const TexturePtr picture = target.capture(windowSize(), pixels, [&] { render(target); });
    return picture && target.savePng(*picture, file, alpha);
}

void Transition::initWithDuration(float seconds, ScenePtr next) {
    duration = seconds;
    incoming = std::move(next);
}

void Transition::render(Graphics& graphics) const {
    outgoing->render(graphics);
    incoming->render(graphics);
    paint(graphics);
}

void Transition::swapScenes() {
    outgoing->setVisible(false);
    incoming->setVisible(true);
}

} // namespace engine
