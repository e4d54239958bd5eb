#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <map>
#include <string>

namespace engine {

/// How a bone lies in the space of its parent bone.
struct BonePose {
    Point position{};
    /// Degrees, anticlockwise, unlike a node's.
    float rotation = 0;
    Scale scale{};
};

struct Bone {
    std::string name;
    const Bone* parent = nullptr;
    BonePose setup;
    BonePose pose;

    // In the skeleton node's space
    Transform toSkeleton() const;
    Point worldPosition() const { return toSkeleton().origin; }
    Scale worldScale() const { return parent ? parent->worldScale() * pose.scale : pose.scale; }
};

struct Keyframe {
    float time = 0;
    BonePose pose{};
};

/// The keyframes of each bone that an animation moves, in the order of their times.
using Timelines = std::map<std::string, std::vector<Keyframe>>;

/// A tree of named bones, moved by named animations. It draws nothing: its children follow its
/// bones. Each track plays one animation at a time, and a higher track overrules a lower one.
class Skeleton : public Node {
public:
    Skeleton() { setUpdating(true); }

    /// The parent, if any, has to be there already.
    void addBone(const std::string& name, const BonePose& setup, const std::string& parent = {});
    /// So do the bones of an animation. It lasts until its last keyframe.
    void defineAnimation(const std::string& name, const Timelines& timelines);

    const Bone* findBone(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return animations.contains(name); }

    void setToSetupPose();
    /// Replaces what plays and what waits on the track.
    void setAnimation(int track, const std::string& name, bool loops);
    /// Starts `wait` seconds after the one before has ended; one that loops ends with its round.
    void queueAnimation(int track, const std::string& name, bool loops, float wait = 0);

    void update(float seconds) override;

private:
    struct Animation {
        std::vector<std::pair<Bone*, std::vector<Keyframe>>> timelines;
        float duration = 0;

        void show(double time) const;
    };
    struct Cue {
        const Animation* animation;
        bool loops;
        /// Negative while it waits.
        double time;
    };
    using Track = std::deque<Cue>;

    const Animation* animationNamed(const std::string& name) const;
    static void advance(Track& track, float seconds);

    std::map<std::string, Bone> bones;
    std::map<std::string, Animation> animations;
    std::map<int, Track> tracks;
};

} // namespace engine
