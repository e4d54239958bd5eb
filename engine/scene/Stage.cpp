/*
 * Drives the running scene through one frame: input first, then playbacks, updates and timers, and
 * last the switch to a pending scene. A requested scene waits in pending until the end of step, so
 * no hook loses its scene halfway. A transition becomes the running scene itself, and its incoming
 * scene takes over once it has finished.
 */
#include "engine/scene/Stage.h"

#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

Size Stage::windowSize() const {
    return designSize.value_or(view ? view->pixels : Size{});
}

Transition* Stage::transition() const {
    return dynamic_cast<Transition*>(running.get());
}

void Stage::replaceScene(ScenePtr next) {
    if (!isSwitching())
        pending = std::move(next);
}

void Stage::touches(TouchPhase phase, std::span<const Finger> fingers) {
    if (takesInput())
        dispatcher.touches(*running, phase, fingers);
}

void Stage::keyReleased(KeyCode key) {
    if (takesInput())
        Dispatcher::keyReleased(*running, key);
}

void Stage::pause() {
    // Their lifting would go unheard.
    if (takesInput())
        dispatcher.cancelAll(*running);
    // Set only after the cancelling, because takesInput is false from here on.
    paused = true;
}

std::vector<Node*> Stage::runningNodes() const {
    std::vector<Node*> nodes;
    if (const Transition* underWay = transition()) {
        underWay->outgoing->listInto(nodes);
        underWay->incoming->listInto(nodes);
    }
    if (running)
        running->listInto(nodes);
    return nodes;
}

// Goes through a list made beforehand, so that callbacks may add and remove whatever they like.
template <class Task>
void Stage::stepAll(std::vector<std::shared_ptr<Task>> Node::*tasksOf, float seconds) {
    // Shared ownership keeps a task alive when an earlier callback removes it from its node.
    std::vector<std::shared_ptr<Task>> due;
    for (Node* node : runningNodes()) {
        auto& tasks = node->*tasksOf;
        if (tasks.empty())
            continue;
        std::erase_if(tasks, [](const auto& task) { return task->isOver; });
        due.insert(due.end(), tasks.begin(), tasks.end());
    }
    for (const auto& task : due) {
        // Asked right before the step, since an earlier task of this round may have ended this one
        // or changed the state of its node.
        if (!task->isOver && task->node.isAwake() && !task->node.isHeld())
            task->step(seconds);
    }
}

void Stage::step(float seconds) {
    if (paused)
        return;
    // A frame of 2.5 seconds counts as 0.1, and a negative one as 0.
    seconds = std::clamp(seconds, 0.0F, longestStep);
    stepAll(&Node::playbacks, seconds);
    for (Node* node : runningNodes()) {
        if (node->updating && node->isAwake() && !node->isHeld())
            node->update(seconds);
    }
    stepAll(&Node::timers, seconds);
    switchScenes();
    removed.clear();
}

void Stage::switchScenes() {
    if (Transition* underWay = transition(); underWay && underWay->isFinished) {
        underWay->outgoing->exit();
        // Passed by value, so the incoming scene survives when the transition that holds it is
        // released.
        settleOn(underWay->incoming);
    }
    if (!pending)
        return;

    dispatcher.forgetAll();
    // Emptied before the hooks run, so that a plain scene may ask for the next switch while it
    // enters.
    ScenePtr next = std::exchange(pending, nullptr);
    auto* starting = dynamic_cast<Transition*>(next.get());
    if (!starting) {
        settleOn(std::move(next));
        return;
    }
    // The very first scene has no predecessor; an empty one stands in, as drawing and stepping use
    // outgoing unchecked.
    starting->outgoing = running ? running : std::make_shared<Scene>();
    running = std::move(next);
    starting->incoming->enter();
    starting->enter();
}

void Stage::settleOn(ScenePtr scene) {
    if (running)
        running->exit();
    running = std::move(scene);
    running->enter();
    removed.clear();
    assets().dropUnusedPictures();
    logInfo("scene %s", running->name().c_str());
}

void Stage::draw() const {
    Graphics& target = graphics();
    target.drawFrame(windowSize(), [&] {
        if (running)
            running->render(target);
    });
}

void Stage::clear() {
    dispatcher.forgetAll();
    pending.reset();
    running.reset();
    removed.clear();
}

} // namespace engine
