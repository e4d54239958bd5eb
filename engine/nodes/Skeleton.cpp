/*
 * Plays keyframe animations on a tree of named bones. Each track is a queue of cues whose front
 * one plays; an update advances the tracks and writes the resulting poses straight into the bones.
 * Bones, animations and cues refer to each other by plain pointers into the maps, which stay valid
 * because nothing is erased from those maps.
 */
#include "engine/nodes/Skeleton.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

BonePose between(const BonePose& from, const BonePose& to, float progress) {
    // Angles are blended as plain numbers, not by the shorter way: halfway from 350 to 10 is 180.
    return {from.position + (to.position - from.position) * progress,
            std::lerp(from.rotation, to.rotation, progress),
            {std::lerp(from.scale.x, to.scale.x, progress),
             std::lerp(from.scale.y, to.scale.y, progress)}};
}

BonePose poseAt(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key later than `time`, so keys must be sorted and not empty. Before the
    // first key and after the last, that key's pose holds. Between keys at 1 and 3, time 1.5 gives
    // a progress of 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->pose;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;
    return between(last.pose, next->pose, (time - last.time) / (next->time - last.time));
}

} // namespace

Transform Bone::toSkeleton() const {
    // Negated because a bone's angle runs the other way from a node's.
    const Transform toParent = Transform::translation(pose.position) *
                               Transform::rotation(-pose.rotation) * Transform::scaling(pose.scale);
    return parent ? parent->toSkeleton() * toParent : toParent;
}

void Skeleton::addBone(const std::string& name, const BonePose& setup, const std::string& parent) {
    const Bone* above = findBone(parent);
    // A name already taken keeps its first bone.
    if (logUnless(above || parent.empty(), "no bone named " + parent))
        bones.try_emplace(name, Bone{name, above, setup, setup});
}

void Skeleton::defineAnimation(const std::string& name, const Timelines& timelines) {
    Animation animation;
    for (const auto& [bone, keys] : timelines) {
        if (!logUnless(bones.contains(bone), "no bone named " + bone) || keys.empty())
            continue;
        animation.timelines.emplace_back(&bones.at(bone), keys);
        animation.duration = std::max(animation.duration, keys.back().time);
    }
    // Redefining a name replaces the contents in place, so cues that play it go on with the new
    // keyframes.
    animations[name] = std::move(animation);
}

const Bone* Skeleton::findBone(const std::string& name) const {
    const auto found = bones.find(name);
    return found == bones.end() ? nullptr : &found->second;
}

const Skeleton::Animation* Skeleton::animationNamed(const std::string& name) const {
    return logUnless(hasAnimation(name), "no animation named " + name) ? &animations.at(name)
                                                                       : nullptr;
}

void Skeleton::setToSetupPose() {
    for (auto& [name, bone] : bones)
        bone.pose = bone.setup;
}

void Skeleton::setAnimation(int track, const std::string& name, bool loops) {
    if (const Animation* animation = animationNamed(name))
        tracks[track] = {{animation, loops, 0}};
}

void Skeleton::queueAnimation(int track, const std::string& name, bool loops, float wait) {
    if (const Animation* animation = animationNamed(name))
        tracks[track].push_back({animation, loops, -std::max(wait, 0.0F)});
}

void Skeleton::update(float seconds) {
    // Tracks run in ascending order, so where two move the same bone the higher one writes last.
    for (auto& [number, track] : tracks)
        advance(track, seconds);
}

void Skeleton::advance(Track& track, float seconds) {
    for (double left = seconds; !track.empty(); track.pop_front()) {
        Cue& cue = track.front();
        const float duration = cue.animation->duration;
        cue.time += left;
        // A loop wraps only while nothing is queued behind it; otherwise it plays its round to the
        // end and gives way.
        if (cue.loops && track.size() == 1 && duration > 0)
            cue.time = cue.time < 0 ? cue.time : std::fmod(cue.time, duration);
        if (cue.time >= 0)
            cue.animation->show(cue.time);
        // The next one inherits the time left over.
        left = cue.time - duration;
        if (left < 0)
            return;
    }
}

void Skeleton::Animation::show(double time) const {
    for (const auto& [bone, keys] : timelines)
        bone->pose = poseAt(keys, static_cast<float>(time));
}

} // namespace engine
