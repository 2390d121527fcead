// Map pictures: the battle maps' tile set (gids as content/README.md lists them), the chapter
// scenes shown on the world map, the chapter titles, and the foreground covers.
#include <array>
#include <cmath>
#include <cstdio>

#include "art/ArtJob.h"
#include "art/ChapterScenes.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Random.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

// Side of a tile in pixels. Many offsets below, such as 16 for the middle or 8 for a brick course,
// are written out for 32, so changing this number alone would pull the patterns apart.
constexpr int tile = 32;

// Scatters small specks over one cell whose top-left corner is (x, y). The generator is made anew
// from the seed on each call, so a tile gets the same specks in every run, and tiles differ
// because their callers derive the seed from the gid or variant.
void sprinkle(Canvas& c, double x, double y, uint32_t seed, const Colour& colour, int count)
{
    engine::Random random(seed);
    for (int i = 0; i < count; ++i) {
        c.ellipse(x + random.below(30) + 1, y + random.below(30) + 1, 1.2 + random.below(2), 1 + random.below(2));
        c.fill(colour);
    }
}

// The battlefield lies at dusk: grass and road a shade darker than the palette's daylight tones, so
// the lit monsters, bullets and effects stand out on them.
const Colour duskGrass = palette::grass.shade(0.78);
// Much darker than the pavement, which uses the palette's own asphalt at 1.1, so road and pavement
// stay apart at a glance.
const Colour asphalt = palette::asphalt.shade(0.58);
// The base tone of the fortress ground; flagstones() darkens it for the slabs and lightens it for
// the specks.
const Colour flagstone = palette::steel.mix(palette::earth, 0.6);

// Paints the whole square, so it has to come before a tile's details or it would cover them.
void cell(Canvas& c, double x, double y, const Colour& colour)
{
    cairo_rectangle(c.cr(), x, y, tile, tile);
    c.fill(colour);
}

// The fortress's flagstones: dark slate slabs with their joints.
void flagstones(Canvas& c, int variant, double x, double y)
{
    // Variants 0 to 3 get the shades 1.0, 0.96, 0.92 and 0.88, which breaks up a large floor
    // without visible jumps.
    cell(c, x, y, flagstone.shade(1.0 - 0.04 * variant));
    cairo_move_to(c.cr(), x, y + 16);
    cairo_line_to(c.cr(), x + tile, y + 16);
    // The upper joint lies at 8, 12, 16 and again 8 for variants 0 to 3, and the lower one always
    // 12 further right, so the two courses never share a joint.
    const double joint = 8 + 4 * (variant % 3);
    cairo_move_to(c.cr(), x + joint, y);
    cairo_line_to(c.cr(), x + joint, y + 16);
    cairo_move_to(c.cr(), x + joint + 12, y + 16);
    cairo_line_to(c.cr(), x + joint + 12, y + tile);
    // All joints are collected in one path and stroked once. Stroked one by one, the
    // half-transparent lines would darken where they meet.
    c.stroke(palette::outline.withAlpha(0.55), 1.2);
    sprinkle(c, x, y, 97 + variant * 5, flagstone.shade(1.15), 3);
}

// Gids 33-56: the fortress ground and the small things lying about that tell two maps of one area
// apart (content/README.md lists them).
void drawDetailTile(Canvas& c, int gid, double x, double y)
{
    cairo_t* cr = c.cr();
    // The same tone as gid 17, just as the earth below matches gid 7 and the plain grass of the
    // detail tiles matches gid 1. A detail tile can therefore lie among those without a visible
    // square around it.
    const Colour pavement = palette::asphalt.shade(1.1);
    const Colour earth = palette::earth.shade(0.92);
    switch (gid) {
    case 33:
    case 34:
    case 35:
    case 36: flagstones(c, gid - 33, x, y); return;
    case 37:   // a bush on the grass
        cell(c, x, y, duskGrass);
        // Each entry is centre x, centre y and radius within the cell; the height is cut to 0.8 so
        // that the leaves look squat.
        for (const auto& p : std::vector<std::array<double, 3>>{{11, 18, 8}, {20, 14, 9}, {18, 22, 7}}) {
            c.ellipse(x + p[0], y + p[1], p[2], p[2] * 0.8);
            c.fillOutlined(palette::grass.shade(0.62), 1.2);
        }
        c.ellipse(x + 17, y + 11, 4, 2.5);
        c.fill(palette::grass.shade(0.95));
        return;
    case 38:   // flowers
        cell(c, x, y, duskGrass.shade(0.97));
        for (const auto& p : std::vector<std::array<double, 2>>{{8, 9}, {22, 7}, {15, 19}, {25, 24}, {6, 26}}) {
            c.ellipse(x + p[0], y + p[1], 2.6, 2.6);
            // The colour follows the position: the three flowers right of x = 14 are yellow and
            // the two at x = 8 and 6 are pale.
            c.fillOutlined(p[0] > 14 ? palette::fireYellow : palette::text, 0.8);
        }
        return;
    case 39:   // fallen leaves
        cell(c, x, y, duskGrass.shade(0.95));
        for (int i = 0; i < 5; ++i) {
            // The remainders spread the leaves without a random generator: they land at (5, 5),
            // (16, 12), (27, 19), (14, 26) and (25, 11).
            const double lx = x + 5 + (i * 11) % 24, ly = y + 5 + (i * 7) % 22;
            c.ellipse(lx, ly, 3.5, 2);
            c.fillOutlined(i % 2 ? palette::rust.shade(1.1) : palette::fireOrange.shade(0.8), 0.8);
        }
        return;
    case 40:   // stones in the grass
        cell(c, x, y, duskGrass);
        for (const auto& p : std::vector<std::array<double, 3>>{{9, 12, 5}, {22, 20, 6}, {13, 25, 3}}) {
            c.ellipse(x + p[0], y + p[1], p[2], p[2] * 0.7);
            c.fillOutlined(palette::asphalt.shade(1.05), 1);
        }
        return;
    case 41:   // a manhole in the pavement
        cell(c, x, y, pavement);
        c.ellipse(x + 16, y + 16, 12, 12);
        c.fillOutlined(palette::steel.shade(0.85), 1.5);
        // Three grooves at y = 11, 16 and 21, stroked together after the loop.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, x + 8, y + 16 + i * 5);
            cairo_line_to(cr, x + 24, y + 16 + i * 5);
        }
        c.stroke(palette::outline.withAlpha(0.6), 1.2);
        return;
    case 42:   // a cracked slab
        cell(c, x, y, pavement.shade(0.97));
        cairo_move_to(cr, x + 3, y + 5);
        cairo_line_to(cr, x + 13, y + 14);
        cairo_line_to(cr, x + 11, y + 22);
        cairo_line_to(cr, x + 24, y + 29);
        // Goes back to the bend at (13, 14) to start a side branch, so the crack forks there
        // instead of running on from its lower end.
        cairo_move_to(cr, x + 13, y + 14);
        cairo_line_to(cr, x + 26, y + 10);
        c.stroke(palette::outline.withAlpha(0.7), 1.3);
        return;
    case 43:   // litter
        cell(c, x, y, pavement);
        c.polygon({{x + 6, y + 8}, {x + 16, y + 5}, {x + 18, y + 14}, {x + 8, y + 16}});
        c.fillOutlined(palette::text, 1);
        c.roundedRect(x + 18, y + 20, 9, 5, 2);
        c.fillOutlined(palette::rust, 1);
        return;
    case 44:   // a dark stain on the pavement
        cell(c, x, y, pavement);
        c.ellipse(x + 15, y + 17, 11, 7);
        c.fill(palette::coolShadow.withAlpha(0.45));
        c.ellipse(x + 22, y + 9, 4, 3);
        c.fill(palette::coolShadow.withAlpha(0.45));
        return;
    case 45:   // an oil stain on the earth
        cell(c, x, y, earth);
        c.ellipse(x + 16, y + 16, 12, 8);
        c.fill(palette::outline.withAlpha(0.45));
        c.ellipse(x + 12, y + 14, 4, 2);
        c.fill(palette::player.withAlpha(0.35));
        return;
    case 46:   // tyre tracks
        cell(c, x, y, earth);
        // Two tracks centred on x = 8 and 22, each with five treads 6 pixels apart, the last
        // starting at y = 26.
        for (double tx : {8.0, 22.0})
            for (double ty = 2; ty < tile; ty += 6) {
                cairo_rectangle(cr, x + tx - 3, y + ty, 6, 3);
                c.fill(palette::earth.shade(0.7));
            }
        return;
    case 47:   // a pipe half buried
        cell(c, x, y, earth);
        c.roundedRect(x - 1, y + 11, tile + 2, 10, 4);
        c.fillOutlined(palette::rust.shade(0.8), 1.5);
        cairo_rectangle(cr, x + 14, y + 9, 4, 14);
        c.fill(palette::steel);
        return;
    case 48:   // scrap metal
        cell(c, x, y, earth);
        c.polygon({{x + 5, y + 22}, {x + 12, y + 8}, {x + 19, y + 12}, {x + 14, y + 25}});
        c.fillOutlined(palette::steel.shade(1.1), 1.2);
        c.polygon({{x + 18, y + 26}, {x + 27, y + 18}, {x + 29, y + 24}});
        c.fillOutlined(palette::rust, 1.2);
        return;
    case 49:   // bones on the flagstones
        flagstones(c, 1, x, y);
        // Each entry holds the two ends of a bone as x, y, x, y. The wide dark stroke and the
        // narrow pale one follow the same line, which leaves a 1 pixel rim.
        for (const auto& p : std::vector<std::array<double, 4>>{{6, 10, 20, 16}, {10, 24, 24, 22}}) {
            cairo_move_to(cr, x + p[0], y + p[1]);
            cairo_line_to(cr, x + p[2], y + p[3]);
            c.stroke(palette::outline, 5, true);
            c.stroke(palette::text.shade(0.9), 3);
        }
        return;
    case 50:   // a cracked flagstone
        flagstones(c, 2, x, y);
        cairo_move_to(cr, x + 4, y + 28);
        cairo_line_to(cr, x + 14, y + 18);
        cairo_line_to(cr, x + 12, y + 8);
        cairo_line_to(cr, x + 26, y + 2);
        c.stroke(palette::outline.withAlpha(0.8), 1.5);
        return;
    case 51:   // a scorch mark
        flagstones(c, 0, x, y);
        c.ellipse(x + 16, y + 16, 13, 10);
        c.fill(palette::outline.withAlpha(0.55));
        c.ellipse(x + 16, y + 16, 5, 4);
        c.fill(palette::fireRed.withAlpha(0.5));
        return;
    case 52:   // an iron grate
        flagstones(c, 3, x, y);
        c.roundedRect(x + 5, y + 5, 22, 22, 2);
        c.fillOutlined(palette::outline.withAlpha(0.85), 1.5);
        // Four bars at x = 9, 14, 19 and 24, kept inside the frame of the grate that spans 5 to
        // 27.
        for (double gx = 9; gx < 26; gx += 5) {
            cairo_move_to(cr, x + gx, y + 6);
            cairo_line_to(cr, x + gx, y + 26);
        }
        c.stroke(palette::steel.shade(1.1), 1.6);
        return;
    case 53:   // a bare patch in the grass
        cell(c, x, y, duskGrass);
        c.ellipse(x + 16, y + 16, 12, 9);
        c.fill(palette::earth.shade(0.8));
        sprinkle(c, x + 4, y + 4, 211, palette::earth.shade(0.6), 4);
        return;
    case 54:   // dry weeds on the earth
        cell(c, x, y, earth);
        for (int i = 0; i < 6; ++i) {
            // Roots stand 3 pixels apart and tips 5 apart, so the stalks fan out from a narrow
            // foot; the tip heights cycle through y = 10, 14 and 18.
            cairo_move_to(cr, x + 8 + i * 3, y + 26);
            cairo_line_to(cr, x + 4 + i * 5, y + 10 + (i % 3) * 4);
        }
        c.stroke(palette::dash.shade(0.75), 1.6);
        return;
    case 55:   // barbed wire
        flagstones(c, 2, x, y);
        cairo_move_to(cr, x, y + 14);
        // The wire enters and leaves the cell at the same height, y = 14, so tiles laid side by
        // side form one unbroken strand.
        cairo_curve_to(cr, x + 10, y + 8, x + 20, y + 20, x + tile, y + 14);
        c.stroke(palette::steel.shade(1.3), 1.5);
        // Four barbs, each a small cross, at x = 5, 13, 21 and 29. The spacing of 8 carries on
        // into the next tile, as 29 + 8 is 37, which is 5 in the neighbour.
        for (double bx = 5; bx < tile; bx += 8) {
            cairo_move_to(cr, x + bx - 2, y + 12);
            cairo_line_to(cr, x + bx + 2, y + 17);
            cairo_move_to(cr, x + bx + 2, y + 12);
            cairo_line_to(cr, x + bx - 2, y + 17);
        }
        c.stroke(palette::steel.shade(1.3), 1.2);
        return;
    // As tileSet() stops at 56, this branch draws just that gid. A tile added beyond it needs its
    // own case, or it will come out as stripes too.
    default:   // 56: warning stripes painted on the earth
        cell(c, x, y, earth);
        for (int i = -1; i < 4; ++i) {
            c.polygon({{x + i * 10, y + 26}, {x + i * 10 + 5, y + 26}, {x + i * 10 + 11, y + 6}, {x + i * 10 + 6, y + 6}});
            // -1 % 2 is -1 in C++, which counts as true, so the colours alternate properly from
            // the first stripe on: dark for -1, 1 and 3, yellow for 0 and 2.
            c.fill(i % 2 ? palette::outline.withAlpha(0.8) : palette::fireYellow.shade(0.9));
        }
        return;
    }
}

// gid (1-based) drawn into its cell at (x, y).
void drawTile(Canvas& c, int gid, double x, double y)
{
    auto square = [&](const Colour& colour) {
        cairo_rectangle(c.cr(), x, y, tile, tile);
        c.fill(colour);
    };
    // Must come first: the last branch of the chain below has no upper limit and would paint every
    // higher gid as water.
    if (gid > 32) {
        drawDetailTile(c, gid, x, y);
        return;
    }
    // Each branch tests only its upper bound and relies on the earlier ones having taken the lower
    // gids, so the order of the branches matters.
    if (gid <= 4) {
        // Gids 1 to 4 step down from full shade to 0.88. Dark and light specks use different
        // multiples of the gid as seeds, so they don't fall on the same spots.
        square(duskGrass.shade(1.0 - 0.04 * (gid - 1)));
        sprinkle(c, x, y, gid * 7, duskGrass.shade(0.8), 6);
        sprinkle(c, x, y, gid * 11, duskGrass.shade(1.15), 4);
    } else if (gid <= 8) {
        square(palette::earth.shade(1.0 - 0.04 * (gid - 5)));
        sprinkle(c, x, y, gid * 13, palette::earth.shade(0.8), 7);
    } else if (gid <= 16) {
        // Gids 9 to 16 share this plain road and differ just in the marking painted over it.
        square(asphalt);
        sprinkle(c, x, y, gid * 17, asphalt.shade(0.9), 5);
        const Colour edge = palette::text.shade(0.8);
        switch (gid) {
        case 10:
            // The dash stops 6 pixels short of the top and bottom, so tiles stacked along a road
            // show 20 pixels of paint and then a gap of 12.
            cairo_rectangle(c.cr(), x + 14, y + 6, 4, 20);
            c.fill(palette::dash);
            break;
        case 11:
            cairo_rectangle(c.cr(), x + 6, y + 14, 20, 4);
            c.fill(palette::dash);
            break;
        case 12:
            // Gids 12 to 15 carry the edge line on the left, right, top and bottom side in that
            // order, flush with the border so that it runs on into the next tile.
            cairo_rectangle(c.cr(), x, y, 4, tile);
            c.fill(edge);
            break;
        case 13:
            cairo_rectangle(c.cr(), x + tile - 4, y, 4, tile);
            c.fill(edge);
            break;
        case 14:
            cairo_rectangle(c.cr(), x, y, tile, 4);
            c.fill(edge);
            break;
        case 15:
            cairo_rectangle(c.cr(), x, y + tile - 4, tile, 4);
            c.fill(edge);
            break;
        case 16:
            for (int i = 0; i < 4; ++i) {
                // Stripes start at x = 2, 10, 18 and 26. The next one would be at 34, which is 2
                // in the neighbouring tile, so a crossing can span several tiles with an even
                // rhythm.
                cairo_rectangle(c.cr(), x + 2 + i * 8, y + 4, 5, 24);
                c.fill(palette::text.shade(0.9));
            }
            break;
        // Gid 9 stays bare asphalt.
        default: break;
        }
    } else if (gid <= 20) {   // pavement slabs
        square(palette::asphalt.shade(1.1 - 0.03 * (gid - 17)));
        for (int i = 0; i <= 2; ++i) {
            cairo_move_to(c.cr(), x, y + i * 16);
            cairo_line_to(c.cr(), x + tile, y + i * 16);
            // Shifts the upright joints by half a slab between courses: an odd gid such as 17 has
            // them at x = 8 and then 24, an even one at 0 and then 16.
            cairo_move_to(c.cr(), x + (i % 2) * 16 + 8 * (gid % 2), y + i * 16);
            cairo_line_to(c.cr(), x + (i % 2) * 16 + 8 * (gid % 2), y + i * 16 + 16);
        }
        c.stroke(palette::asphalt.shade(0.75), 1);
    } else if (gid <= 24) {   // rubble on earth
        square(palette::earth.shade(0.9));
        // Seeded from the gid, so each of the four rubble tiles has its own heap that stays the
        // same in every run.
        engine::Random random(gid * 29);
        for (int i = 0; i < 5; ++i) {
            const double bx = x + 3 + random.below(22), by = y + 3 + random.below(22);
            c.polygon({{bx, by + 6}, {bx + 3, by}, {bx + 9, by + 2}, {bx + 8, by + 7}});
            c.fillOutlined(i % 2 ? palette::asphalt.shade(0.9) : palette::rust.shade(0.9), 1);
        }
    } else if (gid <= 28) {   // brick wall
        square(palette::rust.shade(0.85 + 0.05 * (gid - 25)));
        for (int row = 0; row < 4; ++row) {
            cairo_move_to(c.cr(), x, y + row * 8);
            cairo_line_to(c.cr(), x + tile, y + row * 8);
            for (int col = 0; col < 3; ++col) {
                // Bricks are 16 wide and 8 high, and odd rows move by half a brick, so upright
                // joints never line up between neighbouring courses.
                const double bx = x + col * 16 + (row % 2) * 8;
                cairo_move_to(c.cr(), bx, y + row * 8);
                cairo_line_to(c.cr(), bx, y + row * 8 + 8);
            }
        }
        c.stroke(palette::outline.withAlpha(0.6), 1.2);
    } else if (gid <= 30) {   // sandbags
        square(palette::earth.shade(0.8));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Bags are 13 wide but only 11 apart, so each overlaps the one before it. The
                // middle row moves 5 pixels left, and gid 30 is shifted by 3 as a whole to differ
                // from gid 29.
                c.roundedRect(x + col * 11 - (row % 2) * 5 + (gid - 29) * 3, y + 1 + row * 10, 13, 10, 4);
                c.fillOutlined(palette::earth.shade(1.3), 1.2);
            }
    } else if (gid == 31) {   // crater
        square(palette::earth);
        c.ellipse(x + 16, y + 16, 13, 11);
        c.fillOutlined(palette::outline.mix(palette::earth, 0.4), 1.5);
        // The darker spot sits up and to the left of the middle, which makes the hole look deeper
        // on that side.
        c.ellipse(x + 14, y + 14, 6, 4);
        c.fill(palette::outline.withAlpha(0.5));
    } else {   // water
        square(palette::coolShadow.mix(palette::player, 0.5));
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c.cr(), x + 4 + i * 6, y + 8 + i * 8);
            // The two control points lie 3 pixels above and 3 below the ends, giving each ripple a
            // flat S shape. The ripples start at (4, 8), (10, 16) and (16, 24), so they run
            // diagonally across the cell.
            cairo_curve_to(c.cr(), x + 8 + i * 6, y + 5 + i * 8, x + 12 + i * 6, y + 11 + i * 8, x + 16 + i * 6, y + 8 + i * 8);
            c.stroke(palette::playerLight.withAlpha(0.7), 1.5);
        }
    }
}

// Keep this a multiple of 8. The sheet's height comes from an integer division, so 57 would still
// give 7 rows and the last tile would fall below the picture.
constexpr int kTileCount = 56;

Canvas tileSet()
{
    Canvas c(8 * tile, kTileCount / 8 * tile);
    // Gids count from 1, hence the - 1: gid 9 starts the second row at (0, 32) and gid 56 ends the
    // sheet at (224, 192). The rising order matters, because slab joints of gids 17 to 20 run on
    // into the row below, where the squares of 25 to 28 then cover them.
    for (int gid = 1; gid <= kTileCount; ++gid) drawTile(c, gid, ((gid - 1) % 8) * tile, ((gid - 1) / 8) * tile);
    return c;
}

Canvas chapterTitle(const ChapterArt& chapter)
{
    const std::string text = chapter.title;
    const auto [tw, th] = Canvas::measureText(text, 24);
    // A short title still gets a plate 120 pixels wide, while longer ones grow with their measured
    // text plus 20 pixels on each side.
    Canvas c(std::max(tw + 40, 120), th + 16);
    c.roundedRect(2, 2, c.width() - 4, c.height() - 4, 8);
    c.fillOutlined(palette::panel.withAlpha(0.85));
    c.text(text, c.width() / 2.0, c.height() / 2.0, 24, palette::gold, 2);
    return c;
}

// Foreground covers, drawn over the battlefield at their bottom-left corner.
Canvas cover(int index)
{
    // Each kind makes its own canvas, since the sizes differ. The shapes stand at or near the
    // bottom edge because covers are placed by their bottom-left corner.
    switch (index % 6) {
    case 0: {   // a tree's crown and trunk
        Canvas c(140, 180);
        // The trunk goes first so that the crown's ellipses hide its upper end.
        c.roundedRect(62, 100, 16, 78, 4);
        c.fillOutlined(palette::earth.shade(0.7));
        for (const auto& p : std::vector<std::array<double, 3>>{{70, 60, 50}, {40, 80, 34}, {100, 82, 36}, {70, 30, 32}}) {
            c.ellipse(p[0], p[1], p[2], p[2] * 0.85);
            c.fillOutlined(palette::grass.shade(0.85));
        }
        c.ellipse(58, 44, 20, 12);
        c.fill(palette::grass.shade(1.1));
        return c;
    }
    case 1: {   // a broken wall
        Canvas c(180, 110);
        c.polygon({{0, 110}, {0, 30}, {40, 20}, {60, 40}, {90, 10}, {130, 35}, {180, 50}, {180, 110}});
        c.fillOutlined(palette::rust.shade(0.9));
        // Mortar lines every 14 pixels, from y = 40 down to 96, stroked in one go.
        for (int y = 40; y < 110; y += 14) {
            cairo_move_to(c.cr(), 2, y);
            cairo_line_to(c.cr(), 178, y);
        }
        c.stroke(palette::outline.withAlpha(0.5), 1.2);
        return c;
    }
    case 2: {   // a burnt-out car
        Canvas c(170, 90);
        c.roundedRect(10, 30, 150, 40, 10);
        c.fillOutlined(palette::steel.shade(0.7));
        c.polygon({{40, 30}, {60, 8}, {120, 8}, {140, 30}});
        c.fillOutlined(palette::steel.shade(0.6));
        c.polygon({{66, 12}, {116, 12}, {130, 28}, {54, 28}});
        c.fill(palette::outline.withAlpha(0.8));
        // The wheels come last so that they overlap the lower edge of the body; they reach y = 87
        // on a canvas 90 high.
        for (double x : {40.0, 130.0}) {
            c.ellipse(x, 72, 15, 15);
            c.fillOutlined(palette::rubber);
        }
        return c;
    }
    case 3: {   // sandbag line
        Canvas c(200, 70);
        // Rows of 6, 5 and 4 bags from the ground up. Each row starts 16 pixels further in, half
        // the distance between two bags, so every bag rests on the gap between two below.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 6 - row; ++col) {
                c.roundedRect(6 + col * 32 + row * 16, 48 - row * 20, 36, 22, 9);
                c.fillOutlined(palette::earth.shade(1.2));
            }
        return c;
    }
    case 4: {   // a bent street lamp
        Canvas c(90, 200);
        c.roundedRect(40, 40, 8, 158, 3);
        c.fillOutlined(palette::steel.shade(0.7));
        cairo_move_to(c.cr(), 44, 42);
        cairo_curve_to(c.cr(), 44, 10, 70, 6, 80, 24);
        // The wide dark stroke under the narrower steel one leaves a 2 pixel outline on both sides
        // of the arm, like the outlines of the filled shapes.
        c.stroke(palette::outline, 10, true);
        c.stroke(palette::steel.shade(0.7), 6);
        c.ellipse(80, 30, 9, 6);
        c.fillOutlined(palette::fireYellow.withAlpha(0.9));
        return c;
    }
    // Index 5, the last of the six covers; of its two windows the left one is dark and the right
    // one still lit.
    default: {   // a ruined house corner
        Canvas c(200, 170);
        c.polygon({{0, 170}, {0, 60}, {70, 10}, {120, 50}, {150, 40}, {200, 90}, {200, 170}});
        c.fillOutlined(palette::coolShadow.shade(1.2));
        cairo_rectangle(c.cr(), 40, 90, 34, 40);
        c.fill(palette::outline.withAlpha(0.8));
        cairo_rectangle(c.cr(), 120, 100, 30, 30);
        c.fill(palette::fireYellow.withAlpha(0.7));
        return c;
    }
    }
}

}   // namespace

bool drawMaps(ArtJob& job)
{
    // As in the calls below, the drawing comes before `&& ok`, so every picture is attempted and
    // one failure is still reported at the end.
    bool ok = job.png(tileSet(), "res/map/tiles.png");
    job.sample("maps", "res/map/tiles.png");
    for (const ChapterArt& chapter : job.catalog().chapters) {
        const std::string scene = paths::chapterPicture(chapter.mapId);
        const std::string title = paths::chapterTitle(chapter.nameResId);
        const Canvas picture = chapterScene(chapter.index);
        // Scenes and backdrops fill their whole frame and can go out as JPEG. Titles, covers and
        // the tile set are PNG because JPEG has no transparency, which the plates and cover shapes
        // need around them.
        ok = job.jpg(picture, scene) && ok;
        ok = job.png(chapterTitle(chapter), title) && ok;
        job.sample("chapters", scene);   // every one: no two of an area may look alike
        // One title for each area of six chapters is enough as a sample: indexes 0, 6, 12 and so
        // on.
        if (chapter.index % 6 == 0) job.sample("maps", title);
    }
    ok = job.jpg(homeBackdrop(), paths::kHomeBackdrop) && ok;
    ok = job.jpg(worldMapBackdrop(), paths::kWorldMapBackdrop) && ok;
    job.sample("maps", paths::kHomeBackdrop);
    job.sample("maps", paths::kWorldMapBackdrop);
    // Ids 201 to 206 map to cover indexes 0 to 5. Going on to 207 would give index 6, which wraps
    // round to the tree, so a new cover needs its own case and a larger divisor in cover().
    for (int id = 201; id <= 206; ++id) {
        ok = job.png(cover(id - 201), paths::coverPicture(id)) && ok;
        job.sample("maps", paths::coverPicture(id));
    }
    return ok;
}

}   // namespace art
