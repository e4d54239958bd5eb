#pragma once

#include "Classes/shell/Globals.h"

// The small motions from which the puppet's expressions are made.
namespace pet::motif {

constexpr float left = -1;
constexpr float right = 1;

/// A flip-book of the pictures named by a stem, a number and an ending.
ActionPtr frames(float secondsPerFrame, const std::string& stem, const std::vector<int>& numbers,
                 const std::string& ending = ".png");
/// 1 is a shut smile, 2 a pout, 3 an "o", 4 an open smile, 5 the tongue and 6 a grin.
ActionPtr mouths(float secondsPerFrame, const std::vector<int>& shapes);
/// Opens the mouth to a shape so many times, from shut to shut.
ActionPtr chatter(float secondsPerFrame, int shape, int times);
/// From 1, open, to 3, shut.
ActionPtr lids(float secondsPerFrame, const std::vector<int>& steps);

ActionPtr thereAndBack(const ActionPtr& there);
ActionPtr pulse(Scale squeezed);
/// Lifts a leg and turns it, then sets it down; each takes that long.
ActionPtr legLift(float seconds, float degrees);

} // namespace pet::motif
