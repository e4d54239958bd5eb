#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace pet {

/// The card pairs: the child turns two of twelve cards at a time, and a pair stays up.
class FlipCardMinigame : public MiniGameFrame, public Creatable<FlipCardMinigame> {
public:
    static constexpr int pairCount = 6;
    static constexpr int cardCount = 2 * pairCount;

    FlipCardMinigame();
    void init();

private:
    struct Card {
        int fruit = 0;
        Sprite* back = nullptr;
        Sprite* front = nullptr;
        /// Keeps its size while the two sides fold.
        Sprite* hitArea = nullptr;
        /// Picked in this try, or matched.
        bool isOpen = false;
    };

    void RND_NO_GENERATOR();
    void RND_CARD_POSITION();
    Card layCard(int fruit, Point slot);
    Scale edgeOn() const { return design.scale({0, 1}); }
    void turnOver(Sprite& from, Sprite& to, float wait) const;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override { onTouchesEnded(touch); }

    void pick(Card& card);
    void keepPair();
    void turnPicksBack();
    void CardSelectionAllow() { selectionAllowed = true; }
    void endWithAllPairs();

    std::array<int, pairCount> pairFruits{};
    /// By slot.
    std::array<Card, cardCount> cards{};
    std::vector<Card*> picks;
    bool selectionAllowed = true;
};

} // namespace pet
