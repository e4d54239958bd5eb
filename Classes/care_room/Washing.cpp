/*
 * Washes the panda by rubbing soap over hidden dirt markers. startWashing shows the dust, rub runs
 * on each move and lowers the counters of the markers that the soap meets, and releaseSoap either
 * finishes the wash or sends the soap home for another try. The dots drawn into the stencil change
 * only the look; the counters alone decide when the panda is clean.
 */
#include "Classes/care_room/HomeScreen.h"

#include <algorithm>

namespace pet {
namespace {

constexpr Point soapHome{927, 293};
constexpr float wipeRadius = 15;

} // namespace

void HomeScreen::buildDirt() {
    soap = hangUp("soap.png", soapHome);
    dustClipper = place(std::make_shared<ClippingNode>(), {.at = {5, 20}, .anchor = {}});
    dustSprite = dustClipper->add(Sprite::create("dust.png"));
    dustSprite->setPosition(design.at({516, 250}));
    dustSprite->setScale(1.3);
    dustSprite->setVisible(false);
    for (const Point at : dirtSpots) {
        Sprite* spot =
            place("CloseSelected.png", {.at = at, .scale = design.uniform(0.2), .visible = false});
        dustMarkers.push_back({.spot = spot, .home = spot->position()});
    }
}

bool HomeScreen::isClean() const {
    // A counter above zero counts as true here, so the panda is clean once each marker has run out
    // of rubs.
    return std::ranges::none_of(dustMarkers, &DirtMarker::rubsLeft);
}

void HomeScreen::startWashing() {
    isWashing = true;
    dustSprite->setVisible(true);
    panda->EyeCloseOpen();
    soap->run(wobble());
    play("aww the panda is dirty.mp3");
    unschedule(&HomeScreen::playExpretion);
}

void HomeScreen::chooseMarker() {
    // The last one never follows a finger.
    for (std::size_t marker = 0; marker + 1 < dustMarkers.size(); ++marker) {
        // Where spots overlap, the later marker wins. A touch that hits none keeps the previous
        // choice.
        if (isTouching(dustMarkers[marker].spot))
            touchedMarker = marker;
    }
}

void HomeScreen::dragMarker() {
    // touchedMarker may be left from an earlier touch, so the finger has to be on the spot now.
    if (Sprite* spot = dustMarkers[touchedMarker].spot; isTouching(spot))
        spot->setPosition(touchPoint);
}

void HomeScreen::rub() {
    soap->stopActions();
    soap->setZ(heldSoapZ);
    soap->setPosition(touchPoint + design.at(aboveFinger));
    if (!soap->box().meets(dustSprite->box())) {
        soap->run(forever(wobble()));
        return;
    }
    soap->run(wobble());
    schedule({.interval = 1.1, .repeats = 1, .delay = 0.1}, &HomeScreen::playSoapSound);
    // Follows the scheduling above, because finishWashing unschedules playSoapSound. The counters
    // drop only at the end of this method, so the last rub is noticed on the next move or on
    // release.
    if (isClean())
        finishWashing();
    displaySoapParticles();
    if (const auto inDirt = dustClipper->fromWindow(toWindow()(touchPoint)))
        dustClipper->stencil().drawDot(*inDirt, wipeRadius);
    for (DirtMarker& marker : dustMarkers) {
        // Stops at zero, as a counter below it would make isClean false again.
        if (marker.rubsLeft > 0 && marker.spot->box().meets(soap->box()))
            --marker.rubsLeft;
    }
}

void HomeScreen::releaseSoap() {
    // A marker left away from the mud could never be rubbed, and the panda never be clean.
    for (const DirtMarker& marker : dustMarkers)
        marker.spot->setPosition(marker.home);
    if (!isWashing)
        return;
    if (isClean()) {
        finishWashing();
        return;
    }
    returnSoap();
    soap->run(forever(wobble()));
    isSoapReady = false;
    after(1, &HomeScreen::SoapTouchActive);
}

void HomeScreen::returnSoap() {
    isWashing = false;
    // Ends the endless wobble, which would otherwise go on during the flight home.
    soap->stopActions();
    soap->setZ(restingSoapZ);
    soap->run(spawn(moveTo(0.5, design.at(soapHome)), rotateTo(0.5, 720)));
}

void HomeScreen::finishWashing() {
    returnSoap();
    soap->setOpacity(160);
    soapButton->stopActions();
    soapButton->setOpacity(180);
    dustSprite->setVisible(false);
    unschedule(&HomeScreen::playSoapSound);
    after(1, &HomeScreen::cleanSound);
    after(1.5, &HomeScreen::displayCleanParticles);
}

void HomeScreen::playSoapSound() {
    audio().stopAllEffects();
    play("soap rubb.mp3");
}

void HomeScreen::displaySoapParticles() {
    emit("Bathbubbles.plist", soap->position())->setScale(design.uniform());
}

void HomeScreen::displayCleanParticles() {
    play("win particle.mp3");
    emit("dogIsClean (2).plist", pandaTapBox->position())->setScale(design.uniform());
}

} // namespace pet
