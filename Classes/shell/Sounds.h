#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

struct Volumes {
    float music = 0.3;
    float effects = 0.5;
};

/// Sets these volumes while `isSound` is on, and silence while it is off.
void applySoundSwitch(Volumes whenOn = {});
/// Silence too while `isSound` is off.
void setEffectsVolume(float volume);

EffectId play(const std::string& file);
/// Plays one of a family numbered from 1, such as "correctSound" with 7 members.
EffectId playOneOf(const std::string& stem, int count);
void playClick();
void playPraise();

} // namespace pet
