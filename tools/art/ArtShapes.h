#pragma once
#include <string>

#include "art/ArtCanvas.h"

// Shapes more than one family draws, defined once so that the HUD, the battle's bars and the result
// screens share one look.
namespace art {

// A capsule bar: the dark outline, the fill and a lighter shine along its top (health, rage, cooldown).
Canvas bar(int w, int h, const Colour& fill);

// The slate plate with the gold rim that holds a bar or an icon; `radius` rounds its corners.
Canvas rimmedPlate(int w, int h, double radius, double fillAlpha = 1.0);
// The capsule plate behind a bar of the same shape.
inline Canvas barFrame(int w, int h) { return rimmedPlate(w, h, h / 2.0); }

// A gold coin `size` pixels across with `glyph` stamped in its middle.
Canvas coin(int size, const std::string& glyph);

} // namespace art
