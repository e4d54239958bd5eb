#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// Loads a family numbered from 1, so that changing between its members in play reads no file.
inline std::vector<Picture> numberedPictures(const char* stem, int count) {
    std::vector<Picture> family;
    for (int number = 1; number <= count; ++number)
        family.push_back(assets().picture(format("%s%d.png", stem, number)));
    return family;
}

} // namespace pet
