/*
 * Keeps a tree in which parents own their children and children point back without owning. Adding
 * a node to a running parent, or removing one from it, enters or exits the whole subtree. Painting
 * gathers a flat list of drawings down the tree, combining transforms and tints on the way, then
 * sorts that list and draws it.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {

/// Marks them, for the frame that may be going through them, and lets go.
template <class Task>
void endAll(std::vector<std::shared_ptr<Task>>& tasks) {
    for (const auto& task : tasks)
        task->isOver = true;
    tasks.clear();
}

} // namespace

Node::~Node() {
    // Someone else may still hold a child, which must not keep a pointer to a dead parent.
    for (const NodePtr& child : childNodes)
        child->parentNode = nullptr;
    endAll(listeners);
}

void Node::adopt(const NodePtr& child) {
    if (!logUnless(!child->parentNode, "the child already has a parent"))
        return;
    child->parentNode = this;
    insertChild(child);
    child->onParentChanged();
    if (running)
        child->enter();
}

void Node::removeFromParent() {
    if (!parentNode)
        return;
    // takeChild gives up the parent's reference, perhaps the last one; the stage's keeps the node
    // alive for the calls below.
    stage().keepForThisFrame(parentNode->takeChild(*this));
    parentNode = nullptr;
    exit();
    // Runs after the exit hooks, so that actions and timers started there end too. Listeners are
    // kept.
    stopEverything();
    onParentChanged();
}

void Node::insertChild(NodePtr child) {
    // The first place past all equal z values: a new 0 among -1, 0, 0, 5 goes just before the 5.
    const auto slot = std::ranges::upper_bound(childNodes, child->z(), {}, &Node::z);
    childNodes.insert(slot, std::move(child));
}

NodePtr Node::takeChild(const Node& child) {
    const auto slot = std::ranges::find(childNodes, &child, &NodePtr::get);
    // The slot is used unchecked, so the argument must be one of this node's children.
    NodePtr taken = std::move(*slot);
    childNodes.erase(slot);
    return taken;
}

Node* Node::childWithTag(int wanted) const {
    const auto found = std::ranges::find(childNodes, wanted, &Node::tag);
    return found == childNodes.end() ? nullptr : found->get();
}

void Node::listInto(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const NodePtr& child : childNodes)
        child->listInto(nodes);
}

void Node::setZ(int z) {
    if (z == localOrder)
        return;
    localOrder = z;
    // Taking the child out and inserting it again keeps the list sorted, which both insertChild
    // and inDrawingOrder rely on.
    if (parentNode)
        parentNode->insertChild(parentNode->takeChild(*this));
}

Transform Node::toParent() const {
    const Size extent = size();
    const Point pivotPoint{pivot.x * extent.width, pivot.y * extent.height};
    Transform map = Transform::scaling(scaleFactors);
    if (angle != 0)
        map = Transform::rotation(angle) * map;
    if (skewAngles != Point{})
        map = map * Transform::skewing(skewAngles);
    // Puts the pivot where it belongs whatever the turn or scale. For size 100 by 50, a central
    // anchor, scale 2 and place (10, 10), the pivot (50, 25) maps to (100, 50), so the origin is
    // (-90, -40), or (-40, -15) when placed by corner.
    map.origin = place + ((isPlacedByCorner() ? pivotPoint : Point{}) - map(pivotPoint));
    return map;
}

Transform Node::toWindow() const {
    return parentNode ? parentNode->toWindow() * toParent() : toParent();
}

std::optional<Point> Node::fromWindow(Point point) const {
    if (const auto back = toWindow().inverse())
        return (*back)(point);
    return std::nullopt;
}

struct Node::Drawing {
    const Node* node;
    Transform toWindow;
    Tint tint;
};

void Node::paint(Graphics& graphics, const Transform& parentToWindow) const {
    std::vector<Drawing> drawings;
    gather(drawings, parentToWindow, {});
    // Stability matters: nodes of equal global z stay in tree order.
    std::ranges::stable_sort(drawings, {}, [](const Drawing& d) { return d.node->globalZ(); });
    for (const Drawing& drawing : drawings)
        drawing.node->draw(graphics, drawing.toWindow, drawing.tint);
}

void Node::gather(std::vector<Drawing>& drawings, const Transform& parentToWindow,
                  Tint tint) const {
    if (!visible || scaleFactors.x == 0 || scaleFactors.y == 0)
        return;
    const Drawing own{this, parentToWindow * toParent(), tint * ownTint};
    inDrawingOrder(
        [&] {
            // A fully transparent node is left out, but its children are still visited.
            if (own.tint.opacity > 0)
                drawings.push_back(own);
        },
        [&](const Node& child) {
            if (!drawsItsChildren())
                child.gather(drawings, own.toWindow, tintsItsChildren() ? own.tint : Tint{});
        });
}

void Node::run(ActionPtr action) {
    playbacks.push_back(std::make_shared<Playback>(*this, std::move(action)));
}

void Node::stopActions() {
    endAll(playbacks);
}

bool Node::hasActions() const {
    return !std::ranges::all_of(playbacks, &Playback::isOver);
}

Timer* Node::timerFor(const TimerKey& key) const {
    for (const auto& timer : timers) {
        // An ended timer may still be in the list; skipping it lets a member be scheduled afresh
        // after unschedule.
        if (!timer->isOver && timer->key == key)
            return timer.get();
    }
    return nullptr;
}

void Node::addTimer(std::optional<TimerKey> key, Timing timing, std::function<void()> callback) {
    timers.push_back(std::make_shared<Timer>(*this, key, timing, std::move(callback)));
}

void Node::unscheduleAll() {
    endAll(timers);
    updating = false;
}

void Node::listen(Listener listener) {
    listeners.push_back(std::make_shared<Listening>(Listening{*this, std::move(listener)}));
}

void Node::stopAllListening() {
    endAll(listeners);
}

void Node::stopEverything() {
    stopActions();
    unscheduleAll();
    for (const NodePtr& child : childNodes)
        child->stopEverything();
}

// Both go through a copy of the children, since a hook may add or remove some.
void Node::enter() {
    if (running)
        return;
    // Set before the hooks run, so that a child added by one of them is entered by adopt.
    running = true;
    for (const NodePtr& child : std::vector(childNodes)) {
        // An earlier sibling's hook may have removed this child, which must then not be entered.
        if (child->parentNode == this)
            child->enter();
    }
    resume();
    onEnter();
}

void Node::exit() {
    if (!running)
        return;
    pause();
    // Cleared before the children's hooks, so that a child added meanwhile is not entered.
    running = false;
    for (const NodePtr& child : std::vector(childNodes))
        child->exit();
    onExit();
}

bool Node::isHeld() const {
    // The nearest ancestor with a setting of its own decides; with none up to the root, time
    // flows.
    if (flow == TimeFlow::LikeParent)
        return parentNode && parentNode->isHeld();
    return flow == TimeFlow::Held;
}

} // namespace engine
