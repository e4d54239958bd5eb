#pragma once

#include "Classes/shell/Globals.h"
#include "engine/nodes/Skeleton.h"

namespace pet {

/// A picture that rides on one bone of a skeleton.
class SkeletonSprite : public Sprite {
public:
    using SkeletonPtr = std::shared_ptr<Skeleton>;

    /// Each adds the sprite to the skeleton. Null when the picture cannot be loaded.
    static std::shared_ptr<SkeletonSprite> create(const std::string& file,
                                                  const SkeletonPtr& skeleton);
    static std::shared_ptr<SkeletonSprite> create(const std::string& file, const Rect& part,
                                                  const SkeletonPtr& skeleton);
    /// Without a picture or a skeleton.
    static std::shared_ptr<SkeletonSprite> create() { return std::make_shared<SkeletonSprite>(); }
    bool initWithFile(const std::string& file, const SkeletonPtr& figure);
    bool initWithFile(const std::string& file, const Rect& part, const SkeletonPtr& figure);

    /// Keeps the offsets that it is not given.
    void AttachBone(const std::string& name);
    void AttachBone(const std::string& name, float x, float y);
    void AttachBone(const std::string& name, float x, float y, float scaleX, float scaleY,
                    float rotation);
    const Bone* GetBone() const;
    Skeleton* getSkeletonNode() const { return skeleton.lock().get(); }

    // What it copies from the bone
    void CanUpdateScaling(bool isOn) { attachedScaling = isOn; }
    void CanUpdateRotation(bool isOn) { attachedRotation = isOn; }
    void CanUpdatePosition(bool isOn) { attachedPosition = isOn; }
    bool GetAttachedScaling() const { return attachedScaling; }
    bool GetAttachedRotation() const { return attachedRotation; }
    bool GetAttachedPosition() const { return attachedPosition; }

    // What it adds to that, the scales too
    void SetOffsetPosition(float x, float y) { offset = {x, y}; }
    void SetOffsetRotation(float degrees) { offsetRotation = degrees; }
    void SetOffsetScaleX(float scale) { offsetScale.x = scale; }
    void SetOffsetScaleY(float scale) { offsetScale.y = scale; }
    float GetOffsetX() const { return offset.x; }
    float GetOffsetY() const { return offset.y; }
    float GetOffsetRotation() const { return offsetRotation; }
    float GetOffsetScaleX() const { return offsetScale.x; }
    float GetOffsetScaleY() const { return offsetScale.y; }

    // Kept for callers; the sprite acts on none of these
    void SetForcedVisibility(bool isForced) { forcedVisibility = isForced; }
    bool GetForcedVisibility() const { return forcedVisibility; }
    void SetTrack(int number) { track = number; }
    int GetTrack() const { return track; }
    void ExcludedAnimationInList(const std::string& name);
    std::vector<std::string> excludedAnimations;

    void update(float seconds) override;

private:
    bool load(const std::string& file, const SkeletonPtr& figure);

    std::weak_ptr<Skeleton> skeleton;
    std::optional<std::string> boneName;
    Point offset;
    Scale offsetScale = 0;
    float offsetRotation = 0;
    bool attachedScaling = true;
    bool attachedRotation = true;
    bool attachedPosition = true;
    bool forcedVisibility = false;
    int track = 0;
};

} // namespace pet
