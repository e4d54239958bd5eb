/*
 * Keeps the smile and energy meters, both as bars on screen and as whole numbers in the store,
 * along with the time of last play. loadProgress comes first and picks the panda, buildMeters then
 * makes the bars, and Reload_Panda_Save_Data fills them and starts a save every ten seconds. After
 * that the bars hold the exact values and the store follows them. The meters also decide when the
 * tricks and mini games are locked.
 */
#include "Classes/care_room/DateStamp.h"
#include "Classes/care_room/HomeScreen.h"
#include "Classes/shell/StoredKeys.h"

#include <algorithm>

namespace pet {
namespace {

constexpr float full = 100;
constexpr float tired = 10;
constexpr float perTap = 0.5;
constexpr float afterLongAbsence = 30;
constexpr int hoursOfPatience = 3;

void saveMeter(const std::string& key, float percent) {
    // The store holds whole percents, so the half points of a tap are cut off: 55.5 is saved as
    // 55, while the bar keeps the half.
    saveInteger(key, static_cast<int>(percent));
}

void saveTimeLastPlayed() {
    const DateStamp now = DateStamp::createWithCurrentTime();
    store().setInteger(keys::dayLastPlayed, now.getDay());
    store().setInteger(keys::monthLastPlayed, now.getMonth());
    store().setInteger(keys::yearLastPlayed, now.getYear());
    store().setInteger(keys::minuteLastPlayed, now.getMinutes());
    saveInteger(keys::hourLastPlayed, now.getHours());
}

void saveFirstRunValues() {
    constexpr int firstPanda = 1;
    store().setInteger(keys::unlockLevel, 0);
    store().setInteger(keys::currentPanda, firstPanda);
    store().setInteger(keys::coins, 20);
    store().setInteger(keys::smile(firstPanda), 55);
    store().setInteger(keys::energy(firstPanda), 55);
    for (int fruit = 1; fruit <= 5; ++fruit)
        store().setInteger(keys::fruitStock(fruit), 1);
    saveTimeLastPlayed();
    // Written last, so that a first run cut short before this point stores its starting values
    // again next time.
    saveBoolean(keys::firstRunDone, true);
}

bool wasLastPlayedOn(const DateStamp& date) {
    return store().integer(keys::dayLastPlayed) == date.getDay() &&
           store().integer(keys::monthLastPlayed) == date.getMonth() &&
           store().integer(keys::yearLastPlayed) == date.getYear();
}

/// Goes by the hour of the day alone, and looks at the date only to get across midnight.
bool wasAwayLong() {
    const DateStamp entryDate = DateStamp::createWithCurrentTime();
    const std::int64_t lastPlayedHour = store().integer(keys::hourLastPlayed);
    const std::int64_t hoursOn = entryDate.getHours() - lastPlayedHour;
    // Within the same day, 14 o'clock to 16 o'clock is a difference of 2 and counts as a short
    // absence.
    if (std::abs(hoursOn) <= hoursOfPatience)
        return false;
    // Half a day before the small hours is yesterday, whatever summer time does.
    DateStamp yesterday = entryDate;
    yesterday.setTime(entryDate.getTime() - 12 * 60 * 60);
    // Leaving at 23 and returning at 1 gives -22, and adding 24 makes it the 2 hours that really
    // passed. Leaving at 9 and returning at 15 gives 30, which is beyond the limit and so counts
    // as long.
    const std::int64_t hoursAcrossMidnight = hoursOn + 24;
    return hoursAcrossMidnight < 1 || hoursAcrossMidnight > hoursOfPatience ||
           !wasLastPlayedOn(yesterday);
}

} // namespace

void HomeScreen::loadProgress() {
    if (!store().boolean(keys::firstRunDone))
        saveFirstRunValues();
    currentPandaNo = store().integer(keys::currentPanda);
    globals.Coins = store().integer(keys::coins);
    saveInteger(keys::coins, globals.Coins);
}

void HomeScreen::buildMeters() {
    const auto buildBar = [this](const std::string& name, Point frame, Point filling) {
        place(name + "LoadingBar1_pink.png", {.at = frame});
        auto* bar = place(ProgressBar::create(name + "LoadingBar2_blue.png"), {.at = filling});
        // A placeholder that shows until Reload_Panda_Save_Data fills the bar.
        bar->setPercentage(50);
        place(name + "LoadingBar3_border.png", {.at = frame});
        return bar;
    };
    place("Shadow_smile.png", {.at = {679, 699}});
    smileBar = buildBar("Smile", {691, 705}, {692, 705});
    place("Smile.png", {.at = {553, 707}});
    place("Shadow_energy.png", {.at = {299, 697}})->setFlippedY(true);
    energyBar = buildBar("Energy", {313, 705}, {312, 705});
    place("ENERGY.png", {.at = {173, 707}});
}

void HomeScreen::Reload_Panda_Save_Data() {
    // The absence is judged once, while the lambda is made, so both meters get the same verdict.
    // This must precede saveTimeLastPlayed below, which overwrites the time it is judged by.
    const auto restore = [hasPined = wasAwayLong()](ProgressBar* bar, const std::string& key) {
        // A stored value outside 0 to 100 is brought back into range before it reaches the bar.
        const float kept = std::clamp(static_cast<float>(store().integer(key)), 0.0F, full);
        const float percent = hasPined ? afterLongAbsence : kept;
        // After a long absence the bar moves from where it stands to 30, so a new bar sinks from
        // 50. Otherwise it climbs from 0 to the kept value.
        bar->run(fill(0.2, hasPined ? bar->percentage() : 0, percent));
        // Saves the target and not the bar's percentage, which takes 0.2 seconds to get there.
        saveMeter(key, percent);
    };
    restore(smileBar, keys::smile(currentPandaNo));
    restore(energyBar, keys::energy(currentPandaNo));
    saveTimeLastPlayed();
    // Started only after the restore, or the bar's placeholder could replace the saved value.
    every(10, &HomeScreen::Update_Panda_User_Data);
}

void HomeScreen::Update_Panda_User_Data() {
    saveTimeLastPlayed();
    saveMeter(keys::smile(currentPandaNo), smileBar->percentage());
    saveEnergy();
}

void HomeScreen::saveEnergy() const {
    saveMeter(keys::energy(currentPandaNo), energyBar->percentage());
}

void HomeScreen::gainEnergy(float percent) {
    // A gain that would pass 100 is dropped whole, not cut to fit: at 99 a fruit's 2 points change
    // nothing, while a gain of 0.5 still counts.
    if (energyBar->percentage() + percent <= full)
        energyBar->setPercentage(energyBar->percentage() + percent);
}

void HomeScreen::Update_Panda_Smile() {
    // Tested before the gain, so the tap that lifts 99.5 to 100 only fills the bar, and the next
    // one locks the mini games and points to the tricks. Update_Panda_Energy writes the same flag,
    // so whichever runs last decides.
    isMiniGamesLocked = smileBar->percentage() >= full;
    if (isMiniGamesLocked) {
        play("let's play some tricks with panda.mp3");
        beckonWith(tricksButton);
    } else {
        smileBar->setPercentage(smileBar->percentage() + perTap);
        saveMeter(keys::smile(currentPandaNo), smileBar->percentage());
    }
}

void HomeScreen::Update_Panda_Energy() {
    if (energyBar->percentage() > tired) {
        isMiniGamesLocked = isTricksLocked = false;
        // Each call costs half a point, which is saved at once and not left to the ten-second
        // save.
        energyBar->setPercentage(energyBar->percentage() - perTap);
        saveEnergy();
    } else if (energyBar->percentage() < tired) {
        isMiniGamesLocked = isTricksLocked = true;
        thinkOf(lampThought);
    }
}

} // namespace pet
