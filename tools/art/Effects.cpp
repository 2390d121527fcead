// Effect sheets (explosions that grow then fade, sparks, the spinning coin, smoke, a monster's
// appearance, death splats ...), buff icons, the battle's feedback pictures and blood stains.
#include <algorithm>
#include <cmath>
#include <set>

#include "art/ArtJob.h"
#include "art/GunShapes.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Random.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

// A star of `points` spikes between radii r0 and r1 around (cx, cy).
void star(Canvas& c, double cx, double cy, int points, double r0, double r1, double turn)
{
    // Even steps take r1 and odd steps r0, so tips and notches alternate and the first tip points
    // along `turn`. With 4 points the tips are a quarter turn apart and the notches lie halfway
    // between them. This only lays the path; the caller has to fill it.
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + M_PI * i / points;
        const double r = i % 2 ? r0 : r1;
        p.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    c.polygon(p);
}

// Deterministic puffs so that every build draws the same pictures.
struct Puff {
    // Fractions of a radius, not pixels: each drawing multiplies them by its own size, so one set
    // of puffs can grow from frame to frame without changing its pattern.
    double dx, dy, r;
};
// Spaces `count` puffs evenly round the circle and then jitters them: up to 0.495 radians in
// angle, a distance of at most 0.68 and a radius of at most 0.445. With 9 puffs the even step is
// about 0.70 radians, more than the jitter, so neighbours keep their order. The draws are taken in
// the order angle, distance, radius; changing that order changes every picture made from the same
// seed.
std::vector<Puff> puffs(uint32_t seed, int count)
{
    engine::Random random(seed);
    std::vector<Puff> out;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count + (random.next() % 100) / 200.0;
        const double d = 0.35 + (random.next() % 100) / 300.0;
        out.push_back({std::cos(a) * d, std::sin(a) * d, 0.28 + (random.next() % 100) / 600.0});
    }
    return out;
}

// Layers the blast from the outside in: smoke, red star, orange star, yellow ball, white core. `t`
// runs from 0 to 1. At size 128 the full radius R is 62, so r starts at 15.5, is about 41 at t =
// 0.25 and reaches 62 near t = 0.45, where `grow` is capped.
Canvas explosion(double t, int size, uint32_t seed)
{
    Canvas c(size, size);
    const double cx = size / 2.0, R = size / 2.0 - 2;
    const double grow = std::min(1.0, t * 2.2);                  // grows over the first half
    const double fade = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 1.8;   // then fades to smoke
    const double r = R * (0.25 + 0.75 * grow);
    for (const Puff& p : puffs(seed, 9)) {   // smoke ring outside
        c.ellipse(cx + p.dx * r, cx + p.dy * r, p.r * r * 1.2, p.r * r * 1.2);
        // The last factor keeps the smoke invisible at t = 0 and brings it to full strength by t =
        // 1/3, so the first frame is pure fire. The floor of 0.1 keeps a faint trace to the end.
        c.fill(palette::coolShadow.shade(1.4).withAlpha(0.55 * std::max(0.1, fade) * std::min(1.0, t * 3)));
    }
    // The red and orange stars turn in opposite directions as t rises and have 11 and 9 spikes, so
    // their tips don't line up into one regular shape.
    star(c, cx, cx, 11, r * 0.7, r * 0.98, t * 0.6);
    c.fillOutlined(palette::fireRed.withAlpha(std::max(0.12, fade)), 2);
    star(c, cx, cx, 9, r * 0.5, r * 0.78, 0.3 - t * 0.4);
    c.fill(palette::fireOrange.withAlpha(std::max(0.1, fade)));
    c.ellipse(cx, cx, r * 0.5, r * 0.48);
    c.fill(palette::fireYellow.withAlpha(std::max(0.05, fade)));
    // The white core shrinks with t and is dropped from 0.6 on, when the fire around it is already
    // fading.
    if (t < 0.6) {
        c.ellipse(cx, cx, r * 0.28 * (1 - t), r * 0.27 * (1 - t));
        c.fill(palette::white);
    }
    return c;
}

Canvas spark(double t, int size)
{
    Canvas c(size, size);
    const double cx = size / 2.0;
    const double r = (size / 2.0 - 1) * (0.4 + 0.6 * t);
    const double alpha = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) * 2.2;
    star(c, cx, cx, 4, r * 0.18, r, t * 0.8);
    c.fillOutlined(palette::fireYellow.withAlpha(alpha), 1.5);
    star(c, cx, cx, 4, r * 0.1, r * 0.55, t * 0.8 + M_PI / 4);
    c.fill(palette::white.withAlpha(alpha));
    return c;
}

// Fakes a turn about the upright axis by scaling every width with the cosine while heights stay as
// they are. The cosine's absolute value repeats after t = 1, so one pass over the frames is half a
// turn and joins up with its own start.
Canvas coin(double t, int size)
{
    Canvas c(size, size);
    const double cx = size / 2.0, r = size / 2.0 - 1.5;
    // The floor keeps the coin visible edge-on: at size 24, r is 10.5 and the half width never
    // drops below about 1.6 pixels.
    const double squash = std::max(0.15, std::fabs(std::cos(t * M_PI)));   // spinning
    c.ellipse(cx, cx, r * squash, r);
    c.fillOutlined(palette::gold.shade(0.8), 1.5);
    c.ellipse(cx - r * 0.1 * squash, cx, r * 0.72 * squash, r * 0.72);
    c.fill(palette::gold);
    // The raised bar on the face is left out while the coin is more than 60 degrees away from
    // facing the viewer, where it would be squeezed into a smear.
    if (squash > 0.5) {
        c.roundedRect(cx - 1.5 * squash, cx - r * 0.45, 3 * squash, r * 0.9, 1);
        c.fill(palette::gold.shade(0.7));
    }
    c.ellipse(cx - r * 0.35 * squash, cx - r * 0.4, r * 0.18 * squash, r * 0.12);
    c.fill(palette::white.withAlpha(0.8));
    return c;
}

// The puffs spread, rise and thin out together. At size 96 the cloud has climbed 9.6 pixels by t =
// 1 and its alpha has dropped from 1 to 0.15. The plain ellipse in the middle goes on last to
// cover the outlines where the puffs meet.
Canvas smoke(double t, int size, uint32_t seed)
{
    Canvas c(size, size);
    const double cx = size / 2.0, r = (size / 2.0 - 2) * (0.35 + 0.65 * t);
    const double alpha = 1.0 - t * 0.85;
    for (const Puff& p : puffs(seed, 7)) {
        c.ellipse(cx + p.dx * r, cx + p.dy * r - t * size * 0.1, p.r * r * 1.5, p.r * r * 1.5);
        c.fillOutlined(palette::text.shade(0.75).withAlpha(alpha), 1.5);
    }
    c.ellipse(cx, cx - t * size * 0.1, r * 0.45, r * 0.45);
    c.fill(palette::text.shade(0.9).withAlpha(alpha));
    return c;
}

// The hole lies at three quarters of the height, which leaves the space above it for the flying
// earth. At size 96 its centre is at y = 72 and its half width grows from about 17 to 46 pixels.
Canvas appear(double t, int size)
{
    Canvas c(size, size);
    const double cx = size / 2.0, base = size * 0.75;
    const double spread = size * (0.18 + 0.3 * t);
    c.ellipse(cx, base, spread, spread * 0.3);   // the opening in the ground
    c.fillOutlined(palette::outline.withAlpha(0.85));
    for (int i = 0; i < 5; ++i) {   // clods and dust thrown up
        // The angles run from 27 to 153 degrees, where the sine is positive, so subtracting it
        // sends every clod upwards. At t = 0 the distance is 0 and all five start in the hole.
        const double a = M_PI * (0.15 + 0.7 * i / 4.0);
        const double d = size * 0.45 * t;
        c.ellipse(cx - std::cos(a) * d, base - std::sin(a) * d, 4 + 3 * (i % 2), 3 + 2 * (i % 2));
        c.fillOutlined(palette::earth.withAlpha(1 - t * 0.6), 1.5);
    }
    c.ellipse(cx, base - spread * 0.2, spread * 0.9, spread * 0.5 * (1 - t * 0.5));
    c.fill(palette::monsterPurple.withAlpha(0.35 * (1 - t)));
    return c;
}

// A widening ring with a white star that shrinks and fades to nothing at t = 1. The 4 pixels kept
// free at the edge make room for the stroke: at size 96 the radius ends at 44, and half of the 7
// pixel line takes it to 47.5 of the available 48.
Canvas ring(double t, int size)
{
    Canvas c(size, size);
    const double cx = size / 2.0, r = (size / 2.0 - 4) * (0.2 + 0.8 * t);
    c.ellipse(cx, cx, r, r);
    c.stroke(palette::outline.withAlpha(1 - t * 0.8), 7);
    // The same circle is laid again for a thinner stroke on top, which leaves 1.5 pixels of dark
    // outline showing on each side of the light line.
    c.ellipse(cx, cx, r, r);
    c.stroke(palette::playerLight.withAlpha(1 - t * 0.8), 4);
    star(c, cx, cx, 4, r * 0.15, r * 0.5 * (1 - t), t);
    c.fill(palette::white.withAlpha(1 - t));
    return c;
}

// The home screen's gunfire show: a rifle firing to the right, a flash at its muzzle on the shots,
// tracers streaking away, brass flying from its breech, smoke after the last shot. `frame` of
// `frames`; the last frame stays on show until the screen leaves.
Canvas gunfire(int frame, int frames)
{
    const int w = 420, h = 120;
    Canvas c(w, h);
    // Even frames fire and odd frames rest, but the last frame never fires, even when its number
    // is even, because it has to stand as the quiet closing picture.
    const bool last = frame == frames - 1, shot = !last && frame % 2 == 0;
    const double recoil = shot ? 6 : 0, gunW = 180, gunH = 90, gunY = 24;
    // Flash, tracers and smoke are all placed from this point, so it must agree with where
    // drawGunSide puts the rifle's muzzle in the same box. It lies at (178.4, 62.7) at rest and 6
    // pixels further left on a shot, in step with the gun.
    const double muzzleX = 2 + gunW * 0.98 - recoil, muzzleY = gunY + gunH * 21.5 / 50;
    for (int tracer = 0; tracer <= frame && !(last && tracer == 0); ++tracer) {   // each shot's tracer, further on each frame
        const double head = muzzleX + 48 + (frame - tracer) * 72 + (last ? 34 : 0);
        // Skips instead of ending the loop, since the oldest tracer comes first and is the
        // furthest out. On a shot frame the heads lie at 220.4, 292.4 and 364.4; the next step,
        // 436.4, would be past the limit of 416.
        if (head > w - 4) continue;
        c.polygon(
            {{head - 56, muzzleY - 1.5}, {head - 8, muzzleY - 4}, {head, muzzleY}, {head - 8, muzzleY + 4}, {head - 56, muzzleY + 1.5}});
        c.fillOutlined(palette::fireOrange, 1.5);
        c.roundedRect(head - 26, muzzleY - 1.5, 22, 3, 1.5);
        c.fill(palette::white);
    }
    drawGunSide(c, "rifle", 0, 2 - recoil, gunY, gunW, gunH, 2.5);
    for (int casing = 0; casing < std::min(frame, 3); ++casing) {   // brass thrown up and back from the breech
        // A thrown path in whole frames: the age is at least 1 because casing stays below frame.
        // The centre goes through (70, 33), (56, 30) and (42, 35), so a case rises, peaks at about
        // age 2 and falls again while moving left.
        const double age = frame - casing, cx = 84 - age * 14, cy = 44 - age * 15 + age * age * 4;
        // The case is drawn round the origin so that it spins about its own middle. Without the
        // restore, the shift and rotation would carry over to the next case and to the flash.
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy);
        cairo_rotate(c.cr(), age * 1.1);
        c.roundedRect(-3, -6, 6, 12, 2);
        c.fillOutlined(palette::gold.mix(palette::rust, 0.3), 1.5);
        cairo_restore(c.cr());
    }
    if (shot || frame == 1) {   // the flash: a hard-edged cone of the fire ramp, smaller between shots
        const double size = shot ? 1.2 : 0.65;
        c.polygon({{muzzleX - 2, muzzleY - 16 * size},
                   {muzzleX + 30 * size, muzzleY - 20 * size},
                   {muzzleX + 22 * size, muzzleY - 6 * size},
                   {muzzleX + 54 * size, muzzleY},
                   {muzzleX + 22 * size, muzzleY + 6 * size},
                   {muzzleX + 30 * size, muzzleY + 20 * size},
                   {muzzleX - 2, muzzleY + 16 * size}});
        c.fillOutlined(palette::fireOrange, 2);
        c.polygon({{muzzleX, muzzleY - 9 * size}, {muzzleX + 34 * size, muzzleY}, {muzzleX, muzzleY + 9 * size}});
        c.fill(palette::fireYellow);
        c.ellipse(muzzleX + 6 * size, muzzleY, 6 * size, 4 * size);
        c.fill(palette::white);
    }
    if (last)   // smoke drifting off the muzzle
        for (int puff = 0; puff < 3; ++puff) {
            // The last frame has no recoil, so the puffs start from the resting muzzle; each one
            // is 18 pixels further right, 10 higher and a little larger than the one before.
            c.ellipse(muzzleX + 12 + puff * 18, muzzleY - 8 - puff * 10, 10 + puff * 3, 9 + puff * 2);
            c.fillOutlined(palette::steel.shade(1.5).withAlpha(0.85), 1.5);
        }
    return c;
}

// The disc breathes through one full sine wave while t goes from 0 to 1. At size 64 its radius
// swings between 19.2 and 28.8 pixels, with 24 at the start. The star begins with a tip straight
// up, as y grows downwards.
Canvas glow(double t, int size)
{
    Canvas c(size, size);
    const double cx = size / 2.0;
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    c.ellipse(cx, cx, size * (0.3 + 0.15 * pulse), size * (0.3 + 0.15 * pulse));
    c.fill(palette::gold.withAlpha(0.25 + 0.3 * pulse));
    star(c, cx, cx, 5, size * 0.12, size * (0.26 + 0.06 * pulse), -M_PI / 2 + t * 0.6);
    c.fillOutlined(palette::gold, 2);
    c.text("!", cx, cx, size / 3, palette::fireRed, 1.5, palette::white);
    return c;
}

// A puddle seen at a slant: the puffs are pushed out sideways by 1.2 but only 0.6 up and down. It
// reaches its full size at t = 2/3 and then stays, without fading.
Canvas splat(double t, int size, uint32_t seed)
{
    Canvas c(size, size);
    const double cx = size / 2.0, r = (size / 2.0 - 3) * (0.3 + 0.7 * std::min(1.0, t * 1.5));
    const Colour goo = palette::monsterGreen.mix(palette::monsterPurple, 0.35).shade(0.8);
    for (const Puff& p : puffs(seed, 7)) {
        c.ellipse(cx + p.dx * r * 1.2, cx + p.dy * r * 0.6, p.r * r, p.r * r * 0.6);
        c.fillOutlined(goo, 1.5);
    }
    c.ellipse(cx, cx, r * 0.6, r * 0.35);
    c.fillOutlined(goo.shade(0.85), 1.5);
    c.ellipse(cx - r * 0.2, cx - r * 0.1, r * 0.15, r * 0.07);
    c.fill(palette::monsterEye.withAlpha(0.7));
    return c;
}

// Picks the drawing by the sheet's style and fixes its picture size; a style not named here falls
// through to the explosion.
Canvas effectFrame(const EffectSheet& sheet, int frame)
{
    // Runs from exactly 0 to exactly 1, so 4 frames give 0, 1/3, 2/3 and 1, and a single frame
    // shows the middle of the effect instead of dividing by zero. Coin and glow divide by the
    // frame count instead, giving 0, 1/4, 1/2 and 3/4, so a loop doesn't show its start twice.
    const double t = sheet.frames > 1 ? frame / static_cast<double>(sheet.frames - 1) : 0.5;
    // The seed depends on the sheet and not on the frame. All frames share one puff pattern, which
    // would otherwise jump about during playback, while two sheets of one style can still differ.
    const uint32_t seed = static_cast<uint32_t>(sheet.resId);
    if (sheet.style == "spark") return spark(t, 32);
    if (sheet.style == "coin") return coin(static_cast<double>(frame) / sheet.frames, 24);
    if (sheet.style == "smoke") return smoke(t, 96, seed);
    if (sheet.style == "appear") return appear(t, 96);
    if (sheet.style == "ring") return ring(t, 96);
    if (sheet.style == "gunfire") return gunfire(frame, sheet.frames);
    if (sheet.style == "glow") return glow(static_cast<double>(frame) / sheet.frames, 64);
    if (sheet.style == "splat") return splat(t, 72, seed);
    // The released buff's blast (its sheet numbered as the effect) is the big one.
    return explosion(t, sheet.resId == static_cast<int>(VqEffectId::kBuffRelease) ? 160 : 128, seed);
}

// Buff icons by what the buff does: blast, freeze, rapid fire, shield, slow.
Canvas buffIcon(int type)
{
    Canvas c(48, 48);
    const Colour rims[] = {palette::fireRed, palette::playerLight, palette::gold, palette::player, palette::monsterPurple};
    // The double remainder keeps the index within 0 to 4 even for a negative type, as -1 % 5 is -1
    // in C++ and becomes 4 here.
    const Colour rim = rims[(type % 5 + 5) % 5];
    c.ellipse(24, 24, 21, 21);
    c.fillOutlined(palette::panel);
    c.ellipse(24, 24, 18, 18);
    c.stroke(rim, 3);
    switch (type) {
    case 0:   // a bomb with a lit fuse
        c.ellipse(22, 27, 10, 10);
        c.fillOutlined(palette::outline.mix(palette::steel, 0.4));
        cairo_move_to(c.cr(), 28, 18);
        cairo_curve_to(c.cr(), 31, 13, 34, 14, 35, 11);
        c.stroke(palette::earth, 2);
        star(c, 35, 11, 5, 2, 5, 0);
        c.fill(palette::fireYellow);
        break;
    case 1:   // a snowflake
        // Three lines through the centre, 60 degrees apart, make the six arms. Each is stroked
        // dark and wide first, then white and narrow along the same path.
        for (int i = 0; i < 3; ++i) {
            const double a = i * M_PI / 3;
            cairo_move_to(c.cr(), 24 - std::cos(a) * 13, 24 - std::sin(a) * 13);
            cairo_line_to(c.cr(), 24 + std::cos(a) * 13, 24 + std::sin(a) * 13);
            c.stroke(palette::outline, 5, true);
            c.stroke(palette::white, 3);
        }
        break;
    case 2:   // a lightning bolt
        c.polygon({{27, 9}, {15, 27}, {23, 27}, {19, 40}, {33, 20}, {25, 20}});
        c.fillOutlined(palette::gold);
        break;
    case 3:   // a shield
        c.polygon({{24, 10}, {36, 15}, {34, 30}, {24, 38}, {14, 30}, {12, 15}});
        c.fillOutlined(palette::playerLight);
        // Covers only the right half of the shield, from the centre line at x = 24, so the two
        // blues read as a lit and a shaded side.
        c.polygon({{24, 14}, {32, 17}, {31, 29}, {24, 34}});
        c.fill(palette::player);
        break;
    default:   // a snail shell for slowness
        c.ellipse(25, 24, 10, 10);
        c.fillOutlined(palette::monsterPurple);
        cairo_arc(c.cr(), 25, 24, 5, 0, 1.6 * M_PI);
        c.stroke(palette::outline, 2);
        c.roundedRect(10, 31, 28, 6, 3);
        c.fillOutlined(palette::monsterGreen);
        break;
    }
    return c;
}

// A short Chinese word on a bright slanted plate: the dodge and anti-injury feedback, the headshot tip.
Canvas wordPlate(const std::string& word, const Colour& plate, int size)
{
    // The plate is sized from the measured word, so a longer word widens it. The spare 40 pixels
    // hold the slant, which shifts the top edge 8 pixels to the right of the bottom one.
    const auto [tw, th] = Canvas::measureText(word, size);
    Canvas c(tw + 40, th + 16);
    const double w = c.width(), h = c.height();
    c.polygon({{10, 2}, {w - 2, 2}, {w - 10, h - 2}, {2, h - 2}});
    c.fillOutlined(plate.withAlpha(0.9));
    c.text(word, w / 2, h / 2, size, palette::text, 2);
    return c;
}

// Drawn pointing up, with the tip at the top edge and the wide end at the bottom; the layers go
// from orange to yellow to white like the other fires.
Canvas muzzleFlashUp()
{
    Canvas c(24, 32);
    c.polygon({{12, 0}, {1, 22}, {6, 20}, {4, 32}, {12, 24}, {20, 32}, {18, 20}, {23, 22}});
    c.fillOutlined(palette::fireOrange, 1.5);
    c.polygon({{12, 4}, {5, 20}, {12, 18}, {19, 20}});
    c.fill(palette::fireYellow);
    c.ellipse(12, 20, 4, 5);
    c.fill(palette::white);
    return c;
}

// The ellipse stops 2 pixels short of the sides and 1 short of the top and bottom, so its soft
// edge isn't cut off.
Canvas shadow()
{
    Canvas c(56, 18);
    c.ellipse(28, 9, 26, 8);
    c.fill(palette::outline.withAlpha(0.45));
    return c;
}

Canvas bloodStain(int variant)
{
    Canvas c(128, 128);
    const Colour blood = palette::fireRed.shade(0.7).withAlpha(0.85);
    // Both seed and puff count follow the variant, so variant 0 uses seed 77 with 8 puffs and
    // variant 1 uses seed 90 with 9. Each shape is filled on its own, so overlaps come out denser.
    for (const Puff& p : puffs(77 + variant * 13, 8 + variant)) {
        c.ellipse(64 + p.dx * 70, 64 + p.dy * 70, p.r * 40, p.r * 40);
        c.fill(blood);
    }
    c.ellipse(64, 64, 30 + variant * 2, 26);
    c.fill(blood);
    for (int i = 0; i < 4; ++i) {   // drips
        const double x = 40 + i * 15 + variant * 3;
        // Drip lengths cycle through 20, 32 and 44 pixels, starting at a different step for each
        // variant; the longest ends at y = 114.
        c.roundedRect(x, 70, 5, 20 + ((i + variant) % 3) * 12, 2.5);
        c.fill(blood);
    }
    return c;
}

}   // namespace

bool drawEffects(ArtJob& job)
{
    // Each call stands to the left of `&& ok`, so it runs even after an earlier failure. One bad
    // picture doesn't stop the rest, yet the result stays false. Swapping the operands would skip
    // all later pictures.
    bool ok = true;
    for (const EffectSheet& effect : job.catalog().effects) {
        SpriteSheet sheet;
        // Two functions share a name here: the one in `paths` gives the frame's name, the other
        // draws it.
        for (int f = 0; f < effect.frames; ++f) sheet.add(paths::effectFrame(effect.resId, f), effectFrame(effect, f));
        ok = job.sheet(sheet, paths::effectSheet(effect.resId)) && ok;
    }
    // One sample per style is enough for looking over the results: insert reports true just for
    // the first effect of a style.
    std::set<std::string> sampledStyles;
    for (const EffectSheet& effect : job.catalog().effects)
        if (sampledStyles.insert(effect.style).second) job.sample("effects", paths::sheetTexture(paths::effectSheet(effect.resId)));

    std::set<std::string> drawn;
    for (const BuffIcon& buff : job.catalog().buffIcons) {
        const std::string icon = paths::effectPicture(buff.resId);
        // Several buffs may share one icon. The first in catalogue order decides the picture, and
        // later ones are skipped so that they can't overwrite it.
        if (!drawn.insert(icon).second) continue;
        ok = job.png(buffIcon(buff.type), icon) && ok;
        job.sample("effects", icon);
    }
    // The HUD shows these two while the rapid-fire and shield buffs act on the player.
    if (drawn.insert(paths::kRapidFireIcon).second) ok = job.png(buffIcon(2), paths::kRapidFireIcon) && ok;
    // Drawn here just when no buff in the catalogue has already produced this path; the type is
    // fixed to 3, the shield.
    if (drawn.insert(paths::kShieldIcon).second) ok = job.png(buffIcon(3), paths::kShieldIcon) && ok;
    ok = job.png(wordPlate("闪避", palette::player, 28), paths::kDodgeTip) && ok;
    ok = job.png(wordPlate("免伤", palette::monsterPurple, 28), paths::kNoDamageTip) && ok;
    ok = job.png(wordPlate("爆头", palette::fireRed, 26), paths::kHeadshotTip) && ok;
    ok = job.png(wordPlate("护盾", palette::player, 28), paths::kShieldTip) && ok;
    ok = job.png(muzzleFlashUp(), paths::kMuzzleFlash) && ok;
    ok = job.png(shadow(), paths::kShadow) && ok;
    SpriteSheet blood;
    for (int i = 0; i < paths::kBloodStains; ++i) blood.add(paths::bloodFrame(i), bloodStain(i));
    ok = job.sheet(blood, paths::kBloodSheet) && ok;
    for (const std::string& path : {std::string(paths::kDodgeTip), std::string(paths::kHeadshotTip), std::string(paths::kShieldTip),
                                    std::string(paths::kMuzzleFlash), paths::sheetTexture(paths::kBloodSheet)})
        job.sample("effects", path);
    return ok;
}

}   // namespace art
