#pragma once

#include "tests/minigames/FramePlay.h"

// Plays the musical game by touches and by ear.
namespace pet {

inline void tapAnimal(GameTest& game, int animal) {
    constexpr std::array<Point, 4> animals{{{214, 490}, {778, 490}, {202, 200}, {778, 200}}};
    game.tap(animals.at(animal - 1));
}

/// Waits until that many more notes have begun, and tells which animals sang them.
inline std::vector<int> hearNotes(GameTest& game, int count) {
    const std::string voice = "animal ";
    std::vector<int> notes;
    std::size_t heard = game.speaker.effects.size();
    game.waitUntil([&] {
        for (; heard < game.speaker.effects.size(); ++heard) {
            if (const std::string& file = game.speaker.effects[heard].file; file.starts_with(voice))
                notes.push_back(std::stoi(file.substr(voice.size())));
        }
        return std::ssize(notes) >= count;
    });
    return notes;
}

/// Listens to the next playback to its end and repeats it. Returns its notes.
inline std::vector<int> repeatMelody(GameTest& game) {
    std::vector<int> notes = hearNotes(game, shownScore(game) + 1);
    game.wait(0.7);
    for (const int animal : notes)
        tapAnimal(game, animal);
    return notes;
}

/// Plays well until the result board shows its buttons. Returns the whole melody.
inline std::vector<int> playMusicalGame(GameTest& game) {
    std::vector<int> melody;
    for (int note = shownScore(game); note < 8; ++note)
        melody = repeatMelody(game);
    waitForBoardButtons(game, 2.2);
    return melody;
}

} // namespace pet
