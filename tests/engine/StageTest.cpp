/*
 * These tests pin down the order and timing of a frame, and how scenes are switched, placed and
 * drawn. `Teller` adds a letter to `told` for each callback, so one string shows what ran and in
 * what order. Timers start counting at their first pass, so several tests take one step before
 * they wait. The scene tests share the same fixture and also read `display.drawn`, the list of
 * what was drawn.
 */
#include "Classes/shell/RoundFadeTransition.h"
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

struct Teller : Node {
    explicit Teller(std::string& story) : story(story) {}

    void a() { story += 'a'; }
    void b() { story += 'b'; }
    // Cancels `b` and sets its own timer again from inside that timer's callback, the two changes
    // that are delicate while timers are being run.
    void again() {
        story += 'g';
        unschedule(&Teller::b);
        after(1, &Teller::again);
    }
    void update(float /*seconds*/) override { story += 'u'; }
    void pause() override { story += 'p'; }

    std::string& story;
};

struct Timers : EngineTest {
    std::string told;
    Teller* teller = scene->add(std::make_shared<Teller>(told));
};

TEST_F(Timers, AFrameRunsActionsThenHooksThenTimers) {
    teller->every(0, &Teller::b);
    // This step only starts the timer's count, so "aub" comes from the second step alone.
    step();
    teller->setUpdating(true);
    teller->run(call(teller, &Teller::a));
    step();
    EXPECT_EQ(told, "aub");
}

TEST_F(Timers, CountFromTheNextPassAndRunOnceMoreThanTheirRepeats) {
    // Two repeats make three calls. The half second ends one step late, because the first pass
    // only starts the count.
    teller->schedule({.interval = 1, .repeats = 2, .delay = 0.5}, &Teller::a);
    wait(0.5);
    EXPECT_EQ(told, "");
    step();
    EXPECT_EQ(told, "a");
    wait(10);
    EXPECT_EQ(told, "aaa");
}

TEST_F(Timers, SchedulingAgainOnlyReplacesTheInterval) {
    teller->every(10, &Teller::a);
    teller->after(3, &Teller::b);
    step();
    wait(2);
    // The 2 s already waited count towards the new interval, so `a` comes at 3 s and then at 6 and
    // 9. The `after` calls below change nothing: `b` still comes at 3 s, and `a` keeps repeating
    // every 3 s.
    teller->every(3, &Teller::a);
    teller->after(5, &Teller::b);
    teller->after(0.1, &Teller::a);
    wait(1);
    EXPECT_EQ(told, "ab");
    wait(6);
    EXPECT_EQ(told, "abaa");
}

TEST_F(Timers, DoNotDriftOnUnevenFramesAndCapALongOne) {
    teller->every(1, &Teller::a);
    step();
    // 1000 steps of 0.07 s make 70 s and 70 calls. A timer that started from zero after each call
    // would fire only every 15 steps, or 66 times. The hour-long step below must be cut short, or
    // it would add thousands of seconds.
    for (int i = 0; i < 1000; ++i)
        stage().step(0.07);
    stage().step(3600);
    EXPECT_EQ(told.size(), 70U);
}

TEST_F(Timers, ACallbackMayRearmItselfAndCancelOneDueInTheSameFrame) {
    teller->after(1, &Teller::again);
    teller->after(1, &Teller::b);
    // `again` was set first, so at 1 s it cancels `b` before `b` gets its turn, then comes back at
    // 2 and 3 s.
    wait(3.5);
    EXPECT_EQ(told, "ggg");
}

TEST_F(Timers, HeldTimeStopsASubtreeExceptWhatFlowsByItself) {
    teller->every(1, &Teller::a);
    node->setTimeFlow(TimeFlow::Flowing);
    start(moveBy(2, {10, 0}));
    wait(0.5);
    scene->setTimeFlow(TimeFlow::Held);
    // The timer has 0.5 s behind it when its time is held. The node flows by itself and finishes
    // its move, and the timer needs only the other 0.5 s after the release.
    wait(5);
    EXPECT_EQ(told, "");
    EXPECT_EQ(node->position().x, 10);
    scene->setTimeFlow(TimeFlow::LikeParent);
    wait(0.5);
    EXPECT_EQ(told, "a");
}

using Scenes = Timers;

TEST_F(Scenes, BothRunDuringATransitionAndNeitherHearsInput) {
    const auto next = std::make_shared<Scene>();
    for (const ScenePtr& one : {scene, next}) {
        one->listen(AllTouchesListener{.began = [&](auto) { told += 't'; },
                                       .ended = [&](auto) { told += 'e'; }});
        one->listen(KeyListener{[&](KeyCode) { told += 'k'; }});
    }
    // One timer sits in each scene, and both must fire while the 1.2 s transition runs.
    teller->after(0.9, &Teller::a);
    next->after(0.5, [&] { told += 'n'; });
    const auto fade = RoundFadeTransition::create(1.2, next);
    stage().replaceScene(fade);
    wait(0.3 + 2 * frame);
    EXPECT_NEAR(sprite("round_fade.png").scale().x, 9, 0.1);
    // The scenes change places in the middle, at 0.6 s; here only a quarter of the time has
    // passed.
    EXPECT_TRUE(scene->isVisible() && !next->isVisible());

    press({10, 10});
    pressBack();
    // A switch asked for during a transition is ignored: `next` still ends up running.
    stage().replaceScene(std::make_shared<Scene>());
    wait(0.3);
    EXPECT_TRUE(!scene->isVisible() && next->isVisible());

    wait(0.6);
    lift({10, 10});
    EXPECT_EQ(stage().runningScene(), next.get());
    // "n" comes at 0.5 s, "a" at 0.9 s and "p" when the old scene is left. The lift tells nothing,
    // as its press was never heard.
    EXPECT_EQ(told, "nap");
    EXPECT_THAT(fade->children(), IsEmpty());
}

TEST_F(Scenes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Node* puppet = scene->add(std::make_shared<Layer>());
    puppet->setPosition({536, 150});
    puppet->setScale(1.4);
    // Scaling about the layer's centre gives x = 536 + 512 + 1.4 * (134.189 - 512) = 519.
    EXPECT_THAT(puppet->toWindow()(Point{134.189, 263.636}), isNear({519, 365.5}));

    Sprite* soap = scene->add(Sprite::create("soap.png"));
    soap->setAnchor({0, 0});
    soap->setRotation(90);
    // A quarter turn clockwise about the lower left corner swings the width of 86 down below it.
    EXPECT_THAT(soap->box().origin, isNear({0, -86}));
    EXPECT_THAT(*soap->fromWindow({62, -86}), isNear({86, 62}));

    // The room's own puppet, placed the same way.
    enter(Screen::CareRoom);
    EXPECT_THAT(centreOf(sprite("face.png")), isNear({519, 365.5}));
}

TEST_F(Scenes, DrawByGlobalThenLocalOrderAndCascadeOpacityOnlyInMenus) {
    Sprite* parent = scene->add(Sprite::create("bee.png"));
    parent->setOpacity(10);
    parent->add(Sprite::create("soap.png"))->setGlobalZ(1);
    parent->add(Sprite::create("play.png"), -1);
    scene->add(Menu::create(MenuItem::create("pause.png", "pause.png")))->setOpacity(20);
    stage().draw();

    std::vector<std::string> drawn;
    for (const auto& one : display.drawn)
        drawn.push_back(format("%s %d", one.name.c_str(), one.quad.tint.opacity));
    // The child with order -1 comes before its parent, and global order 1 puts the soap last. The
    // parent's opacity of 10 does not reach its children, but the menu's 20 reaches its item.
    EXPECT_THAT(drawn, ElementsAre("play.png 255", "bee.png 10", "pause.png 20", "soap.png 255"));
}

TEST_F(Scenes, AColourLayerFillsItsBoxFromItsCorner) {
    scene->add(ColourLayer::create({200, 100}, {10, 20, 30}, 40))->setPosition({5, 6});
    stage().draw();
    const Quad& quad = display.drawn.at(0).quad;
    EXPECT_THAT(quad.corners,
                ElementsAre(Point{5, 6}, Point{205, 6}, Point{205, 106}, Point{5, 106}));
    EXPECT_EQ(quad.tint.colour, (Colour{10, 20, 30}));
    EXPECT_EQ(quad.tint.opacity, 40);
}

TEST_F(Scenes, ASwitchDropsOnlyThePicturesThatNobodyShows) {
    // The weak pointer watches the texture without keeping it alive, so it expires once the
    // stage's switch drops the picture.
    const std::weak_ptr unused = assets().picture("bee.png").texture;
    const auto shown = Sprite::create("soap.png");
    enter(Scene::holding(shown));
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(assets().picture("soap.png").texture, shown->picture().texture);

    assets().dropAllPictures();
    // A sprite on show must still be drawn after all pictures were dropped.
    stage().draw();
    EXPECT_EQ(display.drawn.at(0).name, "soap.png");
}

} // namespace
} // namespace pet
