#pragma once

#include "engine/nodes/Skeleton.h"

namespace pet {

/// A shoulder at (100, 100) and a hand 50 to its right. In one second each, "raise" turns the
/// shoulder a quarter up and doubles its size, and "reach" pushes the hand out by 100.
inline std::shared_ptr<engine::Skeleton> makeArm() {
    auto arm = std::make_shared<engine::Skeleton>();
    arm->addBone("shoulder", {{100, 100}});
    arm->addBone("hand", {{50, 0}, 10}, "shoulder");
    arm->defineAnimation("raise", {{"shoulder", {{0, {{100, 100}}}, {1, {{100, 100}, 90, 2}}}}});
    arm->defineAnimation("reach", {{"hand", {{0, {{50, 0}, 10}}, {1, {{150, 0}, 10}}}}});
    return arm;
}

} // namespace pet
