#pragma once

#include "Classes/shell/CardMenu.h"

namespace pet {

/// The hub: a card for each mini-game, dimmed until it is unlocked, under the coin balance.
class MiniGames : public CardMenu, public Creatable<MiniGames> {
public:
    void init();

private:
    void dimLockedCards();
    void buildCoinBoard();
    void openCard(int number) override;
    static void DecreaseSmileEnergy();
    void Minigames_Touch_Method(MenuItem& item);
};

} // namespace pet
