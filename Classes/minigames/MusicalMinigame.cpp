/*
 * Plays a growing prefix of one melody and checks the taps that repeat it. `music_Sequence_Call`
 * lengthens the prefix by a note and plays it, `onTouchesBegan` finds the tapped character, and
 * `judge` compares it with the note that is due. A finished prefix goes to `completePrefix`, which
 * schedules the next playback or, after eight notes, ends the round. `notesPlayed` and `tapsDone`
 * carry the progress between these steps, and the touch switch closes the gaps between them.
 */
#include "Classes/minigames/MusicalMinigame.h"

#include "Classes/shell/Sounds.h"

namespace pet {
namespace {

/// Each note is the number of the character that sings it.
constexpr std::array<std::array<int, MusicalMinigame::melodyLength>, 4> melodies{{
    {1, 1, 2, 3, 1, 1, 4, 3},
    {2, 3, 2, 1, 4, 4, 4, 3},
    {3, 4, 1, 2, 3, 3, 1, 4},
    {4, 4, 4, 2, 3, 3, 2, 1},
}};

struct Seat {
    Point character;
    Point ring;
    Point shadow;
    Point hand;
    Point cancelMark;
    float secondsBetweenBlinks;
};

// In the order of the characters' numbers, so character 1 sits at index 0. The blink intervals
// differ so that the four do not blink in step.
constexpr std::array<Seat, MusicalMinigame::characterCount> seats{{
    {{214, 490}, {214, 479}, {214, 471}, {285, 449}, {214, 472}, 3},
    {{778, 490}, {778, 480}, {778, 490}, {859, 463}, {785, 481}, 4},
    {{202, 200}, {202, 200}, {202, 200}, {281, 159}, {207, 166}, 5},
    {{778, 200}, {778, 200}, {778, 200}, {845, 157}, {766, 173}, 4.5},
}};

constexpr std::array<Point, MusicalMinigame::melodyLength> notePositions{{
    {254, 718},
    {339, 718},
    {424, 718},
    {512, 718},
    {601, 718},
    {667, 718},
    {733, 718},
    {820, 718},
}};

constexpr Colour royalBlue{65, 105, 225};
constexpr float secondsPerNote = 0.6;

constexpr int sparkleZ = 0;
constexpr int characterZ = 2;
constexpr int hintZ = 3;

// The values go into the file names: character 2 with `EyesShut` gives "char2_3.png".
enum class Face { Singing = 1, EyesHalfShut, EyesShut };

std::string pictureOf(int character) {
    return format("character_%d.png", character);
}

std::string pictureOf(int character, Face face) {
    return format("char%d_%d.png", character, static_cast<int>(face));
}

ActionPtr idleAction(int character, float secondsBetween) {
    const std::string halfShut = pictureOf(character, Face::EyesHalfShut);
    // The last picture is the plain one, so the eyes stay open through the next delay.
    return forever(sequence(delay(secondsBetween),
                            flipBook(0.1, {halfShut, pictureOf(character, Face::EyesShut), halfShut,
                                           pictureOf(character)})));
}

// Meant for sprites that start at opacity 0. The fades add 0.2 seconds: the ring's half second
// becomes 0.7, so it is still fading as the next note starts 0.6 seconds after its own.
ActionPtr flashing(ActionPtr meanwhile) {
    return sequence(fadeIn(0.1), std::move(meanwhile), fadeOut(0.1));
}

} // namespace

// With no timer board there is no countdown, so the round ends only through `completePrefix`.
MusicalMinigame::MusicalMinigame()
    : MiniGameFrame({.screen = Screen::Musical,
                     .background = "minigame3_background.png",
                     .design = DesignSpace::oriented(),
                     .scoreBoardAt = {89, 730},
                     .timerBoardAt = std::nullopt,
                     .payout = Payout::OnLeaving,
                     .unlocks = 2}) {}

void MusicalMinigame::init() {
    buildFrame();
    // Counted from 1; `singerOf` takes the one off again.
    melodyNo = randomBelow(melodies.size()) + 1;
    playOneOf("ANIMAL_VICE_", 2);
    buildNoteLine();
    buildCharacters();
    after(1.5, &MusicalMinigame::music_Sequence_Call);
    setTouchOn();
}

void MusicalMinigame::buildNoteLine() {
    place("music-line.png", {.at = {507, 717}});
    for (int note = 0; note < melodyLength; ++note) {
        // At scale 0 the note cannot be seen until `completePrefix` grows it, so the line fills by
        // one note for each prefix repeated.
        noteSprites[note] = place("Music.png", {.at = notePositions[note], .scale = 0});
        noteSprites[note]->setColour(royalBlue);
    }
}

void MusicalMinigame::buildCharacters() {
    for (int number = 1; number <= characterCount; ++number) {
        const Seat& seat = seats[number - 1];
        Character& character = characters[number - 1];
        character = {
            .number = number,
            .sprite = place(pictureOf(number), {.at = seat.character, .z = characterZ}),
            .ring = place(format("round%d.png", number),
                          {.at = seat.ring, .scale = design.scale(1.3), .opacity = 0}),
            .hintHand =
                place("minigame_hand1.png", {.at = seat.hand, .z = hintZ, .visible = false}),
            .cancelMark = place(
                "cancelCharacter.png",
                {.at = seat.cancelMark, .scale = design.uniform(0.3), .z = hintZ, .opacity = 0}),
        };
        place("Charactershadow.png", {.at = seat.shadow});
        character.sprite->run(idleAction(number, seat.secondsBetweenBlinks));
    }
}

void MusicalMinigame::music_Sequence_Call() {
    // Every playback starts the repeat from the first note, and this must be reset together with
    // the longer prefix, since the two being equal means that no tap is due.
    tapsDone = 0;
    ++notesPlayed;
    std::vector<ActionPtr> notes;
    for (int note = 0; note < notesPlayed; ++note) {
        // The singer is looked up when the note sounds. With three notes they start at 0, 0.6 and
        // 1.2 seconds, and taps are switched on at 1.8.
        notes.push_back(call([this, note] { CharacterAnimatation(singerOf(note)); }));
        notes.push_back(delay(secondsPerNote));
    }
    run(sequence(std::move(notes)));
    after(secondsPerNote * static_cast<float>(notesPlayed), &MusicalMinigame::setTouchOn);
}

const MusicalMinigame::Character& MusicalMinigame::singerOf(int note) const {
    // Both numbers are turned into indexes here: melody 2 at note 1 holds a 3, which is
    // `characters[2]`. `note` must stay below `melodyLength`, or `at` throws.
    return characters[melodies[melodyNo - 1].at(note) - 1];
}

void MusicalMinigame::sing(const Character& character) {
    play(format("animal %d.mp3", character.number));
    // Runs beside the endless blinking on the same sprite and ends on the plain picture, so the
    // mouth does not stay open.
    character.sprite->run(
        flipBook(0.5, {pictureOf(character.number, Face::Singing), pictureOf(character.number)}));
}

void MusicalMinigame::CharacterAnimatation(const Character& character) {
    sing(character);
    character.ring->run(flashing(rotateTo(0.5, 720)));
}

bool MusicalMinigame::onTouchesBegan(const Touch& /*touch*/) {
    // Done before the checks below, so a touch hides the hint even while taps are not judged.
    for (const Character& character : characters)
        character.hintHand->setVisible(false);
    // Before the first playback, and after a prefix that was repeated early, no note is due.
    if (!isTouchEnabled() || tapsDone == notesPlayed)
        return true;
    for (const Character& character : characters) {
        if (isTouching(character.sprite)) {
            judge(character);
            // One touch is judged once at most, even where two sprites overlap.
            break;
        }
    }
    return true;
}

void MusicalMinigame::judge(const Character& tapped) {
    const Character& expected = singerOf(tapsDone);
    if (tapped.number == expected.number) {
        TapCharacterAnimatation(tapped);
        // `tapsDone` moves on only for a right tap. After a miss the child goes on from the same
        // note, not from the start of the prefix.
        if (++tapsDone == notesPlayed)
            completePrefix();
        return;
    }
    const ActionPtr cancelFlash = flashing(delay(0.5));
    tapped.cancelMark->run(cancelFlash);
    // The hand appears over the character that was due, while the cancel mark flashes on the one
    // tapped.
    expected.hintHand->setVisible(true);
    HandIndicatorAnimatation();
    setTouchEnabled(false);
    after(0.6, &MusicalMinigame::setTouchOn);
}

void MusicalMinigame::TapCharacterAnimatation(const Character& character) const {
    sing(character);
    character.sprite->run(
        sequence(scaleTo(0.2, design.uniform(1.2)), scaleTo(0.2, design.uniform())));
}

void MusicalMinigame::completePrefix() {
    // `notesPlayed` still counts the prefix just finished, so its last note is the one to show:
    // after three notes, index 2.
    Sprite* note = noteSprites[notesPlayed - 1];
    note->run(backOut(scaleTo(0.2, design.uniform())));
    sparkle(note->position(), sparkleZ);
    addPoint();
    playPraise();
    // A `setTouchOn` that is still pending can undo this. If the first note is tapped 0.3 seconds
    // into its playback, touches come back at 0.6; `onTouchesBegan` then ignores them because
    // `tapsDone` equals `notesPlayed`.
    setTouchEnabled(false);
    if (notesPlayed < melodyLength) {
        after(2, &MusicalMinigame::music_Sequence_Call);
        return;
    }
    // The round ends before the board opens, since that is what leaves the board without a play
    // button. The pause button goes at once, so that the board cannot be opened by it in the
    // second between.
    endRound();
    hidePauseButton();
    after(1, [this] { openBoard(); });
}

void MusicalMinigame::HandIndicatorAnimatation() const {
    playIncorrectSound();
    const ActionPtr handAction = flipBook(0.5, {"minigame_hand2.png", "minigame_hand1.png"});
    // All four hands run the action, but only the one that `judge` made visible is seen.
    for (const Character& character : characters)
        character.hintHand->run(repeat(sequence(delay(1), flashing(handAction)), 2));
}

void MusicalMinigame::playIncorrectSound() {
    // Cuts off the animals' voices so that they do not sound over the narrator.
    audio().stopAllEffects();
    playOneOf("incorrectSound", 9);
}

} // namespace pet
