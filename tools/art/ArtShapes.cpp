/*
 * Draws the shapes that several picture families share, so a change here alters all of them. The
 * Pen methods lay a path on the canvas and then fill or stroke it, so they follow whatever
 * transform is active. The free functions return finished canvases sized in pixels.
 */
#include "art/ArtShapes.h"

#include <algorithm>

namespace art {

void Pen::rect(double x, double y, double w, double h, double r, const Colour& colour)
{
    c.roundedRect(x, y, w, h, r);
    c.fillOutlined(colour, o);
}

void Pen::poly(const std::vector<std::pair<double, double>>& points, const Colour& colour)
{
    c.polygon(points);
    c.fillOutlined(colour, o);
}

void Pen::circle(double cx, double cy, double r, const Colour& colour)
{
    c.ellipse(cx, cy, r, r);
    c.fillOutlined(colour, o);
}

void Pen::oval(double cx, double cy, double rx, double ry, const Colour& colour)
{
    c.ellipse(cx, cy, rx, ry);
    c.fillOutlined(colour, o);
}

void Pen::line(double x0, double y0, double x1, double y1, double width, const Colour& colour)
{
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
    // The wider dark stroke goes first and must leave the path in place for the second. With width
    // 4 and outline 2 it is 6 wide, so 1 shows on each side.
    c.stroke(palette::outline, width + o, true);
    c.stroke(colour, width);
}

void Pen::shine(double x, double y, double w, double h, const Colour& base)
{
    // Half the shorter side as radius rounds the ends fully.
    c.roundedRect(x, y, w, h, std::min(w, h) / 2);
    c.fill(base.shade(1.35));
}

void Pen::dot(double cx, double cy, double r, const Colour& colour)
{
    c.ellipse(cx, cy, r, r);
    c.fill(colour);
}

Canvas bar(int w, int h, const Colour& fill)
{
    Canvas c(w, h);
    // For 60 by 8 the outline is 59 by 7, the fill 57 by 5 and the shine 55 wide and 5 / 3 high.
    // The max keeps the shine at least 1 high on thin bars.
    c.roundedRect(0.5, 0.5, w - 1, h - 1, h / 2.0);
    c.fill(palette::outline);
    c.roundedRect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2.0);
    c.fill(fill);
    c.roundedRect(2.5, 1.5, w - 5, std::max(1.0, (h - 3) / 3.0), 1);
    c.fill(fill.shade(1.35));
    return c;
}

Canvas rimmedPlate(int w, int h, double radius, double fillAlpha)
{
    Canvas c(w, h);
    // The inset of 1 leaves room for the rim, which reaches 0.75 beyond its path. fillAlpha
    // affects the fill colour, not the rim.
    c.roundedRect(1, 1, w - 2, h - 2, radius);
    c.fillOutlined(palette::panel.withAlpha(fillAlpha));
    c.roundedRect(1, 1, w - 2, h - 2, radius);
    c.stroke(palette::panelRim, 1.5);
    return c;
}

Canvas coin(int size, const std::string& glyph)
{
    Canvas c(size, size);
    // The proportions are laid out for 28 pixels: size 28 gives radius 12, size 56 gives 24.
    const double middle = size / 2.0, scale = size / 28.0;
    c.ellipse(middle, middle, 12 * scale, 12 * scale);
    c.fillOutlined(palette::gold, 2 * scale);
    c.ellipse(middle, middle, 8 * scale, 8 * scale);
    c.stroke(palette::panelRim.shade(0.8), 1.5 * scale);
    c.text(glyph, middle, middle, size / 2, palette::panelRim.shade(0.7), 0);
    return c;
}

Colour tierColour(int quality)
{
    const Colour tiers[] = {palette::text, palette::monsterGreen.shade(1.2), palette::playerLight, palette::monsterPurple.shade(1.3),
                            palette::gold};
    // Clamping keeps the index inside the array: -1 gives the first colour and 7 gives gold.
    return tiers[std::clamp(quality, 0, 4)];
}

}   // namespace art
