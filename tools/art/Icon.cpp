// The game's icon, for desktops, the window and the browser page: the about page's emblem (the
// shield, the rifle across it, the sandbags of the post) with the rifle's muzzle flash, on the
// game's slate plate with the gold rim. Drawn as vectors at every size, so small icons stay sharp.
#include "art/ArtJob.h"
#include "art/ArtShapes.h"
#include "art/GunShapes.h"
#include "data/VqResourcePaths.h"

namespace art {

namespace {

constexpr double kGrid = 256;   // the units the icon is drawn in

Canvas icon(int size)
{
    Canvas c(size, size);
    cairo_scale(c.cr(), size / kGrid, size / kGrid);
    Pen p(c, 5);
    p.rect(6, 6, 244, 244, 46, palette::panelRim);
    p.rect(20, 20, 216, 216, 34, palette::panel);
    c.ellipse(128, 120, 92, 92);   // the dusk behind the post
    c.fill(palette::fireOrange.withAlpha(0.28));
    p.poly({{62, 46}, {194, 46}, {194, 150}, {128, 212}, {62, 150}}, palette::player.shade(0.8));
    p.line(128, 62, 128, 186, 10, palette::playerLight);
    drawGunSide(c, "rifle", 4, 22, 86, 186, 88, 5);
    p.poly({{204, 112}, {238, 98}, {224, 122}, {242, 140}, {206, 132}}, palette::fireYellow);   // the muzzle flash
    for (int i = 0; i < 3; ++i) p.rect(54 + i * 50, 190, 48, 30, 12, palette::earth.shade(1.2));
    return c;
}

}   // namespace

bool drawIcons(ArtJob& job)
{
    bool ok = true;
    for (int size : VqResourcePaths::kIconSizes) ok = job.png(icon(size), VqResourcePaths::icon(size)) && ok;
    job.sample("icon", VqResourcePaths::icon(128));
    return ok;
}

}   // namespace art
