/*
 * Works out where the game reads its resources and where it keeps the user's data.
 */
#include "desktop/host/Folders.h"

#include <glib.h>

#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A program at /usr/bin/pet-panda without a Resources folder beside it gets
// /usr/share/pet-panda/Resources. The fallback is not checked for existence.
fs::path findResources() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // A build tree has a link beside the program.
    const fs::path beside = programs / "Resources";
    return fs::is_directory(beside, ignored) ? beside
                                             : programs.parent_path() / "share/pet-panda/Resources";
}

// An unset, empty or relative XDG_DATA_HOME is passed over in favour of the home folder.
fs::path dataHome() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    if (chosen && fs::path(chosen).is_absolute())
        return chosen;
    return fs::path(g_get_home_dir()) / ".local/share";
}

} // namespace

Folders Folders::usual() {
    return {findResources(), dataHome() / "pet-panda/"};
}

} // namespace desktop
