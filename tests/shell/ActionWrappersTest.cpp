/*
 * Runs the wrapped actions on a node and checks how their argument lists end and what their
 * callbacks receive.
 */
#include "Classes/shell/ActionWrappers.h"
#include "tests/engine/EngineTest.h"

namespace pet {
namespace {

using ActionWrappers = EngineTest;

TEST_F(ActionWrappers, ListsEndAtTheNullAndRotateToIsRelative) {
    const ActionPtr quarter = KEPRotateTo::applyRotate(1, 90);
    // The same quarter turn runs twice, and 180 instead of 90 shows that the turns add up. The
    // hiding stands behind the null, so it must not run.
    start(KEPSequence::applySequence(quarter, KEPSpawn::applySpawn(quarter, nullptr), nullptr,
                                     KEPHide::create()));
    wait(3);
    EXPECT_EQ(node->rotation(), 180);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionWrappers, CallbacksGetTheRunningNodeAndTheirData) {
    struct Target {
        void take(Node* given) { nodes.push_back(given); }
        void count(Node* given, int* data) { *data += given ? 1 : 0; }
        std::vector<Node*> nodes;
    } target;
    int calls = 0;
    const auto object = std::make_shared<Node>();
    // This list has no closing null, so it ends with its last argument. The first callback gets
    // the running node, the second the object it was given, and the third the node and the
    // counter.
    start(KEPSequence::applySequence(KEPCallFuncN::create(&target, &Target::take),
                                     KEPCallFuncO::create(&target, &Target::take, object),
                                     KEPCallFuncND::create(&target, &Target::count, &calls)));
    EXPECT_THAT(target.nodes, ElementsAre(node, object.get()));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pet
