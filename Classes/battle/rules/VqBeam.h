#pragma once
#include "engine/base/Geometry.h"

// The beam test: the beam of half-length `halfLength` through `position` along (sin, cos) meets the
// horizontal segment of `width` centred on `target`. Works for a vertical beam too.
bool vqBeamHits(engine::Vec2 position, double sin, double cos, int halfLength, engine::Vec2 target, unsigned width);
