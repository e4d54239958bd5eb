#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// Plays an effect for as long as the action runs, and cuts it off when it ends or is stopped.
class SoundAction : public Action {
public:
    SoundAction() : Action(0) {}

    /// Any `loopFlag` but 0 loops the effect.
    static std::shared_ptr<SoundAction> create(std::string fileName, float seconds, int loopFlag);
    void init(std::string file, float seconds, int loops);

    const std::string& getFileName() const { return fileName; }
    /// The effect that was started last; 0 before the first.
    EffectId getID() const { return soundId; }
    int getIDD() const { return loopFlag; }

    std::shared_ptr<SoundAction> clone() const;
    std::shared_ptr<SoundAction> reverse() const { return clone(); }

    std::unique_ptr<Motion> start(Performance& performance) const override;
    ActionPtr reversed() const override { return reverse(); }

private:
    std::string fileName;
    int loopFlag = 0;
    mutable EffectId soundId = 0;
};

} // namespace pet
