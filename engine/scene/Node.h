#pragma once

#include "engine/actions/Playback.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Timer.h"

#include <memory>
#include <variant>
#include <vector>

namespace engine {

class Graphics;
class Node;
using NodePtr = std::shared_ptr<Node>;

using Listener = std::variant<TouchListener, AllTouchesListener, KeyListener>;

/// One of a node's listeners.
struct Listening {
    Node& node;
    Listener listener;
    bool isOver = false;
};

/// Whether a node's actions, timers and per-frame hook go on. Input is not affected.
enum class TimeFlow { LikeParent, Held, Flowing };

/// Something in a scene: it has a place in its parent's space, owns its children, runs actions and
/// timers, and listens for input. All of that waits while it is not on the running scene.
class Node {
public:
    static constexpr int noTag = -1;

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    template <class Child>
    Child* add(const std::shared_ptr<Child>& child) {
        adopt(child);
        return child.get();
    }
    template <class Child>
    Child* add(const std::shared_ptr<Child>& child, int z) {
        child->setZ(z);
        return add(child);
    }
    /// Also ends the actions and timers in it. The node lives on until the end of the frame, so a
    /// callback may remove the very node that it belongs to.
    void removeFromParent();
    Node* parent() const { return parentNode; }
    /// In drawing order.
    const std::vector<NodePtr>& children() const { return childNodes; }
    Node* childWithTag(int wanted) const;
    /// Appends the node and all in it, each parent before its children.
    void listInto(std::vector<Node*>& nodes);

    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }
    /// The order among siblings, negative ones behind the parent. Of equals, the one that was added
    /// or changed last is in front.
    int z() const { return localOrder; }
    void setZ(int z);
    /// Outranks the tree's order across the whole scene. Children do not inherit it.
    float globalZ() const { return globalOrder; }
    void setGlobalZ(float z) { globalOrder = z; }

    // Geometry

    Point position() const { return place; }
    void setPosition(Point position) { place = position; }
    Scale scale() const { return scaleFactors; }
    void setScale(Scale scale) { scaleFactors = scale; }
    /// Degrees, clockwise.
    float rotation() const { return angle; }
    void setRotation(float degrees) { angle = degrees; }
    Point skew() const { return skewAngles; }
    void setSkew(Point degrees) { skewAngles = degrees; }
    /// The pivot as a share of the size, and for all but layers the point that `position` places.
    void setAnchor(Point anchor) { pivot = anchor; }
    virtual Size size() const { return contentSize; }
    void setSize(Size size) { contentSize = size; }

    Transform toParent() const;
    Transform toWindow() const;
    /// The upright box around the node, in its parent's space.
    Rect box() const { return toParent()(Rect{{}, size()}); }
    /// A window point in the node's own space; nothing while the node is squashed flat.
    std::optional<Point> fromWindow(Point point) const;

    // Looks

    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const { return visible && (!parentNode || parentNode->isShown()); }
    Opacity opacity() const { return ownTint.opacity; }
    void setOpacity(Opacity opacity) { ownTint.opacity = opacity; }
    void setColour(Colour colour) { ownTint.colour = colour; }

    /// Draws the node and all in it.
    void paint(Graphics& graphics, const Transform& parentToWindow = {}) const;

    // Actions, which step in the order in which they were started

    void run(ActionPtr action);
    /// Leaves the node as the actions had it.
    void stopActions();
    bool hasActions() const;

    // Timers: at most one for each member function, called in the order in which they were made

    /// For a member that already has a timer this only replaces the interval.
    template <class Self>
    void schedule(Timing timing, void (Self::*member)()) {
        if (Timer* timer = timerFor(keyOf(member)))
            timer->timing.interval = timing.interval;
        else
            addTimer(keyOf(member), timing,
                     [this, member] { (static_cast<Self*>(this)->*member)(); });
    }
    template <class Self>
    void every(float seconds, void (Self::*member)()) {
        schedule({.interval = seconds}, member);
    }
    /// Once. For a member that already has a timer this changes nothing.
    template <class Self>
    void after(float seconds, void (Self::*member)()) {
        if (!isScheduled(member))
            schedule({.repeats = 0, .delay = seconds}, member);
    }
    /// Once, on a timer of its own.
    void after(float seconds, std::function<void()> callback) {
        addTimer(std::nullopt, {.repeats = 0, .delay = seconds}, std::move(callback));
    }
    template <class Self>
    bool isScheduled(void (Self::*member)()) const {
        return timerFor(keyOf(member)) != nullptr;
    }
    template <class Self>
    std::optional<float> dueIn(void (Self::*member)()) const {
        const Timer* timer = timerFor(keyOf(member));
        return timer ? std::optional(timer->dueIn()) : std::nullopt;
    }
    template <class Self>
    void unschedule(void (Self::*member)()) {
        if (Timer* timer = timerFor(keyOf(member)))
            timer->isOver = true;
    }
    /// Switches the per-frame hook off as well.
    void unscheduleAll();

    /// Switches the per-frame hook `update`.
    void setUpdating(bool isOn) { updating = isOn; }
    void setTimeFlow(TimeFlow timeFlow) { flow = timeFlow; }

    // Input, served from the top-drawn node down, visible or not

    void listen(Listener listener);
    void stopAllListening();

    // Life on the stage

    /// Holds this node's own actions, timers and listeners. Leaving the running scene calls it.
    virtual void pause() { paused = true; }
    virtual void resume() { paused = false; }
    virtual void update(float /*seconds*/) {}

protected:
    /// Each is called after the change.
    virtual void onParentChanged() {}
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Draws the node itself.
    virtual void draw(Graphics& /*graphics*/, const Transform& /*toWindow*/, Tint /*tint*/) const {}
    /// For a node whose `draw` paints its children too.
    virtual bool drawsItsChildren() const { return false; }
    virtual bool isPlacedByCorner() const { return false; }
    /// Whether its colour and opacity cascade.
    virtual bool tintsItsChildren() const { return false; }

private:
    friend class Dispatcher;
    friend class Stage;
    struct Drawing;

    template <class Self>
    static TimerKey keyOf(void (Self::*member)()) {
        return std::bit_cast<TimerKey>(member);
    }
    Timer* timerFor(const TimerKey& key) const;
    void addTimer(std::optional<TimerKey> key, Timing timing, std::function<void()> callback);

    void adopt(const NodePtr& child);
    void insertChild(NodePtr child);
    NodePtr takeChild(const Node& child);
    void stopEverything();
    void enter();
    void exit();
    bool isAwake() const { return running && !paused; }
    bool isHeld() const;
    void gather(std::vector<Drawing>& drawings, const Transform& parentToWindow, Tint tint) const;

    /// Visits the children behind the node, then the node, then the children in front.
    template <class VisitSelf, class VisitChild>
    void inDrawingOrder(VisitSelf visitSelf, VisitChild visitChild) const {
        auto child = childNodes.begin();
        for (; child != childNodes.end() && (*child)->z() < 0; ++child)
            visitChild(**child);
        visitSelf();
        for (; child != childNodes.end(); ++child)
            visitChild(**child);
    }

    Node* parentNode = nullptr;
    std::vector<NodePtr> childNodes;
    int tagValue = noTag;
    int localOrder = 0;
    float globalOrder = 0;

    Point place;
    Scale scaleFactors;
    float angle = 0;
    Point skewAngles;
    Point pivot;
    Size contentSize;
    Tint ownTint;
    bool visible = true;

    std::vector<std::shared_ptr<Playback>> playbacks;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Listening>> listeners;
    TimeFlow flow = TimeFlow::LikeParent;
    bool updating = false;
    bool running = false;
    bool paused = false;
};

} // namespace engine
