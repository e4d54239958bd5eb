#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The musical game: four animals sing more and more of a melody, and the child taps it back.
/// The layer's touch switch tells whether taps are judged.
class MusicalMinigame : public MiniGameFrame, public Creatable<MusicalMinigame> {
public:
    static constexpr int characterCount = 4;
    static constexpr int melodyLength = 8;

    MusicalMinigame();
    void init();

private:
    /// Numbered from 1, as their pictures and voices are.
    struct Character {
        int number = 0;
        Sprite* sprite = nullptr;
        Sprite* ring = nullptr;
        Sprite* hintHand = nullptr;
        Sprite* cancelMark = nullptr;
    };

    void buildNoteLine();
    void buildCharacters();

    void music_Sequence_Call();
    void setTouchOn() { setTouchEnabled(true); }
    const Character& singerOf(int note) const;
    static void sing(const Character& character);
    static void CharacterAnimatation(const Character& character);

    bool onTouchesBegan(const Touch& touch) override;
    void judge(const Character& tapped);
    void TapCharacterAnimatation(const Character& character) const;
    void completePrefix();
    void HandIndicatorAnimatation() const;
    static void playIncorrectSound();

    std::array<Character, characterCount> characters{};
    std::array<Sprite*, melodyLength> noteSprites{};

    int melodyNo = 1;
    /// How much of the melody is to be repeated, and how much of that has been.
    int notesPlayed = 0;
    int tapsDone = 0;
};

} // namespace pet
