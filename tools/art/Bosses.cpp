// Bosses, seen from the front as they hover at the top of the battlefield, guns pointing down at the
// post: the fly boss (a gunship), the panzer, the tank and the UFO. Two living frames (rotors,
// treads and lights move), a wreck picture, and the muzzle flash the guns show.
#include <cmath>

#include "art/ArtJob.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

// Draws each boss of the catalogue as a sheet of living frames and a wreck, plus a muzzle flash
// for those that are not a tank. drawBosses walks the catalogue; drawBoss chooses the metal
// colours, hands the canvas to the painter for the boss's kind and lays scorch, fire and smoke
// over a dead one. The painters share this 220 by 160 canvas, whose middle at 110, 80 stands for
// the boss's centre, and place guns through mx and my. Frame parity is what moves treads, lights
// and rotor, so frames 0 and 2 would look alike.
constexpr int bossW = 220, bossH = 160;

// Decides both the painter and whether a flash is saved. An id not listed here counts as a tank,
// so a new boss without a case is drawn as one and gets no muzzle flash.
std::string bossKind(int resId)
{
    switch (resId) {
    case 12117: return "gunship";
    case 12118: return "panzer";
    case 12120: return "ufo";
    default: return "tank";
    }
}

// Canvas point of a muzzle given in game offsets from the boss's centre (y up).
double mx(double dx)
{
    return bossW / 2.0 + dx;
}
double my(double dy)
{
    // Game offsets grow upwards and canvas rows downwards, hence the minus: -52 gives 80 + 52 =
    // 132. An offset of -92 would give 172, below the canvas, so it is held at 157 to keep the
    // muzzle in the picture.
    return std::min(bossH - 3.0, bossH / 2.0 - dy);
}

// Mixes two kinds of coordinates: dx and dy are game offsets of the muzzle, fromY is a canvas row.
// fromY has to lie above the muzzle's row, or the height turns negative. The tank's gun runs from
// row 80 to 157, with a collar 3 pixels wider over its last 6.
void barrel(Canvas& c, double dx, double fromY, double dy, double width, const Colour& colour)
{
    c.roundedRect(mx(dx) - width / 2, fromY, width, my(dy) - fromY, 2);
    c.fillOutlined(colour);
    c.roundedRect(mx(dx) - width / 2 - 1.5, my(dy) - 6, width + 3, 6, 1.5);
    c.fillOutlined(colour.shade(0.7));
}

void rivets(Canvas& c, double x0, double x1, double y, const Colour& colour)
{
    // Steps of 14 from x0, with x1 as a limit that need not be hit: 60 to 160 puts the last rivet
    // at 158.
    for (double x = x0; x <= x1; x += 14) {
        c.ellipse(x, y, 1.8, 1.8);
        c.fill(colour);
    }
}

void drawTank(Canvas& c, int frame, const Colour& steel, const Colour& rust, bool dead)
{
    for (int s : {-1, 1}) {   // treads
        const double x = s < 0 ? 22 : bossW - 22 - 36;
        c.roundedRect(x, 14, 36, 132, 10);
        c.fillOutlined(palette::rubber);
        // Odd frames start the links 6 pixels lower, half their spacing of 12, so two alternating
        // frames read as a turning tread. A shift of a full spacing would show no movement.
        for (double y = 20 + (frame % 2) * 6; y < 140; y += 12) {
            cairo_move_to(c.cr(), x + 4, y);
            cairo_line_to(c.cr(), x + 32, y);
            c.stroke(palette::outline, 2);
        }
    }
    // Painted after the treads: it spans x 50 to 170 and covers the inner 8 pixels of both.
    c.roundedRect(50, 20, 120, 120, 12);
    c.fillOutlined(steel);
    c.roundedRect(56, 24, 50, 112, 8);
    c.fill(steel.shade(1.15));
    c.polygon({{130, 30}, {160, 40}, {150, 70}, {124, 58}});
    c.fill(rust);
    rivets(c, 60, 160, 30, steel.shade(0.6));
    rivets(c, 60, 160, 130, steel.shade(0.6));
    // Comes before the turret, whose ellipse covers rows 40 to 112 and so hides the gun's root at
    // row 80.
    barrel(c, 0, 80, -92, 14, steel.shade(0.85));
    c.ellipse(110, 76, 40, 36);
    c.fillOutlined(steel.shade(0.9));
    c.ellipse(100, 66, 16, 10);
    c.fill(steel.shade(1.2));
    c.ellipse(110, 76, 14, 14);
    c.fillOutlined(dead ? palette::outline : rust.shade(0.8));
    if (!dead) {
        c.ellipse(110, 76, 5, 5);
        c.fill(frame % 2 ? palette::fireRed : palette::fireYellow);
    }
}

void drawPanzer(Canvas& c, int frame, const Colour& steel, const Colour& rust, bool dead)
{
    for (int s : {-1, 1}) {
        const double x = s < 0 ? 8 : bossW - 8 - 30;
        c.roundedRect(x, 30, 30, 112, 8);
        c.fillOutlined(palette::rubber);
        for (double y = 36 + (frame % 2) * 5; y < 136; y += 10) {
            cairo_move_to(c.cr(), x + 4, y);
            cairo_line_to(c.cr(), x + 26, y);
            c.stroke(palette::outline, 2);
        }
    }
    c.polygon({{34, 40}, {70, 16}, {150, 16}, {186, 40}, {186, 130}, {160, 146}, {60, 146}, {34, 130}});
    c.fillOutlined(rust.mix(steel, 0.35));
    c.polygon({{44, 44}, {74, 26}, {110, 26}, {110, 136}, {64, 136}, {44, 124}});
    c.fill(rust.mix(steel, 0.35).shade(1.15));
    // The muzzles end at row 132, short of the limit in my. The turret painted next reaches down
    // to row 104, so only the last 28 rows of each gun show.
    for (int s : {-1, 1}) barrel(c, s * 31, 70, -52, 11, steel);
    c.roundedRect(72, 46, 76, 58, 14);
    c.fillOutlined(steel);
    c.roundedRect(78, 52, 30, 20, 6);
    c.fill(steel.shade(1.2));
    c.roundedRect(96, 86, 28, 8, 3);
    c.fill(dead ? palette::outline : (frame % 2 ? palette::fireYellow : palette::fireOrange));
    rivets(c, 56, 170, 138, steel.shade(0.6));
}

void drawGunship(Canvas& c, int frame, const Colour& steel, const Colour& rust, bool dead)
{
    // wings with the gun pods under them
    c.polygon({{20, 70}, {110, 54}, {200, 70}, {196, 90}, {110, 84}, {24, 90}});
    c.fillOutlined(steel.shade(0.9));
    // Two guns for each pod. The pod at offset 41 spans 29 to 53 and is painted over them, hiding
    // the roots of the guns at 37 and 45.
    for (double dx : {-45.0, -37.0, 37.0, 45.0}) barrel(c, dx, 84, -80, 6, steel.shade(0.7));
    for (int s : {-1, 1}) {
        c.ellipse(mx(s * 41), 84, 12, 10);
        c.fillOutlined(rust);
    }
    c.ellipse(110, 84, 30, 62);
    c.fillOutlined(steel);
    c.ellipse(100, 74, 10, 36);
    c.fill(steel.shade(1.2));
    c.ellipse(110, 120, 16, 14);
    c.fillOutlined(dead ? palette::outline : palette::player.mix(palette::coolShadow, 0.5));
    if (!dead) {
        c.ellipse(105, 116, 5, 4);
        c.fill(palette::playerLight.withAlpha(0.8));
    }
    // the rotor: a blurred disc and two blades at alternating angles
    if (!dead) {
        c.ellipse(110, 40, 96, 22);
        c.fill(palette::outline.withAlpha(0.18));
        // The tilt changes sign with each frame, about 20 degrees either way. Scaling the cosine
        // by 92 and the sine by 20 keeps the blade tips on a flattened circle, as the disc is seen
        // at a slant.
        const double a = frame % 2 ? 0.35 : -0.35;
        for (int s : {-1, 1}) {
            cairo_move_to(c.cr(), 110 - s * 92 * std::cos(a), 40 - s * 20 * std::sin(a));
            cairo_line_to(c.cr(), 110 + s * 92 * std::cos(a), 40 + s * 20 * std::sin(a));
            c.stroke(palette::outline, 6);
        }
    } else {
        cairo_move_to(c.cr(), 60, 52);
        cairo_line_to(c.cr(), 150, 30);
        c.stroke(palette::outline, 6);
    }
    c.ellipse(110, 40, 8, 8);
    c.fillOutlined(steel.shade(0.7));
}

void drawUfo(Canvas& c, int frame, const Colour& steel, const Colour& rust, bool dead)
{
    // Painted first so that the saucer hides the roots; the guns show from about row 117 down to
    // the limit of 157.
    for (int s : {-1, 1}) barrel(c, s * 55, 90, -118, 10, steel.shade(0.8));
    c.ellipse(110, 86, 106, 36);
    c.fillOutlined(steel);
    c.ellipse(110, 78, 96, 22);
    c.fill(steel.shade(1.15));
    c.ellipse(110, 100, 70, 14);
    c.fillOutlined(rust.shade(0.8));
    c.ellipse(110, 56, 44, 36);
    c.fillOutlined(dead ? palette::rubber : palette::playerLight.mix(palette::monsterPurple, 0.5).withAlpha(0.9));
    if (!dead) {
        c.ellipse(96, 44, 14, 9);
        c.fill(palette::white.withAlpha(0.55));
        // Painted over the dome, not under it, so the dome's own colour does not tint the pilot.
        c.ellipse(110, 64, 12, 12);   // the pilot
        c.fillOutlined(palette::monsterGreen);
        c.ellipse(105, 62, 3.5, 4.5);
        c.fill(palette::monsterEye);
        c.ellipse(115, 62, 3.5, 4.5);
        c.fill(palette::monsterEye);
    }
    for (int i = 0; i < 8; ++i) {
        // Spreads eight lamps from 0.08 to 0.92 of a half turn, so they follow the near rim and
        // stop short of its tips: the first stands at x 23, the last at 197.
        const double a = M_PI * (0.08 + 0.84 * i / 7.0);
        const double x = 110 - std::cos(a) * 90, y = 92 + std::sin(a) * 14;
        c.ellipse(x, y, 5, 4);
        // Neighbours differ and each lamp flips with the frame, which makes the lights seem to
        // run. On a wreck none is lit.
        const bool lit = !dead && (i + frame) % 2 == 0;
        c.fillOutlined(lit ? palette::fireYellow : steel.shade(0.6), 1.5);
    }
}

Canvas drawBoss(int resId, int frame, bool dead)
{
    Canvas c(bossW, bossH);
    const Colour steel = dead ? palette::steel.shade(0.5) : palette::steel;
    const Colour rust = dead ? palette::rust.shade(0.45) : palette::rust;
    const std::string kind = bossKind(resId);
    if (kind == "gunship")
        drawGunship(c, frame, steel, rust, dead);
    else if (kind == "panzer")
        drawPanzer(c, frame, steel, rust, dead);
    else if (kind == "ufo")
        drawUfo(c, frame, steel, rust, dead);
    else
        drawTank(c, frame, steel, rust, dead);
    if (dead) {   // scorch, small fires and smoke over the wreck
        // Each row holds x, y and size. The flame rises by its size, so the first burns from row
        // 60 up to 46, its yellow core to 53. The places suit all kinds, as they share one canvas
        // size.
        const double spots[][3] = {{70, 60, 14}, {150, 90, 18}, {110, 110, 12}};
        for (const auto& s : spots) {
            c.ellipse(s[0], s[1], s[2], s[2] * 0.8);
            c.fill(palette::outline.withAlpha(0.55));
            c.polygon({{s[0] - 6, s[1]}, {s[0], s[1] - s[2]}, {s[0] + 6, s[1]}});
            c.fillOutlined(palette::fireOrange, 1.5);
            c.polygon({{s[0] - 3, s[1]}, {s[0], s[1] - s[2] * 0.5}, {s[0] + 3, s[1]}});
            c.fill(palette::fireYellow);
        }
        for (int i = 0; i < 4; ++i) {
            c.ellipse(60 + i * 30, 24 - (i % 2) * 8, 16, 12);
            c.fill(palette::coolShadow.shade(1.3).withAlpha(0.7));
        }
    }
    return c;
}

// A flash pointing down from the muzzle: white core, yellow, orange rim.
Canvas drawBossFlash()
{
    Canvas c(24, 32);
    c.polygon({{12, 32}, {1, 10}, {6, 12}, {4, 0}, {12, 8}, {20, 0}, {18, 12}, {23, 10}});
    // The long point at row 32 aims down, away from the muzzle at the top edge.
    c.fillOutlined(palette::fireOrange, 1.5);
    c.polygon({{12, 28}, {5, 12}, {12, 14}, {19, 12}});
    c.fill(palette::fireYellow);
    c.ellipse(12, 14, 4, 5);
    c.fill(palette::white);
    return c;
}

}   // namespace

bool drawBosses(ArtJob& job)
{
    bool ok = true;
    for (int resId : job.catalog().bosses) {
        SpriteSheet alive;
        // The frames are collected in order under their own names and saved as one sheet; the
        // wreck is a picture of its own.
        for (int f = 0; f < paths::kBossFrames; ++f) alive.add(paths::bossFrame(resId, f), drawBoss(resId, f, false));
        const std::string sheet = paths::bossSheet(resId);
        ok = job.sheet(alive, sheet) && ok;
        ok = job.png(drawBoss(resId, 0, true), paths::bossDeadPicture(resId)) && ok;
        if (bossKind(resId) != "tank") ok = job.png(drawBossFlash(), paths::bossMuzzleFlash(resId)) && ok;
        job.sample("bosses", paths::sheetTexture(sheet));
        job.sample("bosses", paths::bossDeadPicture(resId));
    }
    return ok;
}

}   // namespace art
