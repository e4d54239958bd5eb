/*
 * A page turn is followed by drawing frames and measuring how far right the moving page reaches.
 * Forwards, the old scene is the page and leaves to the left over the new one; backwards, the new
 * scene comes in over the old one. The test checks both directions at each quarter and at the end.
 */
#include "engine/scene/PageTurnTransition.h"
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

using Direction = PageTurnTransition::Direction;

class PageTurn : public EngineTest {
public:
    /// How far right the page reaches in a frame drawn now.
    float pageEdge() {
        stage().draw();
        float edge = 0;
        // Starting from 0, a page wholly to the left of the window counts as 0.
        for (const auto& [name, quad] : display.drawn) {
            if (name == "capture")
                edge = std::max({edge, quad.corners[0].x, quad.corners[1].x});
        }
        return edge;
    }
};

TEST_F(PageTurn, ThePageSweepsOverTheOtherSceneAndTheNewSceneStays) {
    for (const Direction direction : {Direction::Forwards, Direction::Backwards}) {
        const bool isForwards = direction == Direction::Forwards;
        enter(Scene::holding(Sprite::create("bee.png")));
        const ScenePtr next = Scene::holding(Sprite::create("soap.png"));
        enter(PageTurnTransition::create(1, next, direction));

        float edge = pageEdge();
        EXPECT_EQ(edge, isForwards ? 1024 : 0);
        for (int quarter = 1; quarter <= 3; ++quarter) {
            wait(0.25);
            // `pageEdge` draws the new frame before the exchange, so `before` gets the edge of the
            // last quarter.
            const float before = std::exchange(edge, pageEdge());
            EXPECT_GT(isForwards ? before - edge : edge - before, 100);
            EXPECT_EQ(display.drawn.front().name, isForwards ? "soap.png" : "bee.png");
        }
        // One frame before the end the page has all but arrived, yet the transition still runs.
        // The next step hands over to `next`.
        wait(0.25F - frame);
        EXPECT_NEAR(pageEdge(), isForwards ? 0 : 1024, 1);
        EXPECT_TRUE(stage().isSwitching());
        step();
        EXPECT_EQ(stage().runningScene(), next.get());
    }
}

} // namespace
} // namespace pet
