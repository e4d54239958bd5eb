/*
 * Plays the melody game by ear: hearNotes collects what the speaker sings and tapAnimal answers. A
 * playback is one note longer than the score, so the score a test has reached tells how many notes
 * come next. The start method fixes the melody, which makes the due animal known at each step.
 */
#include "tests/minigames/MusicalPlay.h"

namespace pet {
namespace {

class MusicalGame : public GameTest {
public:
    void start(std::uint32_t melody) {
        // Melodies count from 1 and draws from 0. The draw is queued before the screen opens, so
        // that the new round finds it.
        roll({melody - 1});
        enter(Screen::Musical, {{keys::coins, 0}, {keys::unlockLevel, 1}});
    }
};

TEST_F(MusicalGame, EveryMelodyCanBeRepeatedToItsEnd) {
    std::uint32_t number = 0;
    for (const std::vector<int>& melody : {std::vector{1, 1, 2, 3, 1, 1, 4, 3},
                                           {2, 3, 2, 1, 4, 4, 4, 3},
                                           {3, 4, 1, 2, 3, 3, 1, 4},
                                           {4, 4, 4, 2, 3, 3, 2, 1}}) {
        start(++number);
        // The last repetition starts at score 7 and hears 8 notes, so it returns the whole melody.
        EXPECT_EQ(playMusicalGame(*this), melody);
        EXPECT_THAT(texts(), ElementsAre("8", "Score", "8"));
        EXPECT_EQ(sprites("Music.png").size(), 8U);
        EXPECT_FALSE(shows("pause.png") || shows("play_pause.png"));
        EXPECT_THAT(sounds().back(), HasSubstr("correctSound"));
        EXPECT_EQ(stored(keys::unlockLevel), 2);
        EXPECT_EQ(stored(keys::coins), 0);

        replay(*this);
        // The coins are stored on the way out of the board, not when it appears.
        EXPECT_EQ(stored(keys::coins), 8);
        EXPECT_EQ(shownScore(*this), 0);
    }
}

TEST_F(MusicalGame, AWrongTapShowsTheRightAnimalAndCostsOnlyAMoment) {
    start(2);
    repeatMelody(*this);
    hearNotes(*this, 2);
    wait(0.7);
    // Melody 2 begins 2, 3: the first tap is right and the second wrong, so the hand points at
    // animal 3.
    tapAnimal(*this, 2);
    tapAnimal(*this, 4);
    wait(0.2);
    EXPECT_THAT(sounds().back(), HasSubstr("incorrectSound"));
    EXPECT_THAT(centreOf(sprite("cancelCharacter.png")), isNear({766, 173}));
    EXPECT_THAT(centreOf(sprite("minigame_hand")), isNear({281, 159}));

    tapAnimal(*this, 3);
    EXPECT_FALSE(shows("minigame_hand"));
    EXPECT_EQ(shownScore(*this), 1);
    wait(0.4);
    // The tap on 3 during the hint did not count. Now it does, and the 2 need not be repeated.
    tapAnimal(*this, 3);
    EXPECT_EQ(shownScore(*this), 2);
}

TEST_F(MusicalGame, TapsAreNotJudgedWhileNoNoteIsDue) {
    const auto expectDeaf = [&] {
        // Two different animals are tapped, so at least one would be wrong and leave a sound or a
        // cross if taps were judged.
        forgetSounds();
        tapAnimal(*this, 1);
        tapAnimal(*this, 2);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_FALSE(shows("cancelCharacter.png"));
    };
    start(1);
    expectDeaf();

    // Repeated so early that the playback's own timer switches the taps on again.
    hearNotes(*this, 1);
    tapAnimal(*this, 1);
    wait(1);
    expectDeaf();

    repeatMelody(*this);
    // At score 2 the playback has three notes, so it is still running after two.
    hearNotes(*this, 2);
    expectDeaf();
    EXPECT_EQ(shownScore(*this), 2);
}

TEST_F(MusicalGame, ThePauseHoldsTheMelodyWhichGoesOnFromThere) {
    start(3);
    repeatMelody(*this);
    repeatMelody(*this);
    hearNotes(*this, 1);
    forgetSounds();
    pauseGame(*this);
    wait(5);
    EXPECT_EQ(timesPlayed("animal"), 0);
    playOn(*this);
    // The third playback is 3, 4, 1. The 3 was heard before the pause, so 4 and 1 remain.
    EXPECT_THAT(hearNotes(*this, 2), ElementsAre(4, 1));
}

} // namespace
} // namespace pet
