/*
 * Lays out eight trick cards and, when one is opened, adjusts the current panda's saved smile and
 * energy before moving to the play area that teaches the trick. The trick is read from
 * `globals.levelNo`, not from the number passed to `openCard`.
 */
#include "Classes/tricks/Tricks.h"

#include "Classes/shell/StoredKeys.h"
#include "Classes/tricks/TrickTable.h"

namespace pet {
namespace {

constexpr int fullMeter = 100;

} // namespace

void Tricks::init() {
    // Each slide lists slots counted from 1 and ends in the card's own: the fourth goes through 1,
    // 2, 3, 6 and 5 to reach 4.
    buildCardMenu({.closePicture = "tricksCloseBtn.png",
                   .cardStem = "tricks_",
                   .start = {-123, 393},
                   .slots = {{{239, 608},
                              {509, 608},
                              {780, 608},
                              {239, 393},
                              {509, 393},
                              {780, 393},
                              {376, 201},
                              {642, 201}}},
                   .slides = {{{1.4, {1}},
                               {1.2, {1, 2}},
                               {1.0, {1, 2, 3}},
                               {0.4, {1, 2, 3, 6, 5, 4}},
                               {0.6, {1, 2, 3, 6, 5}},
                               {0.8, {1, 2, 3, 6}},
                               {0.0, {1, 2, 3, 6, 8, 7}},
                               {0.2, {1, 2, 3, 6, 8}}}},
                   .cutsSoundsShort = true,
                   .cardCallback = Tricks_Touch_Method});
}

void Tricks::displayTricksPlayArea() {
    const int panda = store().integer(keys::currentPanda);
    if (store().integer(keys::smile(panda)) < fullMeter)
        addToSaved(keys::smile(panda), 2);
    if (store().integer(keys::energy(panda)) > 0)
        addToSaved(keys::energy(panda), -1);
    // `levelNo` must hold 1 to 8 by now, since `findTrick` gives null for other numbers.
    goTo(findTrick(globals.levelNo)->area, 1);
}

} // namespace pet
