#pragma once

#include <filesystem>

namespace desktop {

struct Folders {
    std::filesystem::path resources;
    std::filesystem::path writable;

    /// The resources that belong to the running program, and the user's folder for its data.
    static Folders usual();
};

} // namespace desktop
