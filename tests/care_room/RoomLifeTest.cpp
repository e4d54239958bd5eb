/*
 * Lets the room run for long stretches and watches sleep, thoughts, radio, prompts and the panda's
 * answers to touch. Where a test needs one particular outcome, it sets the random draw with roll
 * shortly before the draw is due. Waiting moves the game's clock, so expectations are placed just
 * before and just after the moment at which something should happen.
 */
#include "tests/care_room/CareRoomTest.h"
#include "tests/panda/PandaLooks.h"

namespace pet {
namespace {

TEST_F(CareRoom, SleepRestoresEnergyAndShutsOutTouchesAndThoughts) {
    enterRoom({{energyKey, 30}});
    tap("Lamp1.png");
    // A drag that begins on the lamp but ends elsewhere must not wake the panda.
    drag(centreOf(sprite("Lamp2.png")), pandasTummy);
    tap(pandasTummy);
    wait(60);
    EXPECT_TRUE(shows("Lamp2.png"));
    EXPECT_TRUE(shows("eye1_L.png"));
    EXPECT_EQ(smile(), 50);
    EXPECT_EQ(stored(energyKey), 59);
    for (const Sprite* picture : sprites(""))
        EXPECT_THAT(picture->picture().file, Not(HasSubstr("bubble")));

    tap("Lamp2.png");
    // A minute of sleep had stored 29 points; the thirtieth is there once the lamp is lit.
    EXPECT_EQ(stored(energyKey), 60);
    EXPECT_TRUE(shows("eyeball_L.png"));
    EXPECT_EQ(emitters("Z_sleeping.plist"), 0);
    wait(29.5);
    // Draw 22 is the fourth fruit: the lamp is 0, the mini games are 1 to 10, the tricks 11 to 18
    // and the fruits 19 to 22.
    roll({22});
    wait(1);
    EXPECT_TRUE(shows("fruit4_bubble.png"));
    EXPECT_EQ(energy(), 60);
}

// A thought comes by chance only, so without this a missing bubble would go unnoticed.
TEST_F(CareRoom, EveryThoughtHasItsBubble) {
    // The order matters, as the index in this list is the number drawn for the thought. It ends up
    // with 1 + 10 + 8 + 4 = 23 entries.
    std::vector<std::string> bubbles{"lamp_bubble.png"};
    for (const auto& [topic, count] : {std::pair{"minigames", 10}, {"tricks", 8}, {"fruit", 4}}) {
        for (int number = 1; number <= count; ++number)
            bubbles.push_back(format("%s%d_bubble.png", topic, number));
    }
    enterRoom();
    wait(29);
    for (int thought = 0; thought < static_cast<int>(bubbles.size()); ++thought) {
        roll({static_cast<std::uint32_t>(thought)});
        // Together with the 29 seconds below, this makes a round of 30, so each draw is set about
        // a second before its thought appears.
        wait(1);
        EXPECT_TRUE(shows(bubbles[thought])) << bubbles[thought];
        wait(29);
    }
}

TEST_F(CareRoom, TheSnoringStaysInTheRoom) {
    for (const bool byBackKey : {false, true}) {
        enterRoom();
        tap("Lamp1.png");
        // Remembers the snoring by its index, since it is the latest effect now but others may
        // follow.
        const std::size_t snore = speaker.effects.size() - 1;
        toggleWheel(*this);
        // Without this check the test would also pass if the snoring had ended earlier or never
        // looped.
        ASSERT_TRUE(speaker.effects[snore].loops && !speaker.effects[snore].isStopped);
        byBackKey ? pressBack() : tap("prev.png");
        waitForScreen("StartupScreen");
        EXPECT_TRUE(speaker.effects[snore].isStopped);
    }
}

TEST_F(CareRoom, TheRadioPlaysSixSecondsWithTheNotesOfItsTrack) {
    enterRoom();
    // Draws count from 0, so 3 selects the fourth track.
    roll({3, 1});
    tap("radio.png");
    // Tapped again while it plays, the radio must not start a second track.
    tap("radio.png");
    wait(5.8);
    EXPECT_THAT(sounds(), ElementsAre("music 4.mp3", "the panda loves music.mp3"));
    EXPECT_GT(emitters("note_darkBlue.plist"), 0);
    EXPECT_FALSE(speaker.effects.front().isStopped);
    wait(0.3);
    EXPECT_TRUE(speaker.effects.front().isStopped);
    wait(3);
    EXPECT_EQ(emitters("note_darkBlue.plist"), 0);
}

TEST_F(CareRoom, PromptsTakeTurnsTwentySecondsAfterTheLastLine) {
    enterRoom();
    roll({1});
    wait(61);
    // At twenty seconds apart, three prompts fit into 61 seconds; the third may be any line.
    EXPECT_THAT(sounds(), ElementsAre("come back.mp3", "let's play some music for the panda.mp3",
                                      testing::_));
    wait(10);
    // A line spoken halfway through the pause starts the count anew: silence is expected after
    // 19.5 seconds and one prompt by 20.5.
    the<HomeScreen>().dustSound();
    forgetSounds();
    wait(19.5);
    EXPECT_THAT(sounds(), IsEmpty());
    wait(1);
    EXPECT_EQ(sounds().size(), 1U);
}

TEST_F(CareRoom, MutedNothingIsHeard) {
    enterRoom();
    toggleWheel(*this);
    tap("sound_on.png");
    EXPECT_TRUE(shows("sound_off.png"));
    forgetSounds();
    strokePanda(*this);
    tap("radio.png");
    toggleShelf(*this);
    feed(*this, 2);
    buyFruit(*this, 2);
    washPanda(*this);
    application().enterBackground();
    application().enterForeground();
    wait(45);
    // Makes sure that effects were started at all, as the loop below would pass on an empty list.
    EXPECT_GT(sounds().size(), 10U);
    EXPECT_EQ(timesPlayed("music "), 0);
    for (const auto& effect : speaker.effects)
        EXPECT_FALSE(effect.wasAudible) << effect.file;

    tap("sound_off.png");
    EXPECT_EQ(speaker.effectsVolume(), 0.5);
}

TEST_F(CareRoom, AfterTenMinutesOfMischiefThePandaIsWhole) {
    enterRoom();
    const auto whole = looksOf(the<Panda>());
    for (const WallTime end = clock + std::chrono::minutes(10); clock < end;) {
        // Of eight whims one switches the lamp, one drags to the tummy and the other six tap it.
        const int whim = randomBelow(8);
        if (whim == 0)
            tap(shows("Lamp1.png") ? "Lamp1.png" : "Lamp2.png");
        else if (whim == 1)
            drag({927, 262}, pandasTummy);
        else
            tap(pandasTummy);
        // Anything from no pause to 149 frames, so that touches also land in the middle of an
        // earlier answer.
        wait(static_cast<float>(randomBelow(150)) * frame);
    }
    // The panda was awake when its looks were recorded, so it has to be awake for the comparison.
    if (shows("Lamp2.png"))
        tap("Lamp2.png");
    // By itself, within one round of its idling
    waitUntil([&] { return looksOf(the<Panda>()) == whole; });
}

// A quick child taps as soon as the panda will answer, at the very start of each window.
TEST_F(CareRoom, ThePandaAnswersTapsAsReadilyAfterManyAnswersAsAtFirst) {
    // Measures the share of frames within twenty seconds in which the panda would take a tap.
    const auto shareReady = [this] {
        int ready = 0;
        int frames = 0;
        for (const WallTime end = clock + std::chrono::seconds(20); clock < end; ++frames) {
            ready += the<Panda>().isReady ? 1 : 0;
            wait(frame);
        }
        return static_cast<double>(ready) / frames;
    };
    enterRoom();
    const double atFirst = shareReady();
    // A first share close to 0 would make the comparison at the end meaningless.
    EXPECT_GT(atFirst, 0.3);
    for (int answer = 0; answer < 8; ++answer) {
        ASSERT_TRUE(waitUntil([this] { return the<Panda>().isReady; }));
        tap(pandasTummy);
        wait(7);
    }
    // Leaves a fifth of slack for chance: after 0.5 at first, anything above 0.4 passes.
    EXPECT_GT(shareReady(), 0.8 * atFirst);
}

TEST_F(CareRoom, TheOlderShelfButtonsHandOutFruitAndOpenTheShop) {
    enterRoom({{keys::fruitStock(4), 3}});
    Node button;
    // The tag less 1000 is the number of the fruit; 1001, used further down, opens the shop
    // instead.
    button.setTag(1004);
    the<HomeScreen>().PannelMenuItem_touched(button);
    the<HomeScreen>().PandaEatingEffect();
    EXPECT_TRUE(shows("pannelfruit4"));
    EXPECT_EQ(stored(keys::fruitStock(4)), 2);
    button.setTag(1001);
    the<HomeScreen>().PannelMenuItem_touched(button);
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("100", "120", "140", "160"));
}

} // namespace
} // namespace pet
