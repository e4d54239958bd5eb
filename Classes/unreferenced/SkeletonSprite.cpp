/*
 * Makes a sprite follow a bone: creation loads the picture and adds the sprite to the skeleton,
 * AttachBone names the bone, and update copies that bone's scale, rotation and position with the
 * offsets added. The skeleton is held weakly, so that parent and child do not keep each other
 * alive. Without a living skeleton or a known bone, update leaves the sprite as it is.
 */
#include "Classes/unreferenced/SkeletonSprite.h"

namespace pet {

std::shared_ptr<SkeletonSprite> SkeletonSprite::create(const std::string& file,
                                                       const SkeletonPtr& skeleton) {
    auto sprite = create();
    if (!sprite->initWithFile(file, skeleton))
        return nullptr;
    // Reached only after a successful load, so a failure leaves the skeleton unchanged. The
    // skeleton must not be null here.
    skeleton->add(sprite);
    return sprite;
}

std::shared_ptr<SkeletonSprite> SkeletonSprite::create(const std::string& file, const Rect& part,
                                                       const SkeletonPtr& skeleton) {
    auto sprite = create();
    if (!sprite->initWithFile(file, part, skeleton))
        return nullptr;
    skeleton->add(sprite);
    return sprite;
}

bool SkeletonSprite::initWithFile(const std::string& file, const SkeletonPtr& figure) {
    return logUnless(!file.empty(), "Invalid filename for sprite") && load(file, figure);
}

bool SkeletonSprite::initWithFile(const std::string& file, const Rect& part,
                                  const SkeletonPtr& figure) {
    if (!logUnless(!file.empty(), "") || !load(file, figure))
        return false;
    // load has already shown the whole picture; this narrows it to the part.
    showFrame(picture(), part);
    return true;
}

bool SkeletonSprite::load(const std::string& file, const SkeletonPtr& figure) {
    const Picture loaded = assets().picture(file);
    if (!loaded.texture)
        return false;
    skeleton = figure;
    showFrame(loaded);
    setUpdating(true);
    return true;
}

void SkeletonSprite::AttachBone(const std::string& name) {
    // Stored before the check because GetBone looks the bone up by this name. An unknown name is
    // cleared again, which detaches the sprite from its former bone as well.
    boneName = name;
    if (!logUnless(GetBone() != nullptr, "Argument must be non-NULL, Can not find Bone"))
        boneName.reset();
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

// The scales are added, not multiplied: to keep the bone's own size pass 0, since 1 would turn a
// bone scale of 1 into 2.
void SkeletonSprite::AttachBone(const std::string& name, float x, float y, float scaleX,
                                float scaleY, float rotation) {
    AttachBone(name, x, y);
    SetOffsetRotation(rotation);
    SetOffsetScaleX(scaleX);
    SetOffsetScaleY(scaleY);
}

const Bone* SkeletonSprite::GetBone() const {
    const Skeleton* figure = getSkeletonNode();
    // Looked up anew on each call, so no bone pointer is kept that could outlive the skeleton.
    return figure && boneName ? figure->findBone(*boneName) : nullptr;
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& name) {
    const Skeleton* figure = getSkeletonNode();
    logUnless(figure && figure->hasAnimation(name), "Invalid Animation Name");
    excludedAnimations.push_back(name);
}

void SkeletonSprite::update(float /*seconds*/) {
    const Bone* bone = GetBone();
    if (!bone)
        return;
    if (attachedScaling)
        setScale({bone->worldScale().x + offsetScale.x, bone->worldScale().y + offsetScale.y});
    // Bones turn anticlockwise, sprites clockwise.
    if (attachedRotation)
        setRotation(offsetRotation - bone->pose.rotation);
    if (attachedPosition)
        setPosition(bone->worldPosition() + offset);
}

} // namespace pet
