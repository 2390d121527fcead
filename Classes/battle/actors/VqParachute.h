#pragma once
#include "engine/base/Geometry.h"

namespace engine {
class FiniteTimeAction;
}

// The parachute drop of props and the ally: from above the screen (the node is put at (x, 550)
// first) swaying down to 35 points over the landing point, then three blinks. `waitsASecond` holds
// the drop back one second, so that what drops together does not land in step. The caller adds its
// landing step after it.
engine::FiniteTimeAction* vqParachuteDrop(engine::Vec2 landing, bool waitsASecond);

// Where the drop starts: above the top edge over the landing point.
constexpr float kVqParachuteStartY = 550;
