#include "Classes/minigames/MiniGameFrame.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Language.h"
#include "Classes/shell/Motions.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/StoredKeys.h"

#include <utility>

namespace pet {
namespace {

constexpr int BOARD_MENU_TAG = 105;
constexpr int BOARD_PLAY_TAG = 106;
constexpr int BOARD_REPLAY_TAG = 107;

constexpr int pauseButtonZ = 5;
// Above all of the play, or a mark that the pause holds would stand in front of the board.
constexpr int dimmerZ = 100;
constexpr int boardZ = 101;

constexpr Colour coral{255, 127, 80};
constexpr float widestTitle = 440;
constexpr int secondsPerRung = 10;

} // namespace

MiniGameFrame::MiniGameFrame(Settings chosen)
    : ScreenLayer(chosen.design), settings(std::move(chosen)) {}

void MiniGameFrame::buildFrame() {
    demoClass::KEPPromotion_HideMoreButton();
    if (settings.emptiesPictureCache)
        assets().dropAllPictures();
    place(settings.background);
    buildScenery();

    scoreLabel = hangBoard("score-bord.png", settings.scoreBoardAt, "0");
    scoreLabel->setPosition(scoreLabel->parent()->size().centre() - Point{0, 15});
    if (settings.timerBoardAt) {
        timerLabel = hangBoard("timer.png", *settings.timerBoardAt, "01:00");
        timerLabel->setPosition({85, 55});
        schedule({.interval = 1, .delay = 1 + settings.countdownDelay},
                 &MiniGameFrame::TimerMethod);
    }
    pauseButton = placeButton("pause.png", {.at = {941, 680}, .z = pauseButtonZ},
                              [this](MenuItem&) { callPause(); });
    buildBoard();

    if (!settings.introVoice.empty())
        play(settings.introVoice);
    followFingers();
    armBackKey(Screen::Hub);
}

Label* MiniGameFrame::hangBoard(const std::string& picture, Point at, const std::string& text) {
    Sprite* board = place(picture, {.at = at, .anchor = hanging});
    board->run(rocking(3));
    return board->add(Label::create(text, impact(40)));
}

void MiniGameFrame::buildBoard() {
    dimmer = placeButton("black.png", {.z = dimmerZ, .visible = false});
    boardSprite = place("PauseBord.png", {.at = {522, 393}, .scale = 0, .z = boardZ});
    boardSprite->setTimeFlow(TimeFlow::Flowing);

    const auto item = [](Point at, int tag = noTag) {
        return Placement{.at = at, .scale = 1, .z = boardZ, .tag = tag, .visible = false};
    };
    const auto pressed = [this](const MenuItem& button) { Menu_Action(button); };
    menuButton = placeButton("menu_pause.png", item({353, 329}, BOARD_MENU_TAG), pressed);
    replayButton = placeButton("resume_pause.png", item({695, 329}, BOARD_REPLAY_TAG), pressed);
    playButton = placeButton("play_pause.png", item({531, 251}, BOARD_PLAY_TAG), pressed);
    boardTitle =
        place(Label::create(KepMultiLanguageString("Score"), impact(90), coral), item({526, 493}));
    boardTitle->shrinkToWidth(widestTitle);
    boardScore = place(Label::create("0", impact(50), coral), item({516, 397}));
}

void MiniGameFrame::followFingers() {
    const auto lifting = [this](void (MiniGameFrame::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            if (fingers.erase(touch.id) == 0)
                return;
            setTouchPoint(touch);
            (this->*handler)(touch);
        };
    };
    listen(TouchListener{.began =
                             [this](const Touch& touch) {
                                 fingers[touch.id] = touch;
                                 setTouchPoint(touch);
                                 onTouchesBegan(touch);
                                 return true;
                             },
                         .moved =
                             [this](const Touch& touch) {
                                 if (!fingers.contains(touch.id))
                                     return;
                                 fingers[touch.id] = touch;
                                 setTouchPoint(touch);
                                 onTouchesMoved(touch);
                             },
                         .ended = lifting(&MiniGameFrame::onTouchesEnded),
                         .cancelled = lifting(&MiniGameFrame::onTouchesCancelled)});
}

void MiniGameFrame::cancelFingers() {
    for (const auto& [id, touch] : std::exchange(fingers, {})) {
        setTouchPoint(touch);
        onTouchesCancelled(touch);
    }
}

void MiniGameFrame::addPoint() {
    scoreLabel->setText(std::to_string(++score));
    // The board shows what the round pays, which a late point can no longer raise once it has.
    if (!isPaid)
        boardScore->setText(scoreLabel->text());
}

void MiniGameFrame::sparkle(Point inLayer, int z) {
    emit("MagicFruitParticles.plist", inLayer, z);
}

void MiniGameFrame::praiseEveryThird(int count) {
    if (count % 3 == 0)
        playPraise();
}

void MiniGameFrame::TimerMethod() {
    timerLabel->setText(format("00:%02d", --secondsLeft));
    if (secondsLeft == 0) {
        isGameOver = true;
        endRound();
        onTimeUp();
        playBoardSound();
        openBoard();
    } else if (secondsLeft % secondsPerRung != secondsPerRung - 1) {
        speedUp(ladderRungs - 1 - secondsLeft / secondsPerRung);
    }
}

void MiniGameFrame::endRound() {
    isRoundOver = true;
    unschedule(&MiniGameFrame::TimerMethod);
    if (settings.payout == Payout::AtTheEnd)
        pay();
    unlock();
}

void MiniGameFrame::pay() {
    if (!std::exchange(isPaid, true))
        addToSaved(keys::coins, score);
}

void MiniGameFrame::unlock() const {
    globals.miniLevelNo = settings.unlocks.value_or(globals.miniLevelNo);
    if (store().integer(keys::unlockLevel) < globals.miniLevelNo)
        saveInteger(keys::unlockLevel, globals.miniLevelNo);
}

void MiniGameFrame::callPause() {
    cancelFingers();
    // Letting go of a finger may have won the round.
    if (isRoundOver)
        return;
    setTimeFlow(TimeFlow::Held);
    playBoardSound();
    openBoard();
}

void MiniGameFrame::playBoardSound() const {
    if (isGameOver)
        levelCompleteSound();
    else
        playClick();
}

void MiniGameFrame::levelCompleteSound() {
    constexpr std::array praises{"correctSound3.mp3", "correctSound5.mp3",
                                 "ok you did a great job.mp3"};
    play(praises[randomBelow(praises.size())]);
}

void MiniGameFrame::openBoard() {
    pauseButton.menu->setTouchEnabled(false);
    dimmer.menu->setVisible(true);
    const ActionPtr bounce =
        sequence(scaleTo(0.1, design.uniform(0.9)), scaleTo(0.1, design.uniform()));
    boardSprite->run(
        sequence(delay(0.5), repeat(bounce, 3), call(this, &MiniGameFrame::RevealBoardItems)));
    onBoardOpened();
}

void MiniGameFrame::RevealBoardItems() {
    for (Node* item :
         std::array<Node*, 4>{boardTitle, boardScore, menuButton.menu, replayButton.menu})
        item->setVisible(true);
    playButton.menu->setVisible(!isRoundOver);
}

void MiniGameFrame::closeBoard() {
    for (Node* item : std::array<Node*, 6>{boardTitle, boardScore, menuButton.menu,
                                           replayButton.menu, playButton.menu, dimmer.menu})
        item->setVisible(false);
    boardSprite->setScale(0);
    pauseButton.menu->setTouchEnabled(true);
    setTimeFlow(TimeFlow::LikeParent);
}

void MiniGameFrame::Menu_Action(const MenuItem& item) {
    for (int click = 0; click < settings.clicksPerBoardButton; ++click)
        playClick();
    if (item.tag() == BOARD_MENU_TAG)
        GoToMiniGames();
    else if (item.tag() == BOARD_REPLAY_TAG)
        leaveFor(settings.screen, 0.5);
    else
        closeBoard();
}

void MiniGameFrame::leaveFor(Screen screen, float seconds) {
    if (settings.payout == Payout::OnLeaving)
        pay();
    goTo(screen, seconds);
}

// A game against the clock takes its leave with the board's sound.
void MiniGameFrame::onExit() {
    if (settings.timerBoardAt)
        playBoardSound();
}

} // namespace pet
