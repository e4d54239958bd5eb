#pragma once

#include "Classes/panda/Panda.h"
#include "tests/support/GameTest.h"

namespace pet {

/// Each part that can be seen but for the mouth: its picture, and its box to the nearest point.
inline std::vector<std::string> looksOf(const Node& puppet) {
    std::vector<std::string> looks;
    const auto* part = dynamic_cast<const Sprite*>(&puppet);
    if (part && GameTest::canBeSeen(*part) && !part->picture().file.starts_with("lips_")) {
        const Rect box = part->toWindow()(Rect{{}, part->size()});
        looks.push_back(format("%s %.0f %.0f %.0f %.0f", part->picture().file.c_str(), box.left(),
                               box.bottom(), box.right(), box.top()));
    }
    for (const NodePtr& child : puppet.children()) {
        for (std::string& look : looksOf(*child))
            looks.push_back(std::move(look));
    }
    return looks;
}

} // namespace pet
