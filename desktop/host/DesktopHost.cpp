/*
 * Answers the engine's requests to its host. A call's role and method are joined with a dot and
 * compared with the few names that matter here: one sends a picture to an external viewer, two
 * flip a flag in the borrowed Pointers, which must outlive the host. A name that matches nothing
 * is still logged and gets a default value.
 */
#include "desktop/host/DesktopHost.h"

#include "desktop/Handle.h"
#include "engine/Engine.h"

#include <glib.h>

namespace desktop {
namespace {

void openInViewer(const std::filesystem::path& picture) {
    std::string viewer = "xdg-open";
    // Absolute, so that it can be taken for neither an option nor an address.
    std::string file = std::filesystem::absolute(picture);
    // These pointers reach into the two strings above, which must live until the spawn call
    // returns. The null entry ends the argument list.
    std::array<char*, 3> command{viewer.data(), file.data(), nullptr};
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                                G_SPAWN_STDERR_TO_DEV_NULL);
    // Does not wait for the viewer, so false means only that it could not be started.
    if (!g_spawn_async(nullptr, command.data(), nullptr, flags, nullptr, nullptr, nullptr, nullptr))
        engine::logProblem("Cannot start %s to show %s", viewer.c_str(), file.c_str());
}

void share(const std::vector<engine::HostValue>& arguments) {
    const auto* name = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
    if (!name)
        return;
    // Only the last part of the name counts: a/b/panda.png is looked for as panda.png in the
    // writable folder.
    const auto picture = engine::writablePath() / std::filesystem::path(*name).filename();
    if (std::error_code ignored; std::filesystem::is_regular_file(picture, ignored))
        openInViewer(picture);
    else
        engine::logProblem("There is no picture %s to share", picture.c_str());
}

} // namespace

std::optional<engine::HostValue> DesktopHost::call(const engine::HostCall& call) {
    const std::string name = call.role + "." + call.method;
    engine::logInfo("host %s", name.c_str());
    if (name == "HostBridge.SaveImageAndroidJNI")
        share(call.arguments);
    else if (name == "HostGLView.multitouchon")
        pointers.multiTouch = true;
    else if (name == "HostGLView.multitouchoff")
        pointers.multiTouch = false;
    else if (name == "HostActivity.isBoxLoaded")
        return 0;
    return engine::HostValue{};
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                 SDL_GetKeyboardFocus()) != 0)
        engine::logProblem("%s: %s", title.c_str(), text.c_str());
}

std::string DesktopHost::languageCode() const {
    // SDL lists the user's languages by preference in one allocation, which the handle frees. Only
    // the first is considered, and a longer code such as "fil" falls back to "en".
    const Handle<SDL_Locale, SDL_free> locales{SDL_GetPreferredLocales()};
    const std::string code = locales && locales->language ? locales->language : "";
    return code.size() == 2 ? code : "en";
}

} // namespace desktop
