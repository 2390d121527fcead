#pragma once
#include <string>
#include <utility>
#include <vector>

#include "art/ArtCanvas.h"

// Shapes more than one family draws, defined once so that the HUD, the battle's bars and the result
// screens share one look.
namespace art {

// Draws the house look, every shape a flat fill with the dark outline `outline` wide, in whatever
// units the canvas's transform gives. Points at its canvas.
class Pen {
public:
    Pen(Canvas& canvas, double outline) : c(canvas), o(outline) {}

    void rect(double x, double y, double w, double h, double r, const Colour& colour);
    void poly(const std::vector<std::pair<double, double>>& points, const Colour& colour);
    void circle(double cx, double cy, double r, const Colour& colour);
    void oval(double cx, double cy, double rx, double ry, const Colour& colour);
    void line(double x0, double y0, double x1, double y1, double width, const Colour& colour);   // outlined
    // Without an outline: the one highlight tone of `base`, and plain dots.
    void shine(double x, double y, double w, double h, const Colour& base);
    void dot(double cx, double cy, double r, const Colour& colour);

    Canvas& c;
    double o;
};

// A capsule bar: the dark outline, the fill and a lighter shine along its top (health, rage, cooldown).
Canvas bar(int w, int h, const Colour& fill);

// The slate plate with the gold rim that holds a bar or an icon; `radius` rounds its corners.
Canvas rimmedPlate(int w, int h, double radius, double fillAlpha = 1.0);
// The capsule plate behind a bar of the same shape.
inline Canvas barFrame(int w, int h)
{
    return rimmedPlate(w, h, h / 2.0);
}

// The colour of a weapon's quality tier (the record's mQuality 0..4): white, green, blue, purple,
// gold. The weapon list's frames and the weapons' trim share it.
Colour tierColour(int quality);

// A gold coin `size` pixels across with `glyph` stamped in its middle.
Canvas coin(int size, const std::string& glyph);

}   // namespace art
