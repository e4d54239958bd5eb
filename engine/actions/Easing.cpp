/*
 * Bends the pace of an action by changing the time its motion is told. The wrapper keeps the
 * action's length; while it runs, each seek turns the seconds into a share of that length, puts
 * the share through a curve and seeks the inner motion to the result. Each kind of curve is
 * written in one form, and the other forms are derived from it by mirroring it or joining it to
 * its mirror.
 */
#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

/// Maps the share of the time gone to the share of the way gone.
using Curve = std::function<double(double)>;

/// The same motion filmed backwards: an "in" curve becomes its "out".
Curve mirrored(Curve curve) {
    return [curve = std::move(curve)](double t) { return 1 - curve(1 - t); };
}

// Squeezes the "in" curve into the first half and its mirror into the second. A square curve gives
// 0.125 at t = 0.25 and 0.875 at t = 0.75. The halves meet at 0.5 only if in(1) is 1.
Curve inAndOut(Curve in) {
    return
        [in = std::move(in)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

double exponential(double t) {
    // The power alone would start at 2^-10, about 0.001, instead of 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

/// Overshoots by a tenth of the way.
constexpr double backSwing = 1.70158;

Curve back(double swing) {
    // Negative until t reaches swing / (swing + 1), about 0.63 for backSwing, so the action first
    // runs back past its start.
    return [swing](double t) { return t * t * ((swing + 1) * t - swing); };
}

Curve elastic(double period) {
    return [period = period > 0 ? period : usualElasticPeriod](double t) {
        return exponential(t) * std::cos((t - 1) * 2 * std::numbers::pi / period);
    };
}

/// A ball dropped on the target: one fall and three bounces, each half as long as the last.
double fallAndBounce(double t) {
    // The fall takes 1 unit of time and the bounces 1, 0.5 and 0.25, which makes 2.75.
    const double time = t * 2.75;
    double apex = 0;
    double halfWidth = 1;
    // Finds the parabola that the time falls in. At t = 0.5 the time is 1.375, past the fall, so
    // apex is 1.5, halfWidth 0.5 and the result 1 - 0.25 + 0.0156, about 0.77. The bound on
    // halfWidth keeps rounding at t = 1 from adding a fourth bounce.
    while (time > apex + halfWidth && halfWidth > 0.125) {
        apex += 1.5 * halfWidth;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (time - apex) * (time - apex);
}

class Eased : public Action {
public:
    Eased(ActionPtr inner, Curve curve)
        : Action(inner->duration()), inner(std::move(inner)), curve(std::move(curve)) {}

    std::unique_ptr<Motion> start(Performance& performance) const override {
        // The motion refers back to this action for its curve and length, so the action must
        // outlive it.
        return std::make_unique<Run>(*this, inner->start(performance));
    }
    ActionPtr reversed() const override {
        // Both parts must turn round for the same places to be passed backwards.
        return std::make_shared<Eased>(inner->reversed(), mirrored(curve));
    }

private:
    struct Run : Motion {
        Run(const Eased& eased, std::unique_ptr<Motion> motion)
            : eased(eased), motion(std::move(motion)) {}

        void seek(double seconds) override {
            const double length = eased.duration();
            // Only the input is clamped. Back and elastic curves leave 0 to 1, so the inner motion
            // must accept times before its start and after its end.
            motion->seek(length * eased.curve(std::clamp(seconds / length, 0.0, 1.0)));
        }
        void finish() override { motion->finish(); }

        const Eased& eased;
        std::unique_ptr<Motion> motion;
    };

    ActionPtr inner;
    Curve curve;
};

ActionPtr ease(ActionPtr action, Curve curve) {
    // A length of 0 would divide by zero in seek, and an endless one would multiply infinity by 0.
    if (action->duration() <= 0 || std::isinf(action->duration()))
        return action;
    return std::make_shared<Eased>(std::move(action), std::move(curve));
}

} // namespace

ActionPtr easeIn(ActionPtr action, float rate) {
    return ease(std::move(action), power(rate));
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // The inverse power, not the mirror: a rate of 2 gives 0.5 at a quarter of the time, where the
    // mirror would give 0.4375.
    return ease(std::move(action), power(1 / rate));
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    return ease(std::move(action), inAndOut(power(rate)));
}

ActionPtr exponentialOut(ActionPtr action) {
    return ease(std::move(action), mirrored(exponential));
}

ActionPtr exponentialInOut(ActionPtr action) {
    return ease(std::move(action), inAndOut(exponential));
}

ActionPtr backIn(ActionPtr action) {
    return ease(std::move(action), back(backSwing));
}

ActionPtr backOut(ActionPtr action) {
    return ease(std::move(action), mirrored(back(backSwing)));
}

ActionPtr backInOut(ActionPtr action) {
    // Each half covers half the way, so it swings harder to overshoot as far.
    return ease(std::move(action), inAndOut(back(backSwing * 1.525)));
}

ActionPtr bounceIn(ActionPtr action) {
    return ease(std::move(action), mirrored(fallAndBounce));
}

ActionPtr bounceOut(ActionPtr action) {
    return ease(std::move(action), fallAndBounce);
}

ActionPtr bounceInOut(ActionPtr action) {
    // fallAndBounce is an "out" curve, and inAndOut needs an "in", hence the mirror first.
    return ease(std::move(action), inAndOut(mirrored(fallAndBounce)));
}

ActionPtr elasticIn(ActionPtr action, float period) {
    return ease(std::move(action), elastic(period));
}

ActionPtr elasticOut(ActionPtr action, float period) {
    return ease(std::move(action), mirrored(elastic(period)));
}

ActionPtr elasticInOut(ActionPtr action, float period) {
    return ease(std::move(action), inAndOut(elastic(period)));
}

} // namespace engine
