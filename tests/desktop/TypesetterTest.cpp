/*
 * Texts are rendered to images, and the tests judge them by their ink, the pixels that are not
 * fully transparent. `inkOf` finds the box around the ink and `sagOf` turns it into an offset from
 * the middle of the image. On these rest the checks for clipping, centring, missing letters and
 * the direction of Arabic, while `measure` is compared with the rendered width and between fonts.
 */
#include "desktop/graphics/Typesetter.h"
#include "desktop/host/Folders.h"
#include "engine/assets/PropertyList.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace desktop {
namespace {

const engine::Font display{"Impact", 50};
const engine::Font handwriting{"comic sans", 50};

SDL_Rect inkOf(const Image& image) {
    std::vector<SDL_Point> inked;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).alpha > 0)
                inked.push_back({x, y});
    SDL_Rect box{};
    // Without any ink SDL leaves the box alone, so a blank image gives a height of 0 and fails the
    // height checks below.
    SDL_EnclosePoints(inked.data(), static_cast<int>(inked.size()), nullptr, &box);
    return box;
}

/// How far the middle of the ink lies below that of the image, in pixels.
double sagOf(const Image& image) {
    const SDL_Rect ink = inkOf(image);
    // Ink 30 high from row 12 of an image 50 high gives 12 + (30 - 50) / 2 = 2. Dividing by 2.0
    // keeps half pixels.
    return ink.y + (ink.h - image.height) / 2.0;
}

class Lettering : public testing::Test {
protected:
    Typesetter typesetter;
};

TEST_F(Lettering, EveryTextInEveryLanguageIsWholeAndNearTheMiddle) {
    const auto table = engine::Property::read(Folders::usual().resources / "MultiLanguage.plist");
    // `value()` throws if the table could not be read, so the loop below may use `table->`
    // unchecked.
    ASSERT_EQ(table.value()["Score"].items.size(), 11);
    for (const engine::Property& texts : table->items) {
        for (const engine::Property& text : texts.items) {
            SCOPED_TRACE(text.text);
            const Image image = typesetter.render(text.text, display, 1);
            const SDL_Rect ink = inkOf(image);
            EXPECT_GT(ink.h, display.size / 2);
            // The smaller of two opposite margins must be above 0, so ink that touches either
            // edge, and may be cut off there, fails.
            EXPECT_GT(std::min(ink.x, image.width - ink.x - ink.w), 0);
            EXPECT_GT(std::min(ink.y, image.height - ink.y - ink.h), 0);
            EXPECT_NEAR(sagOf(image), 0, display.size / 4);
            EXPECT_NEAR(typesetter.measure(text.text, display).width, image.width, 1);
        }
    }
}

TEST_F(Lettering, EveryScriptHasLettersOfItsOwn) {
    // Letters that no font has are drawn as boxes, which all take the same room.
    const auto inkSize = [&](const char* text) {
        const SDL_Rect ink = inkOf(typesetter.render(text, display, 2));
        return std::pair{ink.w, ink.h};
    };
    // A pair passes if its widths or its heights differ.
    for (const auto& [one, other] : {std::pair{"一", "分"},
                                     {"г", "Ж"},
                                     {"으", "점"},
                                     {"ー", "ス"},
                                     {"へ", "め"},
                                     {"ا", "ش"},
                                     {"र", "औ"},
                                     {"í", "ß"}})
        EXPECT_NE(inkSize(one), inkSize(other)) << one << other;
}

TEST_F(Lettering, ArabicIsJoinedAndRunsFromTheRight) {
    const auto width = [&](const char* text) { return typesetter.measure(text, display).width; };
    // Three separate letters would take about three times the width of one; joined forms are
    // narrower.
    EXPECT_LT(width("ببب"), 2.2 * width("ب"));

    // The tall alef comes first, and so stands at the right.
    const Image image = typesetter.render("ا س", display, 1);
    const SDL_Rect ink = inkOf(image);
    // The row 2 pixels below the top of the ink is high enough to cross the alef but not the low
    // letter beside it, so ink in the left half would mean that the alef stands on the wrong side.
    for (int x = 0; x < image.width / 2; ++x)
        ASSERT_EQ(image.at(x, ink.y + 2).alpha, 0);
}

TEST_F(Lettering, NumbersAreCentredInBothFontsAtAnyDensity) {
    for (const engine::Font& font : {display, handwriting}) {
        for (const float density : {1.0F, 4.0F}) {
            const Image image = typesetter.render("01:58", font, density);
            // The tolerance grows with the density: one pixel at 1 and four at 4.
            EXPECT_NEAR(sagOf(image), 0, density) << font.name;
            EXPECT_NEAR(inkOf(image).h, 0.7 * font.size * density, 5 * density) << font.name;
        }
    }
    EXPECT_NE(typesetter.measure("100", handwriting), typesetter.measure("100", display));
    // An unknown font name must fall back to the display font. The line above shows that the two
    // fonts can be told apart by width.
    EXPECT_EQ(typesetter.measure("100", {"any other", 50}), typesetter.measure("100", display));
}

} // namespace
} // namespace desktop
