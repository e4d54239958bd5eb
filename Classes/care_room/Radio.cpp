/*
 * Builds the radio and plays a randomly chosen track while coloured notes rise from it. startRadio
 * resets the count and schedules the rest: the track starts almost at once, and musicTimer then
 * sends out notes every second until it ends the music.
 */
#include "Classes/care_room/HomeScreen.h"

namespace pet {
namespace {

constexpr int secondsOfMusic = 6;

struct Note {
    const char* file;
    Point at;
};

constexpr Note red{"note_red.plist", {794, 226}};
constexpr Note blue{"note_darkBlue.plist", {794, 223}};
constexpr Note green{"note_green.plist", {794, 220}};
// Indexed by track number less one, so track 4 takes entry 3, a blue note. The length also bounds
// the draw in playRadioMusic, so each entry needs its own music file.
constexpr std::array noteOfTrack{red, blue, green, blue, red, green};

} // namespace

void HomeScreen::buildRadio() {
    const ActionPtr shrink = scaleTo(0.2, design.uniform(0.95));
    const ActionPtr bounceBack = bounceOut(scaleTo(0.2, design.uniform()));
    radio = place("radio.png", {.at = {778, 182}});
    radio->run(forever(
        sequence(delay(3), shrink, bounceBack, easeIn(shrink, design.uniform()), bounceBack)));
}

void HomeScreen::startRadio() {
    isRadioReady = false;
    radioSeconds = 0;
    radio->run(wobble());
    every(1, &HomeScreen::musicTimer);
    after(0.001, &HomeScreen::playRadioMusic);
    after(2, &HomeScreen::TrackPlaySound);
}

void HomeScreen::playRadioMusic() {
    audio().stopAllEffects();
    radioTrack = randomBetween(1, noteOfTrack.size());
    play(format("music %d.mp3", radioTrack));
}

void HomeScreen::musicTimer() {
    const Note& note = noteOfTrack[radioTrack - 1];
    emit(note.file, design.at(note.at), particlesZ);
    // The sixth tick silences all effects, not just the track, and takes the timer off.
    if (++radioSeconds == secondsOfMusic) {
        audio().stopAllEffects();
        unschedule(&HomeScreen::musicTimer);
    }
}

} // namespace pet
