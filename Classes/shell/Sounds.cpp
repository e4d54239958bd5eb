/*
 * Plays effects and sets volumes by the `isSound` switch. Playing does not look at the switch;
 * muting works through the volumes alone.
 */
#include "Classes/shell/Sounds.h"

namespace pet {

void applySoundSwitch(Volumes whenOn) {
    audio().setMusicVolume(globals.isSound ? whenOn.music : 0);
    setEffectsVolume(whenOn.effects);
}

void setEffectsVolume(float volume) {
    audio().setEffectsVolume(globals.isSound ? volume : 0);
}

EffectId play(const std::string& file) {
    return audio().playEffect(file);
}

EffectId playOneOf(const std::string& stem, int count) {
    // With 7 members the draw runs from 0 to 6, giving files 1 to 7.
    return play(format("%s%d.mp3", stem.c_str(), randomBelow(count) + 1));
}

void playClick() {
    play("OTHER  BUTTON.mp3");
}

void playPraise() {
    playOneOf("correctSound", 7);
}

} // namespace pet
