#pragma once

#include "Classes/shell/Globals.h"
#include "engine/nodes/Skeleton.h"

namespace pet {

/// Changes what a skeleton's first track plays, whichever node runs the action. It takes no time,
/// and does nothing once the skeleton is gone.
template <class Self>
class AnimationAction : public Action {
public:
    AnimationAction() : Action(0) {}

    static std::shared_ptr<Self> create(std::weak_ptr<Skeleton> skeleton, std::string animationName,
                                        bool loop) {
        auto action = std::make_shared<Self>();
        action->initWithAniamtion(std::move(skeleton), std::move(animationName), loop);
        return action;
    }
    void initWithAniamtion(std::weak_ptr<Skeleton> figure, std::string name, bool loops) {
        change = call([figure = std::move(figure), name = std::move(name), loops] {
            if (const auto skeleton = figure.lock())
                Self::update(*skeleton, name, loops);
        });
    }

    std::unique_ptr<Motion> start(Performance& performance) const override {
        return change->start(performance);
    }

private:
    ActionPtr change = delay(0);
};

/// Replaces what plays, starting from the setup pose.
struct SetAnimationAction : AnimationAction<SetAnimationAction> {
    static void update(Skeleton& skeleton, const std::string& animationName, bool loop) {
        skeleton.setToSetupPose();
        skeleton.setAnimation(0, animationName, loop);
    }
};

/// Queues behind what plays.
struct AddAnimationAction : AnimationAction<AddAnimationAction> {
    static void update(Skeleton& skeleton, const std::string& animationName, bool loop) {
        skeleton.queueAnimation(0, animationName, loop);
    }
};

} // namespace pet
