// The chapter pictures: every area has its own sky, horizon and ground, every chapter its own
// landmark. Landmarks stand at one side (alternating along the area) and rise high into the sky,
// where the carousel shows them whole; the title plate covers the bottom middle.
#include "art/ChapterScenes.h"

#include <algorithm>
#include <cmath>

#include "art/ArtShapes.h"
#include "engine/base/Random.h"

namespace art {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Paints the 800 by 480 chapter pictures, the home backdrop and the world map. chapterScene turns
// an index into an area and a look, then layers sky, sun, skyline, ground and one landmark from
// back to front; each layer hides the lower edge of the one behind, so the order matters. The
// landmark functions share one signature, so that a table can pick them by index, and draw through
// a Pen, reaching its canvas for free curves and text. Random numbers come from generators with
// fixed seeds, so a rebuild repeats each picture.
constexpr double kGround = 300;   // the horizon line; the ground runs from here to the bottom
constexpr double kOutline = 5;    // 1 to 2 px once the picture is shown at a quarter or half size

// areaLook fills these by position, and all five have the same type. Reordering them here would
// still compile and swap colours in every area.
struct AreaLook {
    Colour skyTop, skyLow, sun, horizon, ground;
};

// Area 3 and anything unlisted take the default. chapterScene clamps to 0 to 3 before it asks;
// homeBackdrop asks for 1.
AreaLook areaLook(int area)
{
    switch (area) {
    case 0:   // the outskirts: a warm evening over fields
        return {palette::coolShadow.mix(palette::player, 0.25), palette::fireYellow.mix(palette::fireOrange, 0.45), palette::gold,
                palette::grass.mix(palette::coolShadow, 0.55), palette::grass.shade(0.8)};
    case 1:   // the fallen city: violet dusk over the rooftops
        return {palette::coolShadow.mix(palette::monsterPurple, 0.35), palette::fireOrange.mix(palette::fireRed, 0.2),
                palette::fireOrange.shade(1.3), palette::coolShadow.shade(1.1), palette::asphalt.shade(0.62)};
    case 2:   // the steelworks: smog, a red sun
        return {palette::steel.shade(0.5).mix(palette::rust, 0.3), palette::rust.mix(palette::fireOrange, 0.45),
                palette::fireRed.shade(1.2), palette::steel.shade(0.55).mix(palette::rust, 0.2),
                palette::earth.shade(0.55).mix(palette::rust, 0.2)};
    default:   // the fortress: nightfall and fires
        return {palette::outline.mix(palette::monsterPurple, 0.35), palette::fireRed.mix(palette::monsterPurple, 0.25),
                palette::text.shade(0.9), palette::outline.mix(palette::coolShadow, 0.6), palette::earth.shade(0.5)};
    }
}

void sky(Canvas& c, const AreaLook& look)
{
    // The fade ends at the horizon line, and the rectangle goes 2 pixels further so that no bare
    // seam can show where the ground begins. cairo repeats the last colour beyond the end of a
    // gradient.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kGround);
    cairo_pattern_add_color_stop_rgb(gradient, 0, look.skyTop.r, look.skyTop.g, look.skyTop.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, look.skyLow.r, look.skyLow.g, look.skyLow.b);
    cairo_rectangle(c.cr(), 0, 0, 800, kGround + 2);
    cairo_set_source(c.cr(), gradient);
    cairo_fill(c.cr());
    // The context keeps its own reference to the pattern, so this releases only the one held here;
    // without it each picture would leak a gradient.
    cairo_pattern_destroy(gradient);
}

// The far skyline of the area, low and in one cool tone, so that the landmark stands out in front.
void horizon(Canvas& c, int area, const AreaLook& look, engine::Random& random)
{
    const Colour colour = look.horizon;
    // Starts left of the picture and runs past the right edge, so that cut-off shapes fill both
    // borders.
    double x = -30;
    while (x < 830) {
        // Each shape draws its sizes in turn from one generator. One more or one fewer draw
        // anywhere in this loop changes the whole skyline to the right of it, and with it the
        // finished picture.
        double w = 60 + random.below(70);
        if (area == 0) {   // rolling hills
            // The centre lies 10 pixels below the horizon, so the lower half vanishes under the
            // ground painted later. A hill is 2.2 w wide but the step is only 1.4 w, so neighbours
            // overlap into one ridge.
            c.ellipse(x + w, kGround + 10, w * 1.1, 30 + random.below(30));
            c.fill(colour);
            x += w * 1.4;
            continue;
        }
        double h = 30 + random.below(60);
        if (area == 1) {   // tower blocks, some broken
            if (random.below(3) == 0)
                c.polygon({{x, kGround},
                           {x, kGround - h},
                           {x + w * 0.4, kGround - h + 16},
                           {x + w * 0.7, kGround - h - 8},
                           {x + w, kGround - h + 22},
                           {x + w, kGround}});
            else
                c.polygon({{x, kGround}, {x, kGround - h}, {x + w, kGround - h}, {x + w, kGround}});
            c.fill(colour);
            for (int wx = 0; wx < 3; ++wx)
                if (random.below(3) == 0) {
                    // One row of up to three windows, 12 pixels below the roof line, each decided
                    // by its own draw. The column step is a third of the block's width, so they
                    // spread out on wide blocks.
                    cairo_rectangle(c.cr(), x + 8 + wx * (w / 3), kGround - h + 12, 7, 9);
                    c.fill(palette::fireYellow.withAlpha(0.7));
                }
        } else if (area == 2) {   // saw-tooth halls and a chimney now and then
            // Three teeth, each a third of the width: the roof climbs 14 pixels to the right and
            // then drops straight back.
            c.polygon({{x, kGround},
                       {x, kGround - h},
                       {x + w / 3, kGround - h - 14},
                       {x + w / 3, kGround - h},
                       {x + 2 * w / 3, kGround - h - 14},
                       {x + 2 * w / 3, kGround - h},
                       {x + w, kGround - h - 14},
                       {x + w, kGround}});
            c.fill(colour);
            if (random.below(2) == 0) {
                // The chimney's foot is at the base line of the teeth, inside the middle one, so
                // it never floats above the slanted roof.
                cairo_rectangle(c.cr(), x + w * 0.5, kGround - h - 70, 10, 70);
                c.fill(colour);
            }
        } else {   // a wall with crenels and a tower now and then
            const bool tower = random.below(3) == 0;
            // Replaces the width and height drawn above with fixed sizes, 40 by 80 for a tower and
            // 90 by 40 for a wall. Those draws still moved the generator on, so removing them
            // would change the skyline.
            w = tower ? 40 : 90;
            h = tower ? 80 : 40;
            Points wall = {{x, kGround}, {x, kGround - h}};
            // Each 14 pixel step is 7 of gap and 7 of tooth, and only whole steps are taken: six
            // teeth on a wall 90 wide, two on a tower 40 wide.
            for (double cx = x; cx + 14 <= x + w; cx += 14) {
                wall.push_back({cx + 7, kGround - h});
                wall.push_back({cx + 7, kGround - h - 8});
                wall.push_back({cx + 14, kGround - h - 8});
                wall.push_back({cx + 14, kGround - h});
            }
            wall.push_back({x + w, kGround});
            c.polygon(wall);
            c.fill(colour);
        }
        // Leaves a gap of varying width before the next shape. The hills never get here, as their
        // branch continues with a step of its own.
        x += w + random.below(20);
    }
}

void ground(Canvas& c, int area, const AreaLook& look)
{
    cairo_rectangle(c.cr(), 0, kGround, 800, 480 - kGround);
    c.fill(look.ground);
    Pen p(c, 3);
    // The road narrows from 480 pixels at the bottom to 50 at the horizon, centred on x 400. Area
    // 0 gets a dirt track, which is why the dashes below are left out there.
    p.poly({{375, kGround}, {425, kGround}, {640, 480}, {160, 480}}, area == 0 ? palette::earth.shade(0.9) : palette::asphalt.shade(0.65));
    if (area != 0)
        for (int i = 0; i < 6; ++i) {
            // t is the depth on the ground, 0 at the horizon and 1 at the bottom edge. The first
            // dash runs from row 305 to 318, the last from 455 to 468, and they widen on the way
            // to match the road's perspective.
            const double t0 = i / 6.0 + 0.03, t1 = t0 + 0.07;
            c.polygon({{399 - 3 * t0, kGround + 180 * t0},
                       {401 + 3 * t0, kGround + 180 * t0},
                       {403 + 4 * t1, kGround + 180 * t1},
                       {397 - 4 * t1, kGround + 180 * t1}});
            c.fill(palette::dash);
        }
}

// ---- Landmarks: `x` is the landmark's middle; it stands on the ground a little in front of the horizon ----

constexpr double kBase = 350;

void farm(Pen& p, double x)
{
    p.rect(x + 70, 110, 56, kBase - 110, 10, palette::text.shade(0.8));   // silo
    p.oval(x + 98, 112, 28, 20, palette::steel.shade(1.2));
    for (double y : {160.0, 220.0, 280.0}) p.line(x + 72, y, x + 124, y, 2, palette::steel);
    // The barn comes after the silo and covers its left 10 pixels, so the silo seems to stand
    // behind.
    p.poly({{x - 120, kBase}, {x - 120, 210}, {x - 90, 160}, {x - 20, 130}, {x + 50, 160}, {x + 80, 210}, {x + 80, kBase}},
           palette::rust.shade(1.1));   // barn
    p.poly({{x - 90, 160}, {x - 20, 130}, {x + 50, 160}, {x - 20, 150}}, palette::rust.shade(0.7));
    p.rect(x - 60, 240, 80, kBase - 240, 3, palette::rust.shade(0.85));   // doors
    p.line(x - 60, 240, x + 20, kBase, 4, palette::text);
    p.line(x + 20, 240, x - 60, kBase, 4, palette::text);
    p.rect(x - 36, 180, 32, 28, 3, palette::fireYellow);                                                             // hay loft, lit
    // The posts and their rail start below the barn's foot at kBase and are painted last, which
    // puts the fence in front.
    for (double fx = x - 170; fx < x + 190; fx += 30) p.rect(fx, kBase + 10, 8, 46, 2, palette::earth.shade(1.3));   // fence
    p.rect(x - 175, kBase + 22, 360, 8, 3, palette::earth.shade(1.2));
}

// Order carries the figure: the post and arms first, then the coat over them, then the head, the
// hat and the eyes. chapterScene has already laid wheatField down, so the scarecrow stands before
// the stalks.
void wheatPath(Pen& p, double x)
{
    p.line(x, kBase + 40, x, 120, 7, palette::earth.shade(0.8));   // scarecrow
    p.line(x - 70, 190, x + 70, 190, 6, palette::earth.shade(0.8));
    p.poly({{x - 40, 190}, {x + 40, 190}, {x + 30, 290}, {x - 30, 290}}, palette::player.shade(0.8));   // coat
    p.line(x - 40, 195, x - 78, 230, 8, palette::gold);                                                 // straw hands
    p.line(x + 40, 195, x + 78, 230, 8, palette::gold);
    p.circle(x, 150, 30, palette::gold.shade(0.9));                                                  // head
    p.poly({{x - 50, 130}, {x + 50, 130}, {x + 22, 96}, {x - 22, 96}}, palette::earth.shade(0.7));   // hat
    p.dot(x - 10, 150, 4, palette::outline);
    p.dot(x + 10, 150, 4, palette::outline);
    for (double bx : {x - 150.0, x + 120.0, x + 180.0}) {   // crows
        p.line(bx - 14, 80, bx, 90, 3, palette::outline);
        p.line(bx, 90, bx + 14, 80, 3, palette::outline);
    }
}

// Covers the foreground in five rows from far to near, so nearer stalks overlap the ones behind.
// The last row's feet reach row 492, past the bottom edge, so no bare strip is left there.
void wheatField(Canvas& c)
{   // golden stalks over the whole foreground, the path between them
    Pen p(c, 2.5);
    for (int row = 0; row < 5; ++row)
        for (double sx = -10 + row * 11; sx < 810; sx += 22) {
            const double y = kGround + 22 + row * 34;
            // The lean grows with the distance from the middle and with nearness. Only a tenth of
            // it is used for the tip, so stalks lean outwards by about 8 pixels at most.
            const double dx = (sx - 400) * (0.06 + row * 0.04);
            // Keeps the path free, from 40 pixels either side of the middle in the far row to 240
            // in the near one, so that it opens towards the viewer like the road.
            if (std::fabs(sx - 400) < 40 + row * 50) continue;
            p.poly({{sx - 6, y + 34}, {sx + dx * 0.1 - 2, y}, {sx + dx * 0.1 + 4, y - 6}, {sx + 6, y + 34}},
                   row % 2 ? palette::gold.shade(0.9) : palette::gold.mix(palette::earth, 0.3));
        }
}

void windmill(Pen& p, double x)
{
    p.oval(x, kBase + 30, 200, 70, palette::grass.shade(0.95));                                            // its hill
    p.poly({{x - 46, kBase}, {x - 26, 150}, {x + 26, 150}, {x + 46, kBase}}, palette::text.shade(0.85));   // tower
    p.poly({{x - 34, 152}, {x, 110}, {x + 34, 152}}, palette::rust);                                       // cap
    p.rect(x - 14, kBase - 52, 28, 52, 12, palette::earth.shade(0.7));                                     // door
    p.rect(x - 10, 200, 20, 24, 4, palette::fireYellow);
    const double hx = x, hy = 140;
    for (int i = 0; i < 4; ++i) {   // the sails
        // The four sails stand a quarter turn apart, tilted by 0.35 radians. With the hub at row
        // 140 and arms of 150, the tilt brings the highest arm's end to about row 0, where an
        // upright one would be cut off.
        const double a = i * M_PI / 2 + 0.35;
        // u points along the sail and v at a right angle to it, so each corner is given as so far
        // out and so far aside. The sail runs from 18 to 150 along the arm and from 6 to 30 beside
        // it.
        const double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
        p.poly({{hx + ux * 18 + vx * 6, hy + uy * 18 + vy * 6},
                {hx + ux * 150 + vx * 6, hy + uy * 150 + vy * 6},
                {hx + ux * 150 + vx * 30, hy + uy * 150 + vy * 30},
                {hx + ux * 40 + vx * 30, hy + uy * 40 + vy * 30}},
               palette::earth.shade(1.35));
        p.line(hx, hy, hx + ux * 150, hy + uy * 150, 5, palette::earth.shade(0.8));
    }
    // Painted last, to hide where the four arms meet.
    p.circle(hx, hy, 12, palette::steel);
}

// Everything scales with the height, measured up from base. The three tiers widen downwards and
// each starts a fifth of the height above the end of the one before, so they overlap. The lowest
// ends at 0.14 of the height, below the trunk's top at 0.2, which leaves no gap.
void pine(Pen& p, double x, double base, double height, const Colour& green)
{
    p.rect(x - 7, base - height * 0.2, 14, height * 0.2, 3, palette::earth.shade(0.6));
    for (int tier = 0; tier < 3; ++tier) {
        const double top = base - height + tier * height * 0.22, bottom = top + height * 0.42, half = height * (0.18 + tier * 0.07);
        p.poly({{x, top}, {x + half, bottom}, {x - half, bottom}}, green.shade(1.0 - tier * 0.08));
    }
}

// Fills the whole width, so the landmark position is not named or used. The road in the middle is
// the one ground() has painted.
void forestRoad(Pen& p, double)
{
    const Colour green = palette::grass.mix(palette::coolShadow, 0.35);
    for (int i = 0; i < 5; ++i) {   // both sides of the road, nearer ones taller
        // Runs from 0 at the far pair to 1 at the near one: the left tree moves from x 330 to 10,
        // its foot from row 310 to 400, its height from 150 to 300. The right one mirrors it about
        // x 400. Far pairs come first, so near trees cover them.
        const double depth = i / 4.0;
        pine(p, 330 - i * 70 - depth * 40, kGround + 10 + depth * 90, 150 + depth * 150, green);
        pine(p, 470 + i * 70 + depth * 40, kGround + 10 + depth * 90, 150 + depth * 150, green);
    }
    p.rect(520, 250, 90, 40, 6, palette::monsterGreen.shade(1.1));   // the road sign
    p.line(540, 290, 540, 330, 4, palette::steel);
    p.line(590, 290, 590, 330, 4, palette::steel);
    p.poly({{540, 270}, {590, 270}, {580, 260}}, palette::text);
}

void lumberYard(Pen& p, double x)
{
    p.poly({{x - 20, kBase}, {x - 20, 190}, {x + 90, 140}, {x + 200, 190}, {x + 200, kBase}}, palette::earth.shade(0.85));   // sawmill shed
    p.poly({{x - 30, 195}, {x + 90, 138}, {x + 210, 195}, {x + 210, 180}, {x + 90, 122}, {x - 30, 180}}, palette::rust.shade(0.8));
    p.circle(x + 90, 240, 40, palette::steel.shade(1.3));   // the saw sign
    for (int i = 0; i < 10; ++i) {
        // Ten teeth 36 degrees apart. Each has its roots at radius 38, inside the blade's 40, so
        // they join it, and its tip at 50. The tip lies past the middle of the roots, which gives
        // the teeth a cutting direction.
        const double a = i * M_PI / 5;
        p.poly({{x + 90 + std::cos(a) * 38, 240 + std::sin(a) * 38},
                {x + 90 + std::cos(a + 0.3) * 50, 240 + std::sin(a + 0.3) * 50},
                {x + 90 + std::cos(a + 0.5) * 38, 240 + std::sin(a + 0.5) * 38}},
               palette::steel.shade(1.3));
    }
    p.circle(x + 90, 240, 8, palette::steel);
    for (int row = 0; row < 4; ++row)   // log pile, ends on
        for (int i = 0; i < 4 - row; ++i) {
            // Rows of 4, 3, 2 and 1 logs. A row moves right by 26, half the spacing of 52, and up
            // by 46, so each log rests in the hollow between two below; with a radius of 24 they
            // come close without overlapping.
            const double lx = x - 150 + i * 52 + row * 26, ly = kBase + 10 - row * 46;
            p.circle(lx, ly, 24, palette::earth.shade(1.25));
            p.circle(lx, ly, 12, palette::earth.shade(1.05));
        }
    p.oval(x + 240, kBase + 40, 36, 14, palette::earth.shade(1.2));   // a stump with its axe
    p.rect(x + 206, kBase + 10, 68, 30, 4, palette::earth.shade(0.9));
    p.line(x + 240, kBase + 26, x + 270, kBase - 40, 5, palette::earth.shade(0.7));
    p.poly({{x + 258, kBase - 48}, {x + 290, kBase - 44}, {x + 282, kBase - 20}}, palette::steel.shade(1.3));
}

void mountainPass(Pen& p, double x)
{
    // The two peaks have fixed places, as they frame the whole picture; only the watchtower
    // follows x.
    p.poly({{-40, kGround + 10}, {130, 80}, {300, kGround + 10}}, palette::coolShadow.shade(1.2));   // the peaks of the pass
    p.poly({{500, kGround + 10}, {680, 60}, {860, kGround + 10}}, palette::coolShadow.shade(1.1));
    p.poly({{130, 80}, {160, 128}, {140, 120}, {120, 134}, {100, 124}}, palette::text);
    p.poly({{680, 60}, {712, 112}, {690, 104}, {670, 118}, {650, 106}}, palette::text);
    for (double lx : {x - 60.0, x + 60.0})
        p.line(lx, kBase, lx + (lx < x ? 20 : -20), 170, 7, palette::earth.shade(0.8));   // watchtower stilts
    p.line(x - 50, 290, x + 50, 230, 4, palette::earth.shade(0.8));
    p.line(x + 50, 290, x - 50, 230, 4, palette::earth.shade(0.8));
    p.rect(x - 70, 150, 140, 44, 4, palette::earth.shade(1.05));   // the hut
    p.rect(x - 50, 160, 100, 18, 2, palette::fireYellow.withAlpha(0.9));
    p.poly({{x - 90, 154}, {x, 104}, {x + 90, 154}}, palette::rust.shade(0.9));
    p.line(x + 40, 104, x + 40, 60, 3, palette::steel);   // its flag
    p.poly({{x + 40, 60}, {x + 80, 70}, {x + 40, 80}}, palette::player);
    // The bags are 50 wide at a spacing of 48, so each covers 2 pixels of its neighbour and the
    // row looks packed.
    for (int i = 0; i < 5; ++i) p.rect(x - 120 + i * 48, kBase + 4, 50, 26, 10, palette::earth.shade(1.2));   // sandbags
}

void streetBlock(Pen& p, double x)
{
    const Colour walls[] = {palette::rust.shade(0.95), palette::coolShadow.shade(1.5), palette::earth.shade(1.1)};
    for (int house = 0; house < 3; ++house) {
        // Houses are 128 wide at a spacing of 130, and the middle one is 40 pixels lower, to break
        // up the roof line.
        const double hx = x - 190 + house * 130, top = 120 + (house % 2) * 40;
        Points outline = {{hx, kBase}, {hx, top}, {hx + 128, top}, {hx + 128, kBase}};
        if (house == 1)
            outline = {{hx, kBase},         {hx, top},       {hx + 50, top},   {hx + 70, top + 30},
                       {hx + 90, top - 10}, {hx + 128, top}, {hx + 128, kBase}};   // a shelled roof
        p.poly(outline, walls[house]);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) {
                // In each row exactly one of three windows is dark, moving along by one with the
                // row and the house: column 0 in the first house's upper row, column 2 in its
                // lower one.
                const bool broken = (row + col + house) % 3 == 0;
                p.rect(hx + 14 + col * 38, top + 24 + row * 60, 24, 34, 2, broken ? palette::outline : palette::fireYellow.withAlpha(0.85));
            }
        p.poly({{hx + 6, kBase - 70}, {hx + 122, kBase - 70}, {hx + 134, kBase - 44}, {hx - 6, kBase - 44}},
               house == 1 ? palette::monsterGreen : palette::fireRed.shade(1.1));   // shop awnings
    }
    p.line(x + 220, kBase + 30, x + 150, 200, 6, palette::steel);   // a fallen lamp post
    p.oval(x + 146, 196, 16, 10, palette::fireYellow);
}

void station(Pen& p, double x)
{
    p.rect(x - 30, 60, 80, 240, 4, palette::earth.shade(1.05));   // clock tower
    p.poly({{x - 40, 64}, {x + 10, 24}, {x + 60, 64}}, palette::coolShadow.shade(1.4));
    p.circle(x + 10, 110, 28, palette::text);
    p.line(x + 10, 110, x + 10, 90, 3, palette::outline);
    p.line(x + 10, 110, x + 24, 116, 3, palette::outline);
    // Painted over the tower's lower part, so the tower rises from behind the hall. The canopy and
    // then the carriage follow, each further to the front.
    p.rect(x - 200, 180, 380, 120, 4, palette::earth.shade(0.9));                                                        // the hall
    for (int i = 0; i < 5; ++i) p.rect(x - 184 + i * 72, 210, 44, 60, 20, palette::fireYellow.withAlpha(0.85));          // arched windows
    p.poly({{x - 230, 300}, {x + 210, 300}, {x + 230, kBase - 10}, {x - 250, kBase - 10}}, palette::steel.shade(1.2));   // platform canopy
    p.rect(x - 240, kBase - 10, 460, 16, 3, palette::steel.shade(0.8));
    p.rect(x - 250, kBase + 10, 300, 60, 10, palette::player.shade(0.9));   // a carriage
    for (int i = 0; i < 5; ++i) p.rect(x - 236 + i * 56, kBase + 20, 40, 24, 3, palette::fireYellow.withAlpha(0.8));
}

void oldSquare(Pen& p, double x)
{
    p.rect(x + 40, 40, 70, 260, 4, palette::text.shade(0.75));   // bell tower
    // The spire's tip at row -10 lies above the picture and is cut by the top edge, which makes
    // the tower seem taller.
    p.poly({{x + 30, 44}, {x + 75, -10}, {x + 120, 44}}, palette::rust);
    p.rect(x + 56, 80, 38, 50, 18, palette::outline);
    p.circle(x + 75, 108, 10, palette::gold);
    p.rect(x - 160, 160, 190, 140, 4, palette::text.shade(0.62));                                       // the old hall
    for (int i = 0; i < 4; ++i) p.rect(x - 150 + i * 46, 176, 16, 124, 3, palette::text.shade(0.82));   // columns
    p.poly({{x - 170, 164}, {x - 65, 110}, {x + 40, 164}}, palette::text.shade(0.7));
    p.oval(x - 60, kBase + 40, 130, 34, palette::steel.shade(1.1));   // the fountain
    p.oval(x - 60, kBase + 32, 108, 22, palette::player.shade(1.2));
    // Stands in the fountain: the plinth's foot at row 380 falls within the water painted just
    // before, rows 360 to 404, and its top at 230 lies below the statue's bust.
    p.rect(x - 82, kBase - 120, 44, 150, 6, palette::steel.shade(1.15));   // plinth
    p.circle(x - 60, kBase - 150, 22, palette::steel.shade(1.35));         // statue
    p.rect(x - 78, kBase - 132, 36, 20, 6, palette::steel.shade(1.35));
    p.line(x - 42, kBase - 130, x - 10, kBase - 186, 5, palette::steel.shade(1.35));   // raised arm
}

void gasStation(Pen& p, double x)
{
    p.line(x + 170, kBase, x + 170, 60, 8, palette::steel);   // price sign
    p.rect(x + 120, 50, 100, 130, 8, palette::fireRed.shade(1.05));
    // Text goes straight to the canvas behind the pen. The numbers on the dark panel below are
    // painted the same way and need no translation.
    p.c.text("油", x + 170, 90, 48, palette::text, 3);
    p.rect(x + 132, 130, 76, 36, 4, palette::outline);
    p.c.text("92", x + 170, 148, 26, palette::fireYellow, 2);
    p.rect(x - 210, 150, 300, 30, 4, palette::text.shade(0.9));   // the canopy
    p.rect(x - 210, 176, 300, 10, 2, palette::fireRed.shade(1.05));
    // The posts take their height from kBase, so they run from the canopy's lower edge at row 186
    // down to the common ground line of the landmarks.
    for (double cx : {x - 180.0, x + 50.0}) p.rect(cx, 186, 14, kBase - 186, 3, palette::text.shade(0.8));
    for (double cx : {x - 120.0, x - 30.0}) {   // pumps
        p.rect(cx, kBase - 100, 50, 100, 6, palette::fireRed.shade(1.05));
        p.rect(cx + 8, kBase - 88, 34, 26, 3, palette::outline);
        p.line(cx + 50, kBase - 70, cx + 66, kBase - 20, 4, palette::outline);
    }
    p.rect(x - 200, kBase - 70, 80, 60, 4, palette::earth.shade(1.1));   // the kiosk behind
}

void hospital(Pen& p, double x)
{
    p.rect(x - 150, 40, 250, kBase - 40, 4, palette::text.shade(0.8));   // the block
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col)
            p.rect(x - 134 + col * 48, 110 + row * 38, 30, 22, 2,
                   (row * 5 + col) % 7 == 3 ? palette::outline : palette::player.shade(1.25));
    p.rect(x - 70, 4, 90, 90, 8, palette::white);   // the red cross sign
    // The two bars of the cross share the sign's middle, x - 25 and row 49; move all three
    // rectangles together.
    p.rect(x - 40, 14, 30, 70, 2, palette::fireRed);
    p.rect(x - 60, 34, 70, 30, 2, palette::fireRed);
    p.rect(x + 100, 170, 110, kBase - 170, 4, palette::text.shade(0.65));   // the wing
    for (int row = 0; row < 4; ++row) p.rect(x + 116, 190 + row * 38, 78, 20, 2, palette::player.shade(1.1));
    p.rect(x - 40, kBase - 10, 130, 56, 10, palette::white);   // ambulance
    p.rect(x + 40, kBase - 2, 44, 26, 4, palette::player.shade(1.25));
    p.rect(x - 8, kBase + 2, 12, 36, 1, palette::fireRed);
    p.rect(x - 20, kBase + 14, 36, 12, 1, palette::fireRed);
    for (double wx : {x - 10.0, x + 64.0}) p.circle(wx, kBase + 48, 13, palette::rubber);
}

// Spans the whole picture, so the landmark position is unused. The river covers the upper part of
// the road that ground() has laid.
void bridge(Pen& p, double)
{
    const Colour water = palette::coolShadow.mix(palette::player, 0.4);
    p.rect(-10, kGround - 4, 820, 70, 0, water);   // the river
    for (int i = 0; i < 8; ++i)
        p.line(40 + i * 100, kGround + 20 + (i % 3) * 12, 80 + i * 100, kGround + 20 + (i % 3) * 12, 3, palette::playerLight);
    for (double tx : {140.0, 660.0}) {   // towers
        p.rect(tx - 22, 40, 16, kGround + 30 - 40, 3, palette::rust.shade(1.05));
        p.rect(tx + 6, 40, 16, kGround + 30 - 40, 3, palette::rust.shade(1.05));
        p.rect(tx - 26, 70, 52, 14, 3, palette::rust.shade(0.9));
        p.rect(tx - 26, 150, 52, 14, 3, palette::rust.shade(0.9));
    }
    cairo_move_to(p.c.cr(), -20, 190);   // the main cables
    cairo_curve_to(p.c.cr(), 60, 60, 100, 44, 140, 44);
    // Both outer curves end where the middle one begins or ends, at the tower tops on row 44, so
    // the three form one path and are stroked without joints showing.
    cairo_curve_to(p.c.cr(), 300, 230, 500, 230, 660, 44);
    cairo_curve_to(p.c.cr(), 700, 44, 740, 60, 820, 190);
    // Dark first with the path kept, then colour over it: 9 and 5 leave a rim of 2 pixels either
    // side. The second stroke has no path of its own.
    p.c.stroke(palette::outline, 9, true);
    p.c.stroke(palette::rust.shade(1.2), 5);
    for (double hx = 180; hx < 640; hx += 40) {                              // hangers
        // The middle curve has its end points on row 44 and its control points on row 230, which
        // gives the row 44 + 3 * 186 * t * (1 - t), hence the 558. At the centre that is 183.5.
        // Only taking t as even along x is approximate. Moving the cable's points means working
        // this out again.
        const double t = (hx - 140) / 520, cable = 44 + 558 * t * (1 - t);   // the cable's curve, near enough
        p.line(hx, cable, hx, 240, 1.5, palette::rust.shade(1.2));
    }
    // Comes after the towers and hangers to cover what passes behind it; the hangers end at row
    // 240, 4 pixels into the deck.
    p.rect(-10, 236, 820, 20, 2, palette::steel.shade(1.1));   // the deck
    p.rect(-10, 256, 820, 10, 1, palette::steel.shade(0.8));
}

void factoryGate(Pen& p, double x)
{
    for (double px : {x - 170.0, x + 130.0}) p.rect(px, 110, 40, kBase - 110, 4, palette::earth.shade(1.05));   // pillars
    p.rect(x - 180, 70, 360, 56, 6, palette::steel.shade(1.1));                                                 // the arch sign
    p.c.text("钢铁厂", x, 98, 40, palette::gold, 3);
    // Twelve bars 22 apart fill the space between the pillars, whose inner edges are at x - 130
    // and x + 130. The two cross rails below join them at rows 200 and 300.
    for (double gx = x - 128; gx < x + 128; gx += 22) p.line(gx, 180, gx, kBase, 3, palette::steel.shade(0.8));   // the gate's bars
    p.line(x - 128, 200, x + 128, 200, 4, palette::steel.shade(0.8));
    p.line(x - 128, 300, x + 128, 300, 4, palette::steel.shade(0.8));
    p.rect(x + 190, 230, 90, kBase - 230, 4, palette::text.shade(0.7));   // guard booth
    p.rect(x + 204, 250, 62, 36, 3, palette::fireYellow.withAlpha(0.9));
    p.rect(x + 182, 220, 106, 16, 3, palette::fireRed);
    p.line(x + 170, kBase - 30, x + 30, kBase - 70, 8, palette::fireRed);   // boom barrier, half up
    // The light piece lies on the line of the boom, which rises 40 pixels over 140: 40 pixels in
    // from the post that is about 11, matching kBase - 42. Turning the boom means moving these
    // points as well.
    p.line(x + 130, kBase - 42, x + 100, kBase - 51, 8, palette::text);
}

// x and y are the upper left corner. The planks keep 6 pixels from the edges whatever the size, so
// size has to be well above 12.
void crate(Pen& p, double x, double y, double size)
{
    p.rect(x, y, size, size, 3, palette::earth.shade(1.15));
    p.line(x + 6, y + 6, x + size - 6, y + size - 6, 3, palette::earth.shade(0.8));
    p.line(x + size - 6, y + 6, x + 6, y + size - 6, 3, palette::earth.shade(0.8));
}

void storageYard(Pen& p, double x)
{
    p.poly({{x - 40, kBase}, {x - 40, 150}, {x + 120, 100}, {x + 280, 150}, {x + 280, kBase}}, palette::steel.shade(0.95));   // warehouse
    for (double rx = x - 30; rx < x + 270; rx += 16) p.line(rx, 160, rx, kBase, 1.5, palette::steel.shade(0.75));
    // Painted over the wall's ribs, so the door's own cross lines are the only ones to show on it.
    p.rect(x + 40, 210, 160, kBase - 210, 3, palette::steel.shade(1.25));   // rolling door
    for (double ry = 220; ry < kBase; ry += 14) p.line(x + 44, ry, x + 196, ry, 1.5, palette::steel.shade(0.9));
    p.c.text("3号库", x + 120, 180, 28, palette::gold, 2);
    for (int row = 0; row < 3; ++row)   // crates
        for (int i = 0; i < 3 - row; ++i) crate(p, x - 260 + i * 66 + row * 33, kBase - 20 - row * 66, 64);
    p.rect(x - 60, kBase - 10, 90, 50, 8, palette::gold.shade(0.95));   // forklift
    p.line(x - 60, kBase - 90, x - 60, kBase + 40, 5, palette::outline);
    p.line(x - 60, kBase + 36, x - 110, kBase + 36, 5, palette::outline);
    p.rect(x - 10, kBase - 60, 36, 50, 4, palette::outline.mix(palette::steel, 0.5));
    for (double wx : {x - 40.0, x + 14.0}) p.circle(wx, kBase + 44, 12, palette::rubber);
}

void containers(Pen& p, double x)
{
    const Colour colours[] = {palette::fireRed.shade(1.05), palette::player, palette::gold.shade(0.9), palette::monsterGreen,
                              palette::rust.shade(1.2)};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3 - (row == 2); ++col) {
            const double cx = x - 230 + col * 130 + row * 20, cy = kBase - 60 - row * 62;
            // The counter runs on across rows and wraps at five. Rows of three thus never repeat
            // the colour straight below: the first row takes colours 0, 1, 2, the second 3, 4, 0
            // and the third 1, 2.
            p.rect(cx, cy, 126, 60, 2, colours[n++ % 5]);
            for (double rx = cx + 12; rx < cx + 120; rx += 14) p.line(rx, cy + 6, rx, cy + 54, 1.5, palette::outline.withAlpha(0.4));
        }
    p.rect(x + 170, 50, 20, kBase - 50, 2, palette::gold);   // gantry crane
    p.rect(x - 250, 50, 20, 110, 2, palette::gold);
    p.rect(x - 270, 40, 480, 24, 3, palette::gold.shade(0.9));
    for (double tx = x - 260; tx < x + 200; tx += 30) p.line(tx, 42, tx + 15, 62, 2, palette::gold.shade(0.7));
    p.rect(x + 20, 64, 50, 26, 3, palette::steel);   // trolley and its box
    p.line(x + 45, 90, x + 45, 140, 2, palette::outline);
    p.rect(x - 10, 140, 110, 46, 2, palette::player.shade(1.3));
}

void foundry(Pen& p, double x)
{
    p.poly({{x - 200, kBase}, {x - 200, 120}, {x + 20, 60}, {x + 240, 120}, {x + 240, kBase}}, palette::rust.shade(0.75));   // the hall
    p.rect(x - 150, 170, 280, kBase - 170, 4, palette::outline.mix(palette::rust, 0.3));   // its open front
    // A thin glow over the upper 60 pixels of the dark opening. It has to come after the dark and
    // before the rail and ladle, which would otherwise be tinted.
    p.rect(x - 150, 170, 280, 60, 0, palette::fireOrange.withAlpha(0.35));
    p.line(x - 100, 180, x + 40, 180, 5, palette::steel);   // crane rail and chain
    p.line(x - 30, 180, x - 30, 236, 3, palette::steel.shade(1.3));
    p.poly({{x - 100, 236}, {x + 20, 236}, {x + 6, 300}, {x - 86, 300}}, palette::steel.shade(0.9));   // the ladle, tipping
    p.oval(x - 40, 238, 60, 10, palette::fireYellow);
    // The stream starts beside the ladle's rim and ends at kBase, where the glowing mould painted
    // next covers its foot. The yellow strip inside it gives a hotter core.
    p.poly({{x + 14, 246}, {x + 30, 246}, {x + 44, kBase}, {x + 20, kBase}}, palette::fireOrange);   // the pour
    p.poly({{x + 20, 250}, {x + 26, 250}, {x + 34, kBase}, {x + 26, kBase}}, palette::fireYellow);
    p.oval(x + 40, kBase, 50, 12, palette::fireYellow);   // the mould, glowing
    for (int i = 0; i < 8; ++i)
        p.dot(x + 50 + (i * 37) % 90, kBase - 20 - (i * 23) % 70, 3, i % 2 ? palette::fireYellow : palette::white);   // sparks
    p.rect(x + 160, 20, 34, 100, 3, palette::rust.shade(0.85));   // its chimney with fire
    p.poly({{x + 164, 22}, {x + 177, -8}, {x + 190, 22}}, palette::fireOrange);
}

void blastFurnace(Pen& p, double x)
{
    p.poly({{x - 60, kBase}, {x - 80, 180}, {x - 50, 60}, {x + 50, 60}, {x + 80, 180}, {x + 60, kBase}},
           palette::rust.shade(0.9));   // the furnace
    for (double y : {100.0, 160.0, 220.0, 280.0})
        p.rect(x - 82 + (y < 180 ? 28 * (180 - y) / 120 : 0), y, 164 - (y < 180 ? 56 * (180 - y) / 120 : 0), 10, 2,
               palette::steel.shade(0.85));                     // its bands
    p.rect(x - 30, 20, 60, 44, 4, palette::steel.shade(0.9));   // the top
    p.poly({{x - 10, 20}, {x, -14}, {x + 12, 20}}, palette::fireOrange);
    cairo_move_to(p.c.cr(), x + 20, 40);   // downcomer pipes
    cairo_curve_to(p.c.cr(), x + 120, 20, x + 180, 40, x + 190, kBase);
    // The pipe is one curve stroked twice: 25 dark, then 19 in steel, giving it an outline of 3
    // pixels on each side. The flag that keeps the path is what lets the second stroke find it.
    p.c.stroke(palette::outline, 25, true);
    p.c.stroke(palette::steel.shade(1.1), 19);
    for (double sx : {x - 210.0, x - 150.0}) p.rect(sx, 140, 46, kBase - 140, 20, palette::steel.shade(1.15));   // hot-blast stoves
    p.rect(x - 240, 220, 340, 14, 2, palette::gold.shade(0.85));   // the platform and its stair
    for (double sx = x - 236; sx < x + 100; sx += 24) p.line(sx, 234, sx, kBase, 2, palette::gold.shade(0.7));
    p.line(x + 100, 234, x + 170, kBase, 4, palette::gold.shade(0.85));
    p.rect(x - 22, kBase - 40, 44, 40, 8, palette::fireYellow);   // the tap hole, glowing
}

void steelPlant(Pen& p, double x)
{
    for (int i = 0; i < 4; ++i) {   // the chimneys and their smoke
        const double cx = x - 200 + i * 80;
        for (int puff = 0; puff < 3; ++puff) {
            // Each puff lies 20 further right, 10 higher and is larger than the last, so the smoke
            // drifts one way. The chimney is painted after its puffs and hides the lower part of
            // the first.
            p.c.ellipse(cx + 16 + puff * 20, 30 - puff * 10, 22 + puff * 6, 16 + puff * 4);
            p.c.fill(palette::steel.shade(1.4).withAlpha(0.75));
        }
        p.rect(cx, 40 + (i % 2) * 20, 30, 200, 3, i % 2 ? palette::text.shade(0.8) : palette::fireRed.shade(0.95));
        p.rect(cx, 70 + (i % 2) * 20, 30, 12, 1, palette::text);
    }
    // Starts at row 180, above the feet of the chimneys at rows 240 and 260, so these seem to rise
    // from behind the roof.
    p.rect(x - 260, 180, 460, kBase - 180, 4, palette::steel.shade(0.85));   // the main hall
    p.poly({{x - 270, 186}, {x - 150, 150}, {x - 30, 186}, {x + 90, 150}, {x + 210, 186}}, palette::steel.shade(0.7));
    for (int i = 0; i < 8; ++i) p.rect(x - 240 + i * 56, 210, 36, 50, 2, palette::fireOrange.withAlpha(0.9));   // furnace-lit windows
    p.c.text("炼钢", x - 30, 300, 40, palette::gold, 3);
    p.poly({{x + 190, kBase}, {x + 330, 120}, {x + 350, 136}, {x + 214, kBase}}, palette::steel.shade(1.2));   // the conveyor
    for (double t = 0.1; t < 1; t += 0.15)
        p.rect(x + 190 + 140 * t - 8, kBase - 230 * t - 16, 20, 14, 2, palette::outline.mix(palette::steel, 0.3));
}

void shore(Pen& p, double x)
{
    const Colour sea = palette::coolShadow.mix(palette::player, 0.5);
    p.rect(-10, kGround - 30, 820, 60, 0, sea);   // the sea
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(p.c.cr(), i * 95 + 10, kGround - 10 + (i % 2) * 16);
        // One control point is 12 pixels above the wave's line and the other 12 below, which bends
        // each stroke into a flat S. Odd waves lie 16 lower, so they form two rows.
        cairo_curve_to(p.c.cr(), i * 95 + 30, kGround - 22 + (i % 2) * 16, i * 95 + 50, kGround + 2 + (i % 2) * 16, i * 95 + 70,
                       kGround - 10 + (i % 2) * 16);
        p.c.stroke(palette::playerLight, 3);
    }
    // Overlaps the sea, which ends at row 330, by 4 pixels, so no strip of the road or ground
    // shows between them.
    p.rect(-10, kGround + 26, 820, 20, 0, palette::gold.mix(palette::earth, 0.5));                                // the beach
    p.poly({{x - 170, kBase}, {x - 150, 170}, {x + 130, 170}, {x + 160, kBase}}, palette::asphalt.shade(0.85));   // the bunker
    p.rect(x - 170, 150, 320, 28, 6, palette::asphalt.shade(0.95));
    p.rect(x - 100, 210, 180, 24, 4, palette::outline);                // its firing slit
    p.line(x - 10, 222, x + 150, 200, 8, palette::steel.shade(0.8));   // and its gun
    // The places are chosen around the bunker, not the picture: with x at 240 the left one is
    // centred at -20, so only its right arm shows.
    for (double hx : {x + 230.0, x + 320.0, x - 260.0}) {              // tank traps
        p.line(hx - 30, kBase + 40, hx + 30, kBase - 30, 8, palette::steel.shade(1.2));
        p.line(hx + 30, kBase + 40, hx - 30, kBase - 30, 8, palette::steel.shade(1.2));
        p.line(hx, kBase + 46, hx, kBase - 36, 8, palette::steel.shade(1.0));
    }
}

void nuclearPlant(Pen& p, double x)
{
    for (int i = 0; i < 2; ++i) {   // the cooling towers and their steam
        const double cx = x - 110 + i * 190, top = 90 + i * 30, halfTop = 56, halfWaist = 46, halfBase = 80;
        for (int puff = 0; puff < 4; ++puff) {
            // Four puffs centred on the tower, 45 and 15 pixels to either side, with every second
            // one 20 higher. They come before the tower so that its rim cuts them off and the
            // steam seems to rise from inside.
            p.c.ellipse(cx + (puff - 1.5) * 30, top - 20 - puff % 2 * 20, 46, 30);
            p.c.fill(palette::text.shade(0.9).withAlpha(0.85));
        }
        cairo_move_to(p.c.cr(), cx - halfTop, top);
        // halfWaist is only where the curve is pulled to, not the width it gets: the tower is
        // narrowest at about 50 either side. The red band below, 44 either side, therefore stays
        // inside the walls.
        cairo_curve_to(p.c.cr(), cx - halfWaist, top + 100, cx - halfWaist, top + 120, cx - halfBase, kBase);
        cairo_line_to(p.c.cr(), cx + halfBase, kBase);
        cairo_curve_to(p.c.cr(), cx + halfWaist, top + 120, cx + halfWaist, top + 100, cx + halfTop, top);
        cairo_close_path(p.c.cr());
        // Shapes built directly with cairo bypass the pen, so its line width has to be passed
        // along for them to match the rest.
        p.c.fillOutlined(palette::text.shade(0.72), kOutline);
        p.rect(cx - 44, top + 40, 88, 10, 2, palette::fireRed.shade(1.05));
    }
    p.rect(x + 150, 230, 130, kBase - 230, 4, palette::text.shade(0.6));   // the reactor and its dome
    p.c.ellipse(x + 215, 232, 65, 50);
    p.c.fillOutlined(palette::text.shade(0.68), kOutline);
    p.circle(x + 215, 290, 22, palette::gold);   // the warning sign
    for (int i = 0; i < 3; ++i) {
        // Three blades a third of a turn apart, the first pointing straight up because rows grow
        // downwards. Each is a radian wide and 18 long, inside the disc of 22.
        const double a = i * 2 * M_PI / 3 - M_PI / 2;
        p.poly({{x + 215, 290},
                {x + 215 + std::cos(a - 0.5) * 18, 290 + std::sin(a - 0.5) * 18},
                {x + 215 + std::cos(a + 0.5) * 18, 290 + std::sin(a + 0.5) * 18}},
               palette::outline);
    }
}

void militaryBase(Pen& p, double x)
{
    cairo_move_to(p.c.cr(), x - 230, kBase);   // the arched hangar
    // The control points at row 120 only pull the arch: its top lies at (2 * 350 + 6 * 120) / 8 =
    // 177.5. For a higher roof they have to move by more than the roof should.
    cairo_curve_to(p.c.cr(), x - 230, 120, x + 30, 120, x + 30, kBase);
    cairo_close_path(p.c.cr());
    p.c.fillOutlined(palette::monsterGreen.mix(palette::steel, 0.5), kOutline);
    for (double rx : {x - 170.0, x - 100.0, x - 30.0}) p.line(rx, 170, rx, kBase, 2, palette::monsterGreen.mix(palette::steel, 0.3));
    p.rect(x - 160, 250, 120, kBase - 250, 3, palette::outline.mix(palette::steel, 0.3));
    p.line(x + 140, kBase, x + 140, 130, 8, palette::steel);   // the radar mast
    p.line(x + 110, kBase, x + 140, 200, 4, palette::steel);
    p.line(x + 170, kBase, x + 140, 200, 4, palette::steel);
    cairo_move_to(p.c.cr(), x + 70, 60);   // its dish
    // Bends downwards into a bowl whose lowest point is at about row 129, right at the mast's top
    // on row 130. Painted after the mast, it covers the joint.
    cairo_curve_to(p.c.cr(), x + 100, 150, x + 190, 150, x + 220, 70);
    cairo_close_path(p.c.cr());
    p.c.fillOutlined(palette::text.shade(0.85), kOutline);
    p.line(x + 145, 110, x + 145, 70, 3, palette::steel);
    p.dot(x + 145, 66, 6, palette::fireRed);
    p.oval(x + 20, kBase + 50, 90, 18, palette::asphalt.shade(0.8));   // helipad and helicopter
    p.c.text("H", x + 20, kBase + 50, 28, palette::text, 2);
    const Colour olive = palette::monsterGreen.mix(palette::steel, 0.4);
    // Tail, fin and skids come before the body, which covers where they join it; the rotor is
    // last, on its short shaft above the cabin.
    p.line(x + 300, kBase + 4, x + 400, kBase - 16, 10, olive);   // tail boom and rotor
    p.rect(x + 392, kBase - 34, 12, 30, 3, olive);
    p.line(x + 190, kBase + 40, x + 330, kBase + 40, 4, palette::outline);          // skids
    p.rect(x + 200, kBase - 20, 130, 56, 24, olive);                                // body
    p.rect(x + 206, kBase - 12, 50, 30, 12, palette::playerLight.withAlpha(0.9));   // canopy
    p.line(x + 265, kBase - 20, x + 265, kBase - 32, 5, palette::steel);
    p.line(x + 150, kBase - 34, x + 380, kBase - 34, 4, palette::outline);
}

void tunnel(Pen& p, double x)
{
    p.poly({{x - 300, kBase + 40}, {x - 280, 120}, {x - 180, 50}, {x - 40, 30}, {x + 120, 60}, {x + 230, 140}, {x + 280, kBase + 40}},
           palette::coolShadow.shade(1.25));   // the rock face
    p.poly({{x - 180, 50}, {x - 100, 90}, {x - 40, 30}}, palette::coolShadow.shade(1.45));
    p.rect(x - 140, 140, 240, kBase + 40 - 140, 110, palette::asphalt.shade(0.95));   // the portal
    // A corner radius of 90 on a width of 180 turns the top into a half circle centred on x - 20,
    // row 260. The lamps and rails below are laid out around that same centre line.
    p.rect(x - 110, 170, 180, kBase + 40 - 170, 90, palette::outline);                // its dark mouth
    for (int i = 0; i < 5; ++i) {                                                     // the lights inside
        const double a = M_PI * (0.15 + 0.175 * i);
        // The lamps sit on radius 74, 16 inside the arch's edge, from 0.15 to 0.85 of a half turn.
        // The first is low on the left, the third at the very top at row 186.
        p.dot(x - 20 - std::cos(a) * 74, 260 - std::sin(a) * 74, 6, palette::fireYellow);
    }
    // Covers the top of the portal, so it has to follow it; the portal starts at row 140 and the
    // sign ends at 150.
    p.rect(x - 150, 120, 260, 30, 4, palette::gold.shade(0.9));   // its sign
    p.c.text("地下隧道", x - 20, 136, 26, palette::text, 2);
    // The rails spread by 40 either way between the mouth and the bottom edge, which gives the
    // track its depth. They start at the mouth's foot, on row 390.
    for (double rx : {x - 60.0, x + 20.0}) p.line(rx, kBase + 40, rx + (rx < x ? -40 : 40), 480, 5, palette::steel.shade(1.2));   // rails
}

void commandCentre(Pen& p, double x)
{
    p.poly({{x - 220, kBase}, {x - 200, 210}, {x + 200, 210}, {x + 220, kBase}}, palette::asphalt.shade(0.75));   // the bunker
    // The roof slab overlaps the bunker's upper edge by 6 pixels. Antennas, dish and flag pole are
    // painted later and rise from there.
    p.rect(x - 180, 190, 360, 26, 4, palette::asphalt.shade(0.9));
    for (int i = 0; i < 5; ++i) p.rect(x - 160 + i * 66, 240, 40, 22, 3, palette::playerLight.withAlpha(0.9));   // lit slits
    p.rect(x - 40, 280, 80, kBase - 280, 4, palette::steel.shade(0.8));                                          // blast door
    for (double ax : {x - 150.0, x + 120.0}) p.line(ax, 190, ax, 30, 5, palette::steel.shade(1.2));              // antennas
    for (double y : {60.0, 100.0, 140.0}) {
        p.line(x - 165, y, x - 135, y, 3, palette::steel.shade(1.2));
        p.line(x + 105, y, x + 135, y, 3, palette::steel.shade(1.2));
    }
    p.dot(x - 150, 26, 6, palette::fireRed);
    p.dot(x + 120, 26, 6, palette::fireRed);
    cairo_move_to(p.c.cr(), x - 70, 110);   // satellite dish on the roof
    // The bowl's lowest point is at about row 171, an eighth of 110 + 3 * 190 + 3 * 190 + 120. The
    // short foot below spans the gap to the roof at row 190.
    cairo_curve_to(p.c.cr(), x - 50, 190, x + 40, 190, x + 60, 120);
    cairo_close_path(p.c.cr());
    p.c.fillOutlined(palette::text.shade(0.85), kOutline);
    p.line(x - 4, 176, x - 4, 190, 5, palette::steel);
    p.line(x + 200, 210, x + 200, 90, 4, palette::steel.shade(1.2));   // flag
    p.poly({{x + 200, 90}, {x + 270, 104}, {x + 200, 120}}, palette::player);
}

// Fills the width, so the landmark position is unused. Beams, fires, wall, wire and banner go from
// back to front, and the wall hides the feet of all that is behind it.
void lastLine(Pen& p, double)
{
    for (double sx : {220.0, 600.0}) {   // searchlight beams
        p.c.polygon(
            {{sx - 10, kGround}, {sx + 10, kGround}, {sx + 160 * (sx < 400 ? 1 : -1) + 40, 0}, {sx + 160 * (sx < 400 ? 1 : -1) - 40, 0}});
        p.c.fill(palette::fireYellow.withAlpha(0.22));
    }
    for (double fx : {90.0, 700.0}) {   // fires behind the wall
        // The flames stand on row 240, below the lowest wall top at 228, so the wall painted later
        // covers their flat base.
        p.poly({{fx - 60, 240}, {fx - 30, 120}, {fx - 10, 180}, {fx + 10, 90}, {fx + 30, 170}, {fx + 60, 240}}, palette::fireOrange);
        p.poly({{fx - 30, 240}, {fx - 10, 170}, {fx + 10, 140}, {fx + 26, 240}}, palette::fireYellow);
    }
    for (int i = 0; i < 8; ++i) {   // the barricade wall across the picture
        // Blocks of 104 at a spacing of 110 leave narrow gaps, and their tops cycle through rows
        // 200, 214 and 228. The eighth ends at x 854, past the right edge.
        const double bx = -20 + i * 110, top = 200 + (i % 3) * 14;
        p.rect(bx, top, 104, kBase - top, 4, i % 2 ? palette::asphalt.shade(0.9) : palette::rust.shade(0.9));
        p.line(bx + 10, top + 20, bx + 94, top + 20, 3, palette::fireYellow.shade(0.9));
    }
    for (double wx = -20; wx < 820; wx += 40) {   // barbed wire on top
        // Coils 44 wide every 40 pixels overlap by 4, so the wire runs on without a break. Each is
        // stroked dark with its path kept, then again in steel.
        p.c.ellipse(wx + 20, 190, 22, 14);
        p.c.stroke(palette::outline, 5, true);
        p.c.stroke(palette::steel.shade(1.4), 2.5);
    }
    p.rect(330, 100, 140, 44, 6, palette::fireRed);   // the last banner
    p.c.text("死守", 400, 122, 32, palette::text, 2);
    p.line(340, 144, 340, 200, 4, palette::steel);
    p.line(460, 144, 460, 200, 4, palette::steel);
}

using Landmark = void (*)(Pen&, double);
// In campaign order, six an area; the ones that fill the picture ignore the side.
const Landmark kLandmarks[] = {
    farm,         wheatPath,  windmill, forestRoad,   lumberYard,   mountainPass, streetBlock,   station,
    oldSquare,    gasStation, hospital, bridge,       factoryGate,  storageYard,  containers,    foundry,
    blastFurnace, steelPlant, shore,    nuclearPlant, militaryBase, tunnel,       commandCentre, lastLine,
};

}   // namespace

// Index counts chapters from 0 and must not be negative, since it also picks from the landmark
// table. Beyond the 24 landmarks the area stays at the last one while the landmarks start over: 27
// gives the fortress's colours with the fourth landmark.
Canvas chapterScene(int index)
{
    Canvas c(800, 480);
    const int area = std::clamp(index / 6, 0, 3);
    const AreaLook look = areaLook(area);
    // A seed for each chapter gives each its own skyline, and the same one whenever the pictures
    // are built.
    engine::Random random(1000 + index);
    // Odd chapters have the landmark at x 560 and the sun at 190, even ones at 240 and 610. Both
    // choices hang on this flag, so they cannot end up on the same side.
    const bool right = index % 2 == 1;
    sky(c, look);
    c.ellipse(right ? 190 : 610, 120 + (index % 3) * 30, 46, 46);   // the low sun, across from the landmark
    c.fill(look.sun.withAlpha(0.9));
    horizon(c, area, look, random);
    ground(c, area, look);
    // Goes between the ground and the landmark, so that the stalks cover the one and stay behind
    // the other.
    if (index == 1) wheatField(c);
    Pen pen(c, kOutline);
    const int count = int(std::size(kLandmarks));
    kLandmarks[index % count](pen, right ? 560 : 240);
    return c;
}

// Reuses the city's sky and skyline but replaces the ground colour in its own copy of the look,
// which leaves the chapter pictures as they are. The fixed seed, apart from those of the chapters,
// gives it a skyline of its own.
Canvas homeBackdrop()
{
    Canvas c(800, 480);
    AreaLook look = areaLook(1);
    look.ground = palette::earth.shade(0.6);
    engine::Random random(4242);
    sky(c, look);
    c.ellipse(600, 150, 50, 50);
    c.fill(look.sun.withAlpha(0.9));
    horizon(c, 1, look, random);
    ground(c, 1, look);
    Pen p(c, kOutline);
    for (double x : {90.0, 720.0}) {   // wrecks by the roadside
        p.rect(x - 70, 390, 140, 46, 14, palette::rust.shade(0.75));
        // The cabin reaches 2 pixels into the car body so that they join, and the wheels come
        // last, over the body's lower edge.
        p.poly({{x - 40, 392}, {x - 20, 360}, {x + 30, 360}, {x + 50, 392}}, palette::rust.shade(0.65));
        p.circle(x - 40, 438, 16, palette::rubber);
        p.circle(x + 40, 438, 16, palette::rubber);
    }
    for (int row = 0; row < 2; ++row)   // the barricade across the road, where the fire burns
        for (int i = 0; i < 8 - row; ++i) p.rect(232 + i * 44 + row * 22, 446 - row * 24, 48, 28, 11, palette::earth.shade(1.15));
    return c;
}

Canvas worldMapBackdrop()
{
    Canvas c(800, 480);
    // Has to come first: it is the base colour for whatever the regions below do not cover.
    c.clear(palette::grass.shade(0.7));
    Pen p(c, 4);
    // The regions around their buttons (top-down: y = 480 - the button's y).
    p.oval(640, 190, 190, 150, palette::outline.mix(palette::earth, 0.45));          // the fortress's dark hills
    p.oval(500, 360, 200, 130, palette::earth.shade(0.6).mix(palette::rust, 0.3));   // the steelworks' spoil
    p.oval(330, 220, 190, 120, palette::asphalt.shade(0.6));                         // the city
    p.oval(160, 360, 190, 130, palette::grass.shade(0.95));                          // the fields
    // Starts at x 820 and ends at row 500, both outside the picture, so neither end of the river
    // shows. Strokes of 30 and 24 leave banks of 3 pixels.
    cairo_move_to(c.cr(), 820, 40);                                                  // the river
    cairo_curve_to(c.cr(), 560, 90, 470, 220, 420, 300);
    cairo_curve_to(c.cr(), 380, 380, 300, 440, 280, 500);
    c.stroke(palette::outline, 30, true);
    c.stroke(palette::coolShadow.mix(palette::player, 0.5), 24);
    // Serves the fields and then the copses. Changing the number of fields therefore also moves
    // every copse.
    engine::Random random(77);
    for (int i = 0; i < 12; ++i) {   // fields in patches, trees
        const double x = 40 + random.below(240), y = 280 + random.below(170);
        p.rect(x, y, 34 + random.below(20), 22 + random.below(14), 3,
               i % 2 ? palette::gold.mix(palette::grass, 0.4) : palette::grass.shade(1.15));
    }
    for (int i = 0; i < 9; ++i)
        p.circle(30 + random.below(260), 250 + random.below(200), 10, palette::grass.mix(palette::coolShadow, 0.45));   // copses
    for (int i = 0; i < 14; ++i) {                                                                                      // city blocks
        // Two rows of seven, 90 apart, with every second block 14 lower so that the streets do not
        // look like a grid.
        const double x = 190 + (i % 7) * 40, y = 150 + (i / 7) * 90 + (i % 2) * 14;
        p.rect(x, y, 30, 26, 2, i % 3 ? palette::coolShadow.shade(1.4) : palette::text.shade(0.7));
    }
    for (int i = 0; i < 4; ++i) {   // factory halls and chimneys
        // Halls 70 apart, alternating between rows 300 and 370. Chimney and smoke are placed from
        // the hall's corner and move with it.
        const double x = 360 + i * 70, y = 300 + (i % 2) * 70;
        p.rect(x, y, 50, 30, 2, palette::rust.shade(0.9));
        p.rect(x + 36, y - 30, 9, 30, 1, palette::steel);
        p.c.ellipse(x + 44, y - 42, 12, 8);
        p.c.fill(palette::steel.shade(1.4).withAlpha(0.8));
    }
    Points fort;   // the star fort
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating between radius 100 and 62, make a star with
        // five tips, the first straight up. The factor 0.7 on the rows below flattens it, as if
        // seen at a slant: the top tip lies at 170 - 70 = 100.
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 62 : 100;
        fort.push_back({640 + std::cos(a) * r, 170 + std::sin(a) * r * 0.7});
    }
    p.poly(fort, palette::steel.shade(0.8));
    p.rect(610, 140, 60, 50, 4, palette::steel.shade(1.1));
    p.dot(640, 130, 8, palette::fireRed);
    // The route of the campaign, from one area's button to the next.
    cairo_move_to(c.cr(), 170, 340);
    // Three curves on one path, each starting where the last ended. The joints at 330, 230 and
    // 490, 340 and the two ends lie within the four regions painted above, so moving a region
    // means moving its point.
    cairo_curve_to(c.cr(), 200, 280, 280, 270, 330, 230);
    cairo_curve_to(c.cr(), 380, 300, 430, 330, 490, 340);
    cairo_curve_to(c.cr(), 560, 320, 600, 260, 640, 210);
    const double dashes[] = {14, 10};
    // Dashes of 14 with gaps of 10 apply to both strokes, which share the path and the offset 0,
    // so the red dashes fall exactly on their dark borders.
    cairo_set_dash(c.cr(), dashes, 2, 0);
    c.stroke(palette::outline, 9, true);
    c.stroke(palette::fireRed.shade(1.2), 5);
    // The dash setting stays in the context until changed; this makes later strokes on the canvas
    // solid again.
    cairo_set_dash(c.cr(), nullptr, 0, 0);
    // A dark vignette at the top, under the title.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 130);
    // Both stops hold the same dark blue and differ only in alpha, 0.85 down to 0, so the shade
    // thins out without changing its tone and ends at row 130 with no visible edge. Painted last,
    // it darkens whatever lies under it.
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.06, 0.09, 0.13, 0.85);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.06, 0.09, 0.13, 0);
    cairo_rectangle(c.cr(), 0, 0, 800, 130);
    cairo_set_source(c.cr(), shade);
    cairo_fill(c.cr());
    cairo_pattern_destroy(shade);
    return c;
}

}   // namespace art
