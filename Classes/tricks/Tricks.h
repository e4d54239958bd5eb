#pragma once

#include "Classes/shell/CardMenu.h"

namespace pet {

/// The trick menu.
class Tricks : public CardMenu, public Creatable<Tricks> {
public:
    void init();

    /// The cards' callback, which has nothing to do as the screen looks for touches itself.
    static void Tricks_Touch_Method(MenuItem& /*item*/) {}

private:
    void openCard(int /*number*/) override { displayTricksPlayArea(); }
    static void displayTricksPlayArea();
};

} // namespace pet
