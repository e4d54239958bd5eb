#pragma once

#include "Classes/shell/ScreenLayer.h"

#include <array>

namespace pet {

/// Eight cards, numbered from 1, that snake into the dimmed room. A tap on one that is fully
/// opaque stores its number in `levelNo`; the close button and the back key lead to the care room.
class CardMenu : public ScreenLayer {
public:
    static constexpr int cardCount = 8;
    /// A card's tag is this plus its number.
    static constexpr int cardTagBase = 1000;

    /// A card hops through these slots; the last is its own.
    struct Slide {
        float wait;
        std::vector<int> path;
    };

    struct Settings {
        std::string closePicture;
        /// Followed by the card's number and ".png".
        std::string cardStem;
        /// The design point at which all the cards wait.
        Point start;
        /// Design points, and how far below them the cards rest, in window points.
        std::array<Point, cardCount> slots;
        float slotDrop = 0;
        std::array<Slide, cardCount> slides;

        /// Whether a choice, the close button included, shuts out every other.
        bool isFirstChoiceFinal = false;
        /// Whether each step silences the effects that are still playing.
        bool cutsSoundsShort = false;
        /// The cards' own callback. They are in no menu, so no touch reaches it.
        MenuItem::Callback cardCallback{};
    };

    MenuItem* card(int number) const { return cards.at(number - 1); }

protected:
    /// Builds the screen, starts its timers and listens for touches and the back key.
    void buildCardMenu(Settings chosenSettings);
    /// Called once, a second after the first tap on a card, unless the screen is being left.
    virtual void openCard(int number) = 0;

private:
    void slideCardsIn();
    bool onTouchesBegan(const Touch& touch) override;
    bool mayChoose(const Node* target) const;
    void pressClose();
    void pressCard(int number);
    void displayParticles();
    void openChosenCard();
    void GoToHomeScreen();
    void hush() const;

    Settings settings;
    Sprite* closeButton = nullptr;
    std::array<MenuItem*, cardCount> cards{};
    const Node* choice = nullptr;
};

} // namespace pet
