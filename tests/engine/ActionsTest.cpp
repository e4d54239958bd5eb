/*
 * Actions run on the single node of `EngineTest`, and its position, rotation, scale and opacity
 * are compared at chosen moments. `start` takes the one step from which an action's time counts,
 * so a wait of 0.5 then stands half way through an action of one second. Callbacks made by `note`
 * write to `story`, which shows what ran and in what order.
 */
#include "tests/engine/EngineTest.h"

namespace pet {

using Actions = EngineTest;

TEST_F(Actions, OverlappingMovesAddUpAndGoOnFromANewPlace) {
    node->run(moveTo(1, {100, 0}));
    // The step in `start` also begins the move above, so both share one clock. Half way the move
    // gives x 50, and the jump gives half its rise of 40 plus its full height of 30.
    start(jumpBy(1, {0, 40}, 30));
    wait(0.5);
    EXPECT_THAT(node->position(), isNear({50, 20 + 30}));

    node->setPosition({1000, 50});
    wait(0.5);
    // The second half adds only what is left: 50 to x, and 20 - 30 to y as the jump comes down, so
    // 50 becomes 40.
    EXPECT_THAT(node->position(), isNear({1050, 40}, 0.01));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, TheOneStartedLastHasTheLastWord) {
    node->run(scaleTo(1, 5));
    start(scaleTo(1, 3));
    wait(0.5);
    // Scales do not add up: the later action overwrites the first, and half way from 1 to 3 is 2.
    EXPECT_NEAR(node->scale().x, 2, 0.01);
}

TEST_F(Actions, RotateToTakesTheShortWayOnlyToASmallAngle) {
    struct Case {
        float from, target, halfWay;
    };
    // The start is first wound to an equal angle: 350 to 10 runs from -10 through 0, and 170 to
    // -170 runs from -190 through -180. A target of 720 is not shortened, so even a node already
    // at 720 starts from 0 and makes both turns.
    for (const Case turn : {Case{350, 10, 0}, {170, -170, -180}, {0, 720, 360}, {720, 720, 360}}) {
        node->setRotation(turn.from);
        start(rotateTo(1, turn.target));
        wait(0.5);
        EXPECT_NEAR(node->rotation(), turn.halfWay, 0.1) << "from " << turn.from;
        wait(0.5);
        EXPECT_EQ(node->rotation(), turn.target);
    }
}

TEST_F(Actions, FadesStartFromTheCurrentOpacity) {
    node->setOpacity(100);
    start(fadeOut(1));
    wait(0.5);
    EXPECT_NEAR(node->opacity(), 50, 1);
}

TEST_F(Actions, OneActionMayStandSeveralTimesAndLongLoopsDoNotDrift) {
    // The same object stands twice in the sequence, so one hop's progress must not disturb the
    // other's. A lap takes 0.14 s and moves 2 pixels, which makes 500 laps and 1000 pixels in 70 s
    // if time left over at the end of a hop is carried on.
    const ActionPtr hop = moveBy(0.07, {1, 0});
    start(forever(sequence(hop, hop, call(note("lap")))));
    wait(70);
    EXPECT_EQ(story.size(), 500U);
    EXPECT_THAT(node->position(), isNear({1000, 0}, 0.1));
}

TEST_F(Actions, ASpawnCallsBackOnceAndLastsAsLongAsItsLongest) {
    start(sequence(spawn(call(note("first")), delay(1), sequence(delay(0.5), call(note("half")))),
                   repeat(call(note("end")), 2)));
    EXPECT_THAT(story, ElementsAre("first"));
    // Stops one frame short of the end of the longest part, the delay of 1 s.
    wait(1 - frame);
    EXPECT_THAT(story, ElementsAre("first", "half"));
    step();
    EXPECT_THAT(story, ElementsAre("first", "half", "end", "end"));
}

TEST_F(Actions, AReverseLeadsBackToTheStart) {
    const ActionPtr there = sequence(spawn(backInOut(rotateBy(0.7, 50)), moveBy(0.3, {5, -5})),
                                     scaleBy(0.2, 2), hide());
    start(sequence(there, there->reversed()));
    // One way takes 0.7 s for the longer part of the spawn and 0.2 s for the scaling. The way back
    // undoes the steps from last to first, beginning with `hide`.
    wait(0.9);
    EXPECT_EQ(node->rotation(), 50);
    wait(0.9);
    EXPECT_THAT(node->position(), isNear({}, 0.001));
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->scale(), Scale(1));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, EasingsFollowTheirCurvesAndEndOnTarget) {
    const ActionPtr move = moveTo(1, {100, 0});
    // With x = 100 * f(0.25), `easeIn` at rate 2 gives 0.25 squared, or 6.25, and `easeOut` gives
    // its square root, or 50. Negative values are curves that first swing back behind the start.
    const std::vector<std::pair<ActionPtr, float>> atOneQuarter{
        {easeIn(move, 2), 6.25},       {easeOut(move, 2), 50},         {easeInOut(move, 2), 12.5},
        {exponentialOut(move), 82.32}, {exponentialInOut(move), 1.56}, {backIn(move), -6.41},
        {backOut(move), 81.74},        {backInOut(move), -9.97},       {bounceIn(move), 2.73},
        {bounceOut(move), 47.27},      {bounceInOut(move), 11.72},     {elasticIn(move), -0.55},
        {elasticOut(move), 91.16},     {elasticInOut(move), -0.78},
    };
    for (const auto& [action, x] : atOneQuarter) {
        // `moveTo` starts from where the node stands, so the node must be back at 0 before the
        // next curve.
        node->setPosition({});
        start(action);
        wait(0.25);
        EXPECT_NEAR(node->position().x, x, 0.01);
        wait(0.75);
        EXPECT_EQ(node->position().x, 100);
    }
}

TEST_F(Actions, ACallbackMayStopItsOwnSequenceOrRemoveItsNode) {
    start(sequence(call([&] { node->stopActions(); }), call(note("stopped"))));
    // The removal must stop the rest of this spawn and also the separate action added below.
    node->run(spawn(call([&] { node->removeFromParent(); }), call(note("removed"))));
    node->run(call(note("sibling")));
    wait(0.1);
    EXPECT_THAT(story, IsEmpty());
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Actions, AFlipBookTakesEachFramesSizeAndKeepsTheLast) {
    Sprite* book = scene->add(Sprite::create("soap.png"));
    book->setPicture("radio.png");
    EXPECT_EQ(book->size(), (Size{86, 62}));

    book->run(flipBook(0.5, {"play.png", "bgMain.png", "PauseBord.png"}));
    // At 0.75 s the second of three half-second pictures shows.
    wait(0.75);
    EXPECT_EQ(book->size(), (Size{1024, 768}));
    wait(2);
    EXPECT_EQ(book->size(), (Size{560, 420}));
}

} // namespace pet
