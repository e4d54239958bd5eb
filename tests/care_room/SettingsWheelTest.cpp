/*
 * Checks when the buttons of the fold-out wheel react, how it folds away, and what its share
 * button saves and announces. The alias lets these tests use the room's fixture under a name of
 * their own.
 */
#include "tests/care_room/CareRoomTest.h"

namespace pet {
namespace {

using Wheel = CareRoom;

TEST_F(Wheel, ItsButtonsWorkFromASecondAfterFoldingOutUntilFoldingIn) {
    constexpr Point home{839, 711};
    enterRoom();
    tap("setting.png");
    // Still too early, so the next tap does nothing. The tap on home further down comes a single
    // step after folding in began, and must be ignored too.
    wait(0.85);
    tap("prev.png");
    wait(0.2);
    tap("setting.png");
    step();
    tap(home);
    wait(1);
    EXPECT_EQ(screenName(), "HomeScreen");

    tap("setting.png");
    // Folds the wheel in again while it is still folding out.
    wait(0.1);
    toggleWheel(*this);
    for (const char* button : {"prev.png", "sound_on.png", "share.png"})
        EXPECT_FALSE(shows(button));
    EXPECT_EQ(sprite("setting.png").box(), (Rect{{-42, -42}, {84, 84}}));

    toggleWheel(*this);
    tap(home);
    waitForScreen("StartupScreen", 1.3);
}

TEST_F(Wheel, ThePictureHoldsTheWholeRoomWithoutControlsOrMud) {
    restart({1136, 640});
    enterRoom();
    toggleShelf(*this);
    tap("soap.png");
    toggleWheel(*this);
    tap("share.png");
    ASSERT_EQ(display.saved.size(), 1U);
    const FakeGraphics::Saved& picture = display.saved.front();
    EXPECT_EQ(picture.file, "/writable/Image_Save.png");
    EXPECT_EQ(picture.pixels, (Size{480, 320}));
    EXPECT_EQ(picture.covered, (Size{1024, 768}));

    std::vector<std::string> inSight;
    for (const auto& drawn : picture.content) {
        // The background covers what was drawn before it, so the list starts afresh here and keeps
        // only what can be seen.
        if (drawn.name == "bgMain.png")
            inSight.clear();
        inSight.push_back(drawn.name);
    }
    EXPECT_THAT(inSight, Contains("face.png"));
    for (const char* file : {"setting.png", "PANNELE.png", "pannelfruit2.png", "dust.png"}) {
        EXPECT_THAT(inSight, Not(Contains(file)));
        // Left out of the picture only; on the screen they must still be there afterwards.
        EXPECT_TRUE(shows(file));
    }
    EXPECT_GT(the<ClippingNode>().z(), the<Panda>().z());
}

TEST_F(Wheel, OnlyASavedPictureIsAnnouncedAndShared) {
    enterRoom();
    toggleWheel(*this);
    // The failing save comes first, so a count of 0 afterwards proves that it was not announced.
    for (const int saved : {0, 1}) {
        display.canSave = saved == 1;
        tap("share.png");
        wait(0.4);
        EXPECT_EQ(timesCalled("SaveImageAndroidJNI"), 0);
        // Carries the wait from 0.4 to 0.6 seconds, between which the announcement is due.
        wait(0.2);
        EXPECT_EQ(timesCalled("SaveImageAndroidJNI"), saved);
        EXPECT_THAT(logLines, Contains("Image Captured Successfully").Times(saved));
        EXPECT_THAT(takeProblems(), Contains(HasSubstr("capture failed")).Times(1 - saved));
    }
}

} // namespace
} // namespace pet
