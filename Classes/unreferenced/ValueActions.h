#pragma once

#include "Classes/shell/Globals.h"

namespace pet {

/// Sets one number of its node the moment it starts, and takes no time.
template <class Number, void (Node::*set)(Number)>
class ValueAction : public Action {
public:
    ValueAction() : Action(0) {}

    static std::shared_ptr<ValueAction> create(unsigned value) {
        auto action = std::make_shared<ValueAction>();
        action->init(value);
        return action;
    }
    void init(unsigned newValue) { value = newValue; }
    /// The number that it sets.
    unsigned getFileName() const { return value; }

    std::unique_ptr<Motion> start(Performance& performance) const override {
        (performance.node.*set)(static_cast<Number>(value));
        return std::make_unique<Done>();
    }

private:
    struct Done : Motion {
        void seek(double /*seconds*/) override {}
        void finish() override {}
    };

    unsigned value = 0;
};

using TagChangeAction = ValueAction<int, &Node::setTag>;
using LocalZOrderAction = ValueAction<int, &Node::setZ>;
using GlobalZOrderAction = ValueAction<float, &Node::setGlobalZ>;

} // namespace pet
