/*
 * Touches and keys are sent to listeners and menu buttons, and `story` records who heard them and
 * in what order. The tests cover the order of delivery, swallowing, and listeners, buttons or
 * whole scenes that go away while an event or a press is under way. Most presses land on `middle`,
 * where the button of `addMenu` also lies.
 */
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

struct Input : EngineTest {
    void listen(Node& on, const std::string& name, bool swallows = false) {
        const auto began = [=, this](const Touch&) {
            // Returning true claims the touch, so that this listener also hears it end.
            story.push_back(name);
            return true;
        };
        const auto ended = [=, this](const Touch&) { story.push_back(name + " up"); };
        on.listen(TouchListener{.began = began, .ended = ended, .swallows = swallows});
    }

    Menu* addMenu() {
        const auto pressed = [this](MenuItem&) { story.emplace_back("button"); };
        return scene->add(Menu::create(MenuItem::create("sound_on.png", "sound_off.png", pressed)));
    }

    const Point middle{512, 384};
};

TEST_F(Input, GoesFromTheTopDownUntilSwallowedThenToAllTouchesListeners) {
    // This node lies on top at order 9, yet its listener hears the touch last, after the
    // single-touch listeners.
    scene->add(std::make_shared<Node>(), 9)->listen(AllTouchesListener{.began = [&](auto touches) {
        story.push_back(std::to_string(touches.size()));
    }});
    listen(*node, "parent");
    listen(*node->add(std::make_shared<Node>()), "front");
    // A child with a negative order lies behind its parent and so hears the touch after it.
    listen(*node->add(std::make_shared<Node>(), -1), "behind");
    press(middle);
    EXPECT_THAT(story, ElementsAre("front", "parent", "behind", "1"));
    cancel(middle);

    story.clear();
    // Added to the same node after "parent", this listener hears the touch after it and swallows
    // it, so "behind" and the all-touches listener get nothing.
    listen(*node, "greedy", true);
    tap(middle);
    EXPECT_THAT(story,
                ElementsAre("front", "parent", "greedy", "front up", "parent up", "greedy up"));
}

TEST_F(Input, AListenerMayRemoveThoseBelowItAndItself) {
    listen(*node, "removed node");
    listen(*scene, "removed listener");
    Node* top = scene->add(std::make_shared<Node>());
    // `top` was added last and hears the touch first. It removes the others and then itself during
    // delivery, so neither the press nor the lift may reach those below.
    top->listen(TouchListener{.began = [&](const Touch&) {
        node->removeFromParent();
        scene->stopAllListening();
        top->removeFromParent();
        return true;
    }});
    tap(middle);
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(Input, AMenuTakesTapsUnlessHiddenSquashedOrSwitchedOff) {
    listen(*node, "below");
    // Opacity 0 is the odd one out: an invisible button still works, while the other changes let
    // the tap through.
    const std::vector<std::pair<std::function<void(Menu&)>, std::string>> cases{
        {[](Menu& menu) { menu.setOpacity(0); }, "button"},
        {[](Menu& menu) { menu.setVisible(false); }, "below"},
        {[](Menu& menu) { menu.setScale(0); }, "below"},
        {[](Menu& menu) { menu.children()[0]->setScale(0); }, "below"},
        {[](Menu& menu) { menu.setTouchEnabled(false); }, "below"},
    };
    for (const auto& [change, taker] : cases) {
        story.clear();
        Menu* menu = addMenu();
        change(*menu);
        tap(middle);
        // "button" is noted at the lift and "below" at the press. With "button" first, the menu
        // must have swallowed the press.
        EXPECT_EQ(story.at(0), taker);
        menu->removeFromParent();
    }
}

TEST_F(Input, AButtonFiresOnlyForItsFirstFingerLiftedOnIt) {
    listen(*node, "below");
    addMenu();
    // Lifting away from the button must not fire it.
    drag(middle, {0, 0});
    press(middle);
    EXPECT_TRUE(shows("sound_off.png"));
    press(middle, 1);
    lift(middle, 1);
    // The second finger neither fires the button nor gets through to the node below.
    EXPECT_THAT(story, IsEmpty());
    lift(middle);
    EXPECT_THAT(story, ElementsAre("button"));
}

TEST_F(Input, AButtonThatWentAwayUnderARestingFingerDoesNotFire) {
    // Kept alive, as by an owner that means to show it again.
    NodePtr item;
    const std::vector<std::function<void(Menu&)>> changes{
        [](Menu& menu) { menu.setVisible(false); },      [](Menu& menu) { menu.setScale(0); },
        [](Menu& menu) { menu.setTouchEnabled(false); }, [&](Menu&) { item->setScale(0); },
        [&](Menu&) { item->removeFromParent(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Menu* menu = addMenu();
        item = menu->children()[0];
        press(middle);
        changes[i](*menu);
        lift(middle);
        // Taking the story out leaves it empty for the next change.
        EXPECT_THAT(std::exchange(story, {}), IsEmpty()) << "change " << i;
        menu->removeFromParent();
    }
}

TEST_F(Input, ASwitchEndsTheEventThatAskedForIt) {
    const auto leave = [this](auto&&) {
        story.emplace_back("leaves");
        stage().replaceScene(std::make_shared<Scene>());
    };
    node->listen(TouchListener{.began = [](const Touch&) { return true; }, .ended = leave});
    node->listen(AllTouchesListener{.ended = leave});
    press(middle);
    press(middle, 1);
    // Both fingers lift in one event, so `leave` could run for each finger and once more for all
    // touches. The first switch must end the delivery.
    touch(TouchPhase::Ended, {{0, middle}, {1, middle}});
    EXPECT_THAT(story, ElementsAre("leaves"));

    // The new scene gets two key listeners, and again only the first may act, which adds one note
    // to the one already there.
    stage().runningScene()->listen(KeyListener{leave});
    stage().runningScene()->listen(KeyListener{leave});
    pressBack();
    EXPECT_THAT(story, ElementsAre("leaves", "leaves"));
}

TEST_F(Input, TheBackgroundCancelsTheFingersThatAreDown) {
    addMenu();
    press(middle);
    application().enterBackground();
    application().enterForeground();
    // This finger was cancelled in the background, so its late lift counts for nothing.
    lift(middle);
    EXPECT_THAT(story, IsEmpty());
    // A different finger works at once, which shows that the menu no longer waits for the first.
    press(middle, 1);
    lift(middle, 1);
    EXPECT_THAT(story, ElementsAre("button"));
}

} // namespace
} // namespace pet
