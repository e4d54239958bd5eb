/*
 * Chooses what the voice says and what the panda thinks of. The spoken lines all go through say(),
 * which clears the waiting prompts, plays one clip and cues the lines that may follow, so each
 * line decides what comes after it. The thought bubble runs apart from this and only changes its
 * picture.
 */
#include "Classes/care_room/HomeScreen.h"
#include "Classes/shell/Motions.h"

namespace pet {
namespace {

// The seconds until a prompt.
constexpr float usual = 20;
constexpr float soon = 10;

} // namespace

// Of prompts that fall due together, the one that was started first silences the others.
void HomeScreen::startPrompts() {
    // These three are the basic set of prompts, and stopPrompts must name the same three.
    every(usual, &HomeScreen::idealSound);
    every(usual, &HomeScreen::letsPlayMusicSound);
    every(usual, &HomeScreen::letsFeedFoodSound);
}

void HomeScreen::stopPrompts() {
    unschedule(&HomeScreen::idealSound);
    unschedule(&HomeScreen::letsPlayMusicSound);
    unschedule(&HomeScreen::letsFeedFoodSound);
}

void HomeScreen::say(const std::vector<const char*>& clips, const std::vector<Cue>& next,
                     const std::vector<Callback>& calledOff) {
    // The clearing has to come before the cues are set below, or it would remove the ones just
    // scheduled.
    stopPrompts();
    unschedule(&HomeScreen::dustSound);
    unschedule(&HomeScreen::cleanSound);
    // For lines outside the basic set that may still be waiting, such as the praise that
    // startRadio schedules for two seconds later.
    for (const Callback line : calledOff)
        unschedule(line);
    play(clips.size() == 1 ? clips.front() : clips[randomBelow(static_cast<int>(clips.size()))]);
    // Cues recur: a line keeps coming back at its interval until another call of say() or
    // stopPrompts takes it off.
    for (const Cue& cue : next)
        every(cue.seconds, cue.line);
}

// Cues the other two prompts but not itself, so it stays silent until startPrompts or another line
// cues it again.
void HomeScreen::idealSound() {
    say({"aww the panda is missing you.mp3", "come back.mp3", "hurry up and continue.mp3"},
        {{&HomeScreen::letsPlayMusicSound, usual}, {&HomeScreen::letsFeedFoodSound, usual}});
}

void HomeScreen::letsPlayMusicSound() {
    say({"let's play some music for the panda.mp3"},
        {{&HomeScreen::idealSound, usual}, {&HomeScreen::letsFeedFoodSound, soon}},
        {&HomeScreen::TrackPlaySound});
}

void HomeScreen::letsFeedFoodSound() {
    // Calls off the praise for eating, so that it does not follow straight after the invitation to
    // feed. With no cues given, startPrompts sets all three prompts afresh.
    say({"let's feed something.mp3"}, {}, {&HomeScreen::foodEatingSound});
    startPrompts();
}

void HomeScreen::TrackPlaySound() {
    // The empty list leaves no prompt waiting after the praise; they return when startPrompts runs
    // or another line cues them.
    say({"that's so sweet.mp3", "the panda loves music.mp3", "he would surely enjoy the music.mp3",
         "very melodious.mp3"},
        {});
}

void HomeScreen::foodPannelSound() {
    say({"aww that must be delicious.mp3", "aww the fruit seems to be fresh.mp3",
         "panda would be loving them.mp3", "the panda would be loving it.mp3"},
        {});
    startPrompts();
}

void HomeScreen::foodEatingSound() {
    say({"hey he is enjoying that 1.mp3", "wow tasty hmmm so fresh and good.mp3"}, {});
    startPrompts();
}

void HomeScreen::idealFoodSound() {
    // Calls itself off as well, so that it speaks once even where it was set to recur.
    say({"the panda seems to be hungry.mp3", "let's feed something.mp3",
         "aww even i got hungry.mp3"},
        {{&HomeScreen::idealSound, usual},
         {&HomeScreen::letsFeedFoodSound, usual},
         {&HomeScreen::letsPlayMusicSound, usual}},
        {&HomeScreen::idealFoodSound});
}

void HomeScreen::talkOfWashing(const std::vector<const char*>& clips) {
    // Feeding and music are cued for 10 seconds and idealSound for 20. Feeding stands before music
    // in the list, which settles who speaks when both fall due together.
    say(clips,
        {{&HomeScreen::idealSound, usual},
         {&HomeScreen::letsFeedFoodSound, soon},
         {&HomeScreen::letsPlayMusicSound, soon}},
        {&HomeScreen::TrackPlaySound, &HomeScreen::foodEatingSound, &HomeScreen::foodPannelSound,
         &HomeScreen::idealFoodSound});
}

void HomeScreen::dustSound() {
    talkOfWashing({"apply the soap.mp3"});
}

void HomeScreen::cleanSound() {
    talkOfWashing({"wow the panda is clean now.mp3", "the panda is tottly clean now.mp3"});
}

void HomeScreen::buildThinkBubble() {
    // Anchored at its lower right corner, so the bubble grows up and to the left from that point.
    thinkBubble = place(lampThought, {.at = {447, 441}, .anchor = {1, 0}, .visible = false});
    thinkBubble->run(rocking(2));
    thinkBubble->run(
        forever(sequence(scaleTo(1, design.uniform(1.01)), scaleTo(1, design.uniform()))));
}

void HomeScreen::displayThinkbubble() {
    // The draw is from 23 pictures: the lamp, 10 mini games, 8 tricks and 4 fruits. Raising a
    // count requires a picture of that number, such as tricks8_bubble.png.
    std::vector<std::string> thoughts{lampThought};
    for (const auto& [topic, count] : {std::pair{"minigames", 10}, {"tricks", 8}, {"fruit", 4}}) {
        for (int number = 1; number <= count; ++number)
            thoughts.push_back(format("%s%d_bubble.png", topic, number));
    }
    thinkOf(thoughts[randomBelow(static_cast<int>(thoughts.size()))]);
    // The first step takes no time and shrinks the bubble to nothing, so that it visibly pops up
    // again even if it was already showing.
    thinkBubble->run(sequence(scaleTo(0, 0), scaleTo(0.2, design.uniform())));
}

void HomeScreen::thinkOf(const std::string& picture) {
    thinkBubble->setPicture(picture);
    thinkBubble->setVisible(true);
}

void HomeScreen::playExpretion() {
    // A turn that finds the panda not ready is skipped, not put off; the next one comes after
    // idleInterval.
    if (panda->isReady)
        panda->Idel_Expression();
}

} // namespace pet
