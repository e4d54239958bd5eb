/*
 * Decides whether a touch performs the chosen trick and plays out the verdict. judge() compares
 * the fingers and the way moved with the trick's gesture, then hands over to succeed() or
 * refuse(). Both end in rest(), which disarms judging and schedules touchPanda. The prompt, the
 * praise and the correction share the timers: each one cancels the other two when it speaks, so
 * that voices don't pile up.
 */
#include "Classes/shell/Sounds.h"
#include "Classes/tricks/PlayArea.h"

#include <array>

namespace pet {
namespace {

constexpr std::array praises{
    "hey very good keep doing it.mp3",
    "i'm sure the panda is enjoying.mp3",
    "lovely.mp3",
    "ok you did a great job.mp3",
    "so smart.mp3",
    "the panda is loving it.mp3",
    "wow so smart.mp3",
    "wow you're fabulous.mp3",
    "you genious.mp3",
};

constexpr std::array corrections{
    "a aw it's not that way.mp3",
    "aw what are you doing.mp3",
    "see the indication properly.mp3",
    "that's not correct.mp3",
    "that's wrong.mp3",
    "you going in a  wrong direction.mp3",
};

// The list must not be empty, as one line is always picked from it.
void sayOneOf(std::span<const char* const> lines) {
    play(lines[randomBelow(static_cast<int>(lines.size()))]);
}

/// One showing at a time, as two at once would carry a hand twice as far.
void runAfresh(Sprite* sprite, ActionPtr showing) {
    sprite->stopActions();
    sprite->run(std::move(showing));
}

} // namespace

// Expects touchPoint to be up to date. The start is noted before the checks below, so it is right
// even for a touch that begins while judging is disarmed.
void PlayArea::judge(TouchPhase phase, int fingers) {
    if (phase == TouchPhase::Began)
        beginPoint = touchPoint;
    if (!trick || !isArmed || !isTouchEnabled())
        return;
    const Gesture& gesture = trick->gesture;
    // At Began the offset is {0, 0}, because beginPoint has just been set to touchPoint.
    const bool isRight = fingers == gesture.fingers && gesture.fits(touchPoint - beginPoint);
    // Success and failure may wait for different phases. A right gesture outside winsOn, or a
    // wrong one outside failsOn, has no effect yet.
    if (isRight && phase == gesture.winsOn)
        succeed();
    else if (!isRight && phase == gesture.failsOn)
        refuse();
}

// Needs a trick, which judge() has checked. The praise waits a second, and the hint cycle stops as
// it has done its work.
void PlayArea::succeed() {
    if (trick->clip)
        play(trick->clip);
    after(1, &PlayArea::AppreciationSound);
    unschedule(&PlayArea::DisplayHandNotation);
    performTrick();
    rest(trick->restAfterSuccess);
}

void PlayArea::refuse() {
    PandaNoSignAnim();
    // Praise or a prompt still waiting on a timer would otherwise be heard around the correction.
    unschedule(&PlayArea::AppreciationSound);
    unschedule(&PlayArea::IdealTrickSound);
    after(0.3, &PlayArea::WrongIndicationSound);
    if (trick->hint.repeatsAtOnce)
        DisplayHandNotation();
    // On a timer of its own, which leaves the hint cycle its rhythm.
    if (trick->hint.repeatsLater)
        after(1, [this] { DisplayHandNotation(); });
    rest(trick->restAfterRefusal);
}

// Ends on Panda1.png, so the panda is left in its normal picture.
void PlayArea::PandaNoSignAnim() {
    pandaPicture->run(
        flipBook(0.2, {"PandaAnimNoSign13.png", "PandaAnimNoSign14.png", "Panda1.png"}));
}

void PlayArea::rest(float seconds) {
    isArmed = false;
    after(seconds, &PlayArea::touchPanda);
}

// Needs a trick, and the hands and pulses already built.
void PlayArea::DisplayHandNotation() {
    const Hint& hint = trick->hint;
    Sprite* hand = hintHand();
    // Set on each showing, because a hint with an end has moved the hand away.
    hand->setPosition(design.at(hint.start));
    if (hint.end) {
        // The move takes 1 s and the fades 1.5 s together, so the hand arrives when it is halfway
        // through fading out.
        runAfresh(hand, spawn(moveTo(1, design.at(*hint.end)), sequence(fadeIn(0.5), fadeOut(1))));
    } else {
        // A tap hint lasts 0.5 + 1 + 0.5 = 2 s, which fits into the 3 s cycle started by
        // buildHands(). The pulse matches the number of fingers and stays where buildProps() put
        // it.
        for (Sprite* sprite : {hand, hand == twoFingerHand ? twoFingerTapPulse : tapPulse})
            runAfresh(sprite, sequence(fadeIn(0.5), delay(1), fadeOut(0.5)));
    }
}

Sprite* PlayArea::hintHand() const {
    if (trick->hint.hand == Hint::Hand::TwoFingers)
        return twoFingerHand;
    return trick->hint.hand == Hint::Hand::Left ? leftHandHint : oneFingerHand;
}

void PlayArea::IdealTrickSound() {
    unschedule(&PlayArea::AppreciationSound);
    unschedule(&PlayArea::WrongIndicationSound);
    play("let's play some tricks with panda.mp3");
}

void PlayArea::AppreciationSound() {
    unschedule(&PlayArea::IdealTrickSound);
    unschedule(&PlayArea::WrongIndicationSound);
    sayOneOf(praises);
}

// Also ends the repeating prompt that buildRoom() started.
void PlayArea::WrongIndicationSound() {
    unschedule(&PlayArea::AppreciationSound);
    unschedule(&PlayArea::IdealTrickSound);
    sayOneOf(corrections);
}

} // namespace pet
