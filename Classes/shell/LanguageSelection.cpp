/*
 * Builds the popup of flags and handles its presses. All its buttons share one handler, which
 * tells them apart by tag: a flag closes the popup, stores its language and replaces the title, so
 * that the title is built anew in that language.
 */
#include "Classes/shell/LanguageSelection.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/StoredKeys.h"

namespace pet {
namespace {

// A flag's tag is its language.
constexpr int backgroundTag = 1000;
constexpr int closeTag = 1001;

constexpr std::array<float, 3> flagColumns{310, 510, 710};
constexpr std::array<float, 4> flagRows{650, 510, 360, 200};

} // namespace

void LanguageSelection::init() {
    setTouchEnabled(true);
    const auto pressed = [this](MenuItem& item) { Button_TouchMethod(item); };
    // BtnScaleY goes into the width here: at its launch value of 0.8 a flag is drawn 0.4 wide and
    // 0.5 high.
    const Scale squeeze(globals.BtnScaleY, 1);

    // A button too, so that no tap reaches the title.
    MenuItem* background = placeButton("PopUp_Bg.png", {.tag = backgroundTag}, pressed).item;
    background->add(Sprite::create("PopUp_Box.png"))->setPosition(background->size().centre());

    placeButton("PopUp_Close.png", {.at = {815, 725}, .scale = squeeze * 0.7, .tag = closeTag},
                pressed);
    for (int language = 0; language < languageCount; ++language) {
        // Fills rows of three: language 4 lands in column 1 of row 1, at {510, 510}, and language
        // 10 in column 1 of row 3, at {510, 200}.
        const Point at{flagColumns[language % 3], flagRows[language / 3]};
        placeButton(format("Language_%d.png", language),
                    {.at = at, .scale = squeeze * 0.5, .tag = language}, pressed);
    }
}

void LanguageSelection::close() {
    globals.isMultiLanguagePopupOpen = false;
    removeFromParent();
}

void LanguageSelection::Button_TouchMethod(MenuItem& item) {
    if (item.tag() == backgroundTag)
        return;
    playClick();
    close();
    if (item.tag() != closeTag)
        choose(item.tag());
}

void LanguageSelection::choose(int language) {
    globals.LanguageID = language;
    // Without this flag adoptChosenLanguage passes over the stored number.
    saveBoolean(keys::isLanguageChosen, true);
    saveInteger(keys::language, language);
    demoClass::My_LanguageCodeIs(language);
    stage().replaceScene(sceneOf(Screen::Title));
}

} // namespace pet
