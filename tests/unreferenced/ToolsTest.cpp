/*
 * Tests small helpers on the fake speaker, node and host: actions that play a sound or change a
 * node's tag and order, a wrapper for music and effects, and analytics calls passed to the host.
 * The sound tests read the speaker's effects in the order they were started. The analytics test
 * compares the complete list of calls, so it clears earlier ones first.
 */
#include "Classes/unreferenced/GoogleAnalytics.h"
#include "Classes/unreferenced/KEPSound.h"
#include "Classes/unreferenced/SoundAction.h"
#include "Classes/unreferenced/ValueActions.h"
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

constexpr auto jingle = "PLAY BUTTON.mp3";

using Tools = EngineTest;

TEST_F(Tools, ASoundLastsAsLongAsItsActionEvenInReverse) {
    // The sound runs for 2 s, and the last argument makes it loop.
    const auto sound = SoundAction::create(jingle, 2, 1);
    for (const ActionPtr& action : {ActionPtr(sound), sound->reversed()}) {
        // Without this, effects[0] in the second round would still be the sound of the first.
        forgetSounds();
        start(action);
        // One frame before the end the sound must still be playing; the next step stops it.
        wait(2 - frame);
        ASSERT_THAT(sounds(), ElementsAre(jingle));
        EXPECT_TRUE(speaker.effects[0].loops);
        EXPECT_FALSE(speaker.effects[0].isStopped);
        step();
        EXPECT_TRUE(speaker.effects[0].isStopped);
    }
}

TEST_F(Tools, StoppingAnActionCutsOffItsOwnSoundOnly) {
    const auto sound = SoundAction::create(jingle, 2, 0);
    // The same action object runs twice at once, on the node and on the scene. Only two sounds
    // have started by 0.5 s, because the second half of the sequence is still waiting. Stopping
    // the node must end effects[0] and not the scene's effects[1], although getID reports only the
    // latest sound.
    start(sequence(sound, sound));
    scene->run(sound);
    wait(0.5);
    node->stopActions();
    ASSERT_EQ(sounds().size(), 2U);
    EXPECT_TRUE(speaker.effects[0].isStopped);
    EXPECT_FALSE(speaker.effects[1].isStopped || speaker.effects[1].loops);
    EXPECT_EQ(sound->getID(), speaker.effects[1].id);
}

TEST_F(Tools, TagAndOrderChangeAsTheirActionsStart) {
    node->run(TagChangeAction::create(7));
    // No frame has passed, so the tag must have changed in run itself.
    node->stopActions();
    EXPECT_EQ(node->tag(), 7);

    // The order is given as unsigned, so -2 wraps to a huge number and must arrive on the node as
    // -2 again.
    start(sequence(GlobalZOrderAction::create(3), delay(1),
                   LocalZOrderAction::create(static_cast<unsigned>(-2))));
    EXPECT_EQ(node->globalZ(), 3);
    EXPECT_EQ(node->z(), 0);
    wait(1);
    EXPECT_EQ(node->z(), -2);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Tools, TheSoundWrapperPlaysOnceAndKeepsItsDataUnlessTold) {
    KEPSound::playMusic(jingle);
    EXPECT_TRUE(KEPSound::checkMusicPlaying());
    EXPECT_FALSE(speaker.music.loops);
    KEPSound::stopMusic();
    EXPECT_THAT(speaker.loaded, Contains(jingle));
    // The music has already stopped, yet the true must still unload its data.
    KEPSound::stopMusic(true);
    EXPECT_THAT(speaker.loaded, Not(Contains(jingle)));

    KEPSound::pauseEffect(KEPSound::playEffect(jingle));
    EXPECT_TRUE(speaker.effects.back().isPaused);
    EXPECT_FALSE(speaker.effects.back().loops);
}

TEST_F(Tools, AnalyticsCallsReachTheHostAndAMissingMethodIsOnlyLogged) {
    phone.calls.clear();
    logLines.clear();
    // Having no answer marks the method as missing on the fake host. The attempt is still recorded
    // among the calls, and the sendEvent after it must go through as usual.
    phone.answers["sendScreen"] = std::nullopt;
    GoogleAnalytics::setTrackUncaughtExceptions(true);
    GoogleAnalytics::setDispatchInterval(30);
    GoogleAnalytics::setTrackerWithTrackingId("id");
    GoogleAnalytics::setCustomDimension(2, "blue");
    GoogleAnalytics::sendScreen("hub");
    GoogleAnalytics::sendEvent("game", "won", "bees", 9);

    const auto isCall = [](const char* method, std::vector<HostValue> arguments) {
        return HostCall{"HostAnalytics", method, std::move(arguments)};
    };
    EXPECT_THAT(phone.calls, ElementsAre(isCall("setTrackUncaughtExceptions", {true}),
                                         isCall("setDispatchInterval", {30}),
                                         isCall("setTrackerWithTrackingId", {"id"}),
                                         isCall("setCustomDimension", {2, "blue"}),
                                         isCall("sendScreen", {"hub"}),
                                         isCall("sendEvent", {"game", "won", "bees", 9})));
    // The whole log is compared, so the missing method may be mentioned only once.
    EXPECT_THAT(logLines,
                ElementsAre("GoogleAnalyticsJni: called",
                            "GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

} // namespace
} // namespace pet
