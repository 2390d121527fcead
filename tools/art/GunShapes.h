#pragma once
#include <string>

#include "art/ArtCanvas.h"

namespace art {

// A gun of `kind` (content/art/weapons.txt) seen from the side, muzzle to the right, fitted into
// (x, y, w, h) with an outline `outline` pixels wide and the trim of its quality tier. The weapon
// icons draw it, and so does the home screen's gunfire show.
void drawGunSide(Canvas& c, const std::string& kind, int quality, double x, double y, double w, double h, double outline);

}   // namespace art
