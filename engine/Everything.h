#pragma once

// All that a screen is built from.
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
