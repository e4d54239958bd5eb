#pragma once

#include "engine/actions/Action.h"

// Each runs an action along a curve instead of at an even pace.
namespace engine {

/// A rate of 1 is the even pace itself.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);

ActionPtr exponentialOut(ActionPtr action);
ActionPtr exponentialInOut(ActionPtr action);

ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);

ActionPtr bounceIn(ActionPtr action);
ActionPtr bounceOut(ActionPtr action);
ActionPtr bounceInOut(ActionPtr action);

constexpr float usualElasticPeriod = 0.3;
ActionPtr elasticIn(ActionPtr action, float period = usualElasticPeriod);
ActionPtr elasticOut(ActionPtr action, float period = usualElasticPeriod);
ActionPtr elasticInOut(ActionPtr action, float period = usualElasticPeriod);

} // namespace engine
