// The battle's own pictures under res/qita/ and the HUD's: props and their parachute, health bars,
// grade badges, banners, the rage cut-in's stamps, aiming marks, countdown digits, screen stains.
#include <cmath>
#include <cstdio>

#include "art/ArtJob.h"
#include "art/ArtShapes.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

// Draws the battle's small pictures, each on a fresh canvas that its helper returns by value,
// while drawBattleUi at the end names and saves them. The helpers paint back to front, so later
// shapes cover the seams of earlier ones. Some build on a finished picture: the parachute carries
// a prop, the won badge starts from a plain one. They share no changing state, which matters
// because BuildArt.cpp runs this family beside the others, and again for each translation. The
// prop index wraps at four, so a fifth catalogue entry gets the barrel again.
Canvas prop(int index)
{
    Canvas c(48, 48);
    switch (index % 4) {
    case 0:   // explosive barrel
        c.roundedRect(10, 6, 28, 38, 5);
        c.fillOutlined(palette::fireRed);
        c.roundedRect(13, 8, 6, 34, 2);
        c.fill(palette::fireRed.shade(1.3));
        // The hoops run from x 9 to 39, one pixel past the barrel on either side, so they seem to
        // wrap around it.
        for (double y : {16.0, 32.0}) {
            c.roundedRect(9, y, 30, 3, 1.5);
            c.fill(palette::outline.withAlpha(0.6));
        }
        c.polygon({{24, 18}, {30, 29}, {18, 29}});
        c.fillOutlined(palette::gold, 1.5);
        break;
    case 1:   // gas bottle
        c.roundedRect(14, 10, 20, 34, 9);
        c.fillOutlined(palette::gold.shade(0.9));
        // The valve reaches down to y 12, two pixels into the bottle, so that no gap shows at the
        // neck.
        c.roundedRect(20, 4, 8, 8, 2);
        c.fillOutlined(palette::steel);
        c.roundedRect(17, 14, 5, 26, 2);
        c.fill(palette::gold.shade(1.2));
        break;
    case 2:   // wooden crate of explosives
        c.roundedRect(6, 10, 36, 32, 3);
        c.fillOutlined(palette::earth);
        c.polygon({{8, 12}, {40, 40}, {36, 40}, {8, 16}});
        c.fill(palette::earth.shade(0.75));
        c.text("危", 24, 26, 16, palette::fireYellow, 1.5);
        break;
    default:   // fuel drum
        // Base, side, lid, in this order: the side hides the upper half of the base ellipse and
        // the lid closes the side's straight top edge. All three span x 8 to 40.
        c.ellipse(24, 38, 16, 6);
        c.fillOutlined(palette::monsterGreen.shade(0.7));
        c.roundedRect(8, 12, 32, 26, 2);
        c.fillOutlined(palette::monsterGreen.shade(0.8));
        c.ellipse(24, 12, 16, 6);
        c.fillOutlined(palette::monsterGreen);
        break;
    }
    return c;
}

// The height follows the load: it is set down at y 60, and the canvas is its height plus 78, so 18
// pixels stay free below whatever its size. A load wider than the 96 pixel canvas would be cut at
// the sides.
Canvas parachute(const Canvas& load)
{
    Canvas c(96, 48 + load.height() + 30);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 40);
    cairo_curve_to(cr, 10, 0, 86, 0, 90, 40);
    cairo_close_path(cr);
    c.fillOutlined(palette::text.shade(0.95));
    // The cloth's curve peaks at y 10, an eighth of 40 + 40, so the two seams starting at y 6 meet
    // in a small tip above it.
    for (double x : {30.0, 66.0}) {
        cairo_move_to(cr, 48, 6);
        cairo_line_to(cr, x, 40);
        c.stroke(palette::fireRed, 4);
    }
    const double top = 48 + 20;
    // The cords end at y 68, inside the load's canvas, which starts at y 60. The load is painted
    // after them; the crate's own top edge lies at 60 + 10 = 70, just under the cord ends.
    for (double x : {8.0, 88.0}) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, 48 + (x < 48 ? -14 : 14), top);
        c.stroke(palette::outline, 1.2);
    }
    c.blit(load, (96 - load.width()) / 2.0, top - 8);
    return c;
}

Canvas badge(const std::string& letter, const Colour& colour)
{
    Canvas c(96, 96);
    for (int i = 0; i < 12; ++i) {   // ribbon rays
        // Twelve rays 30 degrees apart, each 0.28 radians or about 16 degrees wide, which leaves
        // gaps of 14. They reach radius 46 on a canvas of half size 48, and the disc of radius 34
        // later hides where they meet.
        const double a = i * M_PI / 6;
        c.polygon({{48, 48},
                   {48 + std::cos(a - 0.14) * 46, 48 + std::sin(a - 0.14) * 46},
                   {48 + std::cos(a + 0.14) * 46, 48 + std::sin(a + 0.14) * 46}});
        c.fill(colour.withAlpha(0.45));
    }
    c.ellipse(48, 48, 34, 34);
    c.fillOutlined(colour, 3);
    c.ellipse(48, 48, 27, 27);
    c.stroke(palette::white.withAlpha(0.6), 2);
    c.text(letter, 48, 46, 48, palette::white, 3);
    return c;
}

// A gate won with the lowest grade: the F in a gold ring with a tick, unlike the defeat's plain one.
Canvas wonBadge(const Canvas& plain)
{
    // Works on a copy, as the plain badge is const. The blit at 0, 0 counts on a badge of the same
    // 96 by 96 size, since the ring and the tick are placed by fixed numbers.
    Canvas c(96, 96);
    c.blit(plain, 0, 0);
    c.ellipse(48, 48, 36, 36);
    // The first stroke has to keep the path, because the gold one that follows sets none of its
    // own. Widths 6 and 3.5 leave a dark rim of 1.25 pixels on both sides of the gold.
    c.stroke(palette::outline, 6, true);
    c.stroke(palette::gold, 3.5);
    c.ellipse(74, 74, 14, 14);
    c.fillOutlined(palette::grass.shade(1.1), 2.5);
    c.polygon({{66, 74}, {72, 80}, {82, 68}, {79, 65}, {72, 74}, {69, 71}});
    c.fillOutlined(palette::white, 1.2);
    return c;
}

Canvas banner(const std::string& words, int w, int h, const Colour& plate)
{
    Canvas c(w, h);
    // The ends slant with the height: 360 by 80 gives a top edge from x 32 to 356 and a bottom
    // edge from 4 to 328. The gloss strip below shifts 2 pixels over its 6 to follow that slant.
    c.polygon({{h * 0.4, 4}, {w - 4.0, 4}, {w - h * 0.4, h - 4.0}, {4, h - 4.0}});
    c.fillOutlined(plate.withAlpha(0.92), 3);
    c.polygon({{h * 0.4 + 6, 10}, {w - 12.0, 10}, {w - 14.0, 16}, {h * 0.4 + 4, 16}});
    c.fill(palette::white.withAlpha(0.35));
    // The letter size comes from the height alone, 40 for a banner 80 high and 70 for 140. The
    // width plays no part in it, so longer words need a larger w from the caller.
    c.text(words, w / 2.0, h / 2.0, static_cast<int>(h * 0.5), palette::gold, 3);
    return c;
}

Canvas stamp(const std::string& word)
{
    Canvas c(120, 120);
    c.roundedRect(8, 8, 104, 104, 18);
    c.fillOutlined(palette::fireRed, 4);
    c.roundedRect(16, 16, 88, 88, 12);
    c.stroke(palette::gold, 3);
    c.text(word, 60, 58, 64, palette::text, 3);
    return c;
}

Canvas stampFlash()
{
    Canvas c(120, 120);
    // Radii 58, 46, 34 and 22. Each smaller disc is mixed further towards white and lies over the
    // larger ones, so the cover grows from 0.35 at the rim to about 0.82 in the middle.
    for (int r = 58; r > 10; r -= 12) {
        c.ellipse(60, 60, r, r);
        c.fill(palette::fireYellow.mix(palette::white, 1.0 - r / 58.0).withAlpha(0.35));
    }
    return c;
}

Canvas aimMark(int size, const Colour& colour)
{
    Canvas c(size, size);
    // Margin and line widths are in pixels and do not scale, so the 128 and 192 marks have equally
    // heavy lines. Radius 60 for size 128 leaves room for the cross hairs, which run 2 pixels past
    // the ring.
    const double cx = size / 2.0, r = size / 2.0 - 4;
    c.ellipse(cx, cx, r, r);
    c.fill(colour.withAlpha(0.18));
    c.ellipse(cx, cx, r, r);
    c.stroke(palette::outline, 5, true);
    c.stroke(colour, 3);
    c.ellipse(cx, cx, r * 0.45, r * 0.45);
    c.stroke(colour, 2);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        // Starting at a fifth of the radius keeps the middle open, so the target stays visible.
        cairo_move_to(c.cr(), cx + std::cos(a) * r * 0.2, cx + std::sin(a) * r * 0.2);
        cairo_line_to(c.cr(), cx + std::cos(a) * (r + 2), cx + std::sin(a) * (r + 2));
        c.stroke(palette::outline, 5, true);
        c.stroke(colour, 3);
    }
    return c;
}

Canvas halo()
{
    Canvas c(110, 110);
    // Six discs from radius 54 down to 24 at alpha 0.12 add up to about 0.54 in the middle, a
    // stepped glow that needs no gradient.
    for (int r = 54; r > 20; r -= 6) {
        c.ellipse(55, 55, r, r);
        c.fill(palette::playerLight.withAlpha(0.12));
    }
    c.ellipse(55, 55, 50, 50);
    c.stroke(palette::playerLight.withAlpha(0.8), 3);
    return c;
}

Canvas edgeStain(int w, bool left)
{
    Canvas c(w, 480);
    const Colour blood = palette::fireRed.shade(0.65);
    for (int i = 0; i < 9; ++i) {
        const double y = 20 + i * 55.0;
        // The remainder scatters the sizes without a random generator, so each build paints the
        // same stain: radii 40, 77, 64, 51 and so on, at most 88. Being larger than half the 55
        // pixel spacing, the blots leave no gap along the edge.
        const double r = 40 + (i * 37 % 50);
        c.ellipse(left ? 0 : w, y, r * 1.6, r);
        c.fill(blood.withAlpha(0.55));
    }
    for (int i = 0; i < 6; ++i) {
        // The drips start 30 pixels in from the stained edge and step towards the middle; their
        // lengths vary from 90 to 249 by the same remainder trick.
        const double x = left ? 30 + i * 22.0 : w - 30 - i * 22.0;
        c.roundedRect(x, 0, 8, 90 + (i * 53 % 160), 4);
        c.fill(blood.withAlpha(0.7));
    }
    return c;
}

// The dark slot a monster's health bar shows in: it reads on light and dark ground alike.
Canvas healthSlot(int w, int h)
{
    Canvas c(w, h);
    // The half pixel inset puts the one pixel outline of the second pass exactly on whole pixels,
    // so it stays sharp.
    c.roundedRect(0.5, 0.5, w - 1, h - 1, h / 2.0);
    c.fill(palette::outline.withAlpha(0.85));
    c.roundedRect(0.5, 0.5, w - 1, h - 1, h / 2.0);
    c.stroke(palette::text.withAlpha(0.7), 1);
    return c;
}

// The streak behind a bullet, its head at the top: a hard-edged flame with a white core.
Canvas tracer()
{
    Canvas c(8, 44);
    c.polygon({{0.5, 2}, {4, 0}, {7.5, 2}, {4.8, 44}, {3.2, 44}});
    c.fill(palette::fireYellow.withAlpha(0.6));
    // The white core stops at y 30, so the last 14 pixels of the streak are flame alone and fade
    // in tone towards the tail.
    c.polygon({{2.5, 2}, {4, 1}, {5.5, 2}, {4.3, 30}, {3.7, 30}});
    c.fill(palette::white.withAlpha(0.9));
    return c;
}

// The edge of the screen flashing red when the post is hit: two hard bands, the outer darker.
Canvas hurtEdge()
{
    Canvas c(800, 480);
    // Each band is one rectangle inside another. Under this rule the inner one, covered twice,
    // stays empty; with cairo's default winding rule the whole screen would turn red. The bands
    // meet at inset 18 without overlapping, so their alphas do not add up.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    const struct {
        double inset, width;
        Colour colour;
    } bands[] = {{0, 18, palette::fireRed.withAlpha(0.75)}, {18, 16, palette::fireRed.withAlpha(0.35)}};
    for (const auto& band : bands) {
        cairo_rectangle(c.cr(), band.inset, band.inset, 800 - 2 * band.inset, 480 - 2 * band.inset);
        cairo_rectangle(c.cr(), band.inset + band.width, band.inset + band.width, 800 - 2 * (band.inset + band.width),
                        480 - 2 * (band.inset + band.width));
        c.fill(band.colour);
    }
    return c;
}

// A boss on its way: a dark band across the top of the field between two hazard stripes, a warning
// sign in the middle and chevrons pointing down from where it comes. No words: it reads in every
// language.
Canvas bossWarning()
{
    constexpr double width = 800, height = 56, stripe = 9;
    Canvas c{int(width), int(height)};
    c.roundedRect(0, stripe, width, height - 2 * stripe, 0);
    c.fill(palette::panel.withAlpha(0.82));
    for (double y : {0.0, height - stripe}) {
        c.roundedRect(0, y, width, stripe, 0);
        c.fill(palette::outline);
        // Starting one stripe left of the canvas puts half a slanted bar in the corner, where a
        // start at 0 would leave a dark triangle. Bars and gaps are both 9 wide.
        for (double x = -stripe; x < width; x += 2 * stripe) {
            c.polygon({{x, y + stripe}, {x + stripe, y}, {x + 2 * stripe, y}, {x + stripe, y + stripe}});
            c.fill(palette::fireYellow);
        }
    }
    const double mid = height / 2;
    c.polygon({{400, mid - 17}, {420, mid + 15}, {380, mid + 15}});
    c.fillOutlined(palette::fireYellow, 2.5);
    c.roundedRect(398, mid - 7, 4, 13, 1.5);
    c.fill(palette::outline);
    c.ellipse(400, mid + 10, 2.3, 2.3);
    c.fill(palette::outline);
    for (int side : {-1, 1})
        for (int i = 0; i < 5; ++i) {
            // Five chevrons a side, mirrored about x 400: the right ones stand at 460, 524, 588,
            // 652 and 716, clear of the sign, which ends at 420.
            const double x = 400 + side * (60 + i * 64);
            c.polygon({{x - 14, mid - 8}, {x, mid + 4}, {x + 14, mid - 8}, {x + 14, mid - 2}, {x, mid + 10}, {x - 14, mid - 2}});
            c.fillOutlined(palette::fireRed.mix(palette::fireOrange, 0.3), 2);
        }
    return c;
}

Canvas countdownDigit(int n)
{
    Canvas c(160, 180);
    c.ellipse(80, 90, 74, 74);
    c.fill(palette::panel.withAlpha(0.6));
    c.text(std::to_string(n), 80, 86, 150, palette::gold, 5);
    return c;
}

Canvas tapHint()
{
    Canvas c(120, 72);
    c.roundedRect(4, 28, 112, 40, 12);
    c.fillOutlined(palette::panel.withAlpha(0.85));
    c.text("点击", 60, 48, 24, palette::text, 2);
    c.polygon({{60, 2}, {72, 22}, {48, 22}});
    c.fillOutlined(palette::gold);
    return c;
}

// The same, pointing right: the guides set it beside the button at the right edge it speaks of.
Canvas tapHintRight()
{
    Canvas c(150, 48);
    c.roundedRect(4, 4, 112, 40, 12);
    c.fillOutlined(palette::panel.withAlpha(0.85));
    c.text("点击", 60, 24, 24, palette::text, 2);
    c.polygon({{122, 12}, {146, 24}, {122, 36}});
    c.fillOutlined(palette::gold);
    return c;
}

}   // namespace

bool drawBattleUi(ArtJob& job)
{
    bool ok = true;
    const auto& props = job.catalog().props;
    for (std::size_t i = 0; i < props.size(); ++i) {
        // The picture is drawn and saved before ok is looked at. With ok first, one failed save
        // would skip all the later pictures; this way the rest are still written and the failure
        // is kept.
        ok = job.png(prop(static_cast<int>(i)), paths::propPicture(props[i])) && ok;
        job.sample("battle", paths::propPicture(props[i]));
    }
    ok = job.png(parachute(prop(2)), paths::kSupplyParachute) && ok;
    ok = job.png(halo(), paths::kPlayerHalo) && ok;
    ok = job.png(aimMark(128, palette::fireYellow), paths::kSmallAimMark) && ok;
    ok = job.png(aimMark(192, palette::fireRed), paths::kLargeAimMark) && ok;
    // Bars and their slots or frames are sized as pairs: the holder is 4 pixels larger both ways,
    // here 48 by 6 in 52 by 10, leaving a rim of 2 when centred. Change both together.
    ok = job.png(bar(48, 6, palette::fireRed.mix(palette::fireOrange, 0.4)), paths::kMonsterHealthBar) && ok;
    ok = job.png(healthSlot(52, 10), paths::kMonsterHealthBack) && ok;
    ok = job.png(tracer(), paths::kBulletTracer) && ok;
    ok = job.png(hurtEdge(), paths::kHurtEdge) && ok;
    ok = job.png(bossWarning(), paths::kBossWarning) && ok;
    job.sample("battle", paths::kBossWarning);
    ok = job.png(bar(296, 10, palette::fireRed), paths::kBossHealthBar) && ok;
    ok = job.png(barFrame(300, 14), paths::kBossHealthFrame) && ok;
    ok = job.png(bar(114, 12, palette::monsterGreen.shade(1.2)), paths::kPlayerHealthBar) && ok;
    ok = job.png(bar(24, 179, palette::fireOrange), paths::kRageBar) && ok;
    ok = job.png(barFrame(28, 183), paths::kRageFrame) && ok;
    ok = job.png(barFrame(118, 16), paths::kPlayerHealthFrame) && ok;
    ok = job.png(edgeStain(292, true), paths::kHurtStainLeft) && ok;
    ok = job.png(edgeStain(222, false), paths::kHurtStainRight) && ok;
    const struct {
        const char* path;
        const char* letter;
        Colour colour;
    } grades[] = {{paths::kGradeS, "S", palette::gold},
                  {paths::kGradeA, "A", palette::fireOrange},
                  {paths::kGradeB, "B", palette::player},
                  {paths::kGradeC, "C", palette::monsterGreen},
                  {paths::kGradeF, "F", palette::steel}};
    for (const auto& g : grades) ok = job.png(badge(g.letter, g.colour), g.path) && ok;
    ok = job.png(wonBadge(badge("F", palette::steel)), paths::kGradeFWon) && ok;
    // The Chinese words are the source text by which BuildArt.cpp keys its translations. Picture
    // words left untranslated make the build return false, so a changed wording needs its
    // catalogue entries changed too.
    ok = job.png(banner("物资空投", 360, 80, palette::player), paths::kSupplyBanner) && ok;
    ok = job.png(banner("天降奇兵", 360, 80, palette::monsterPurple), paths::kAlliesBanner) && ok;
    ok = job.png(banner("狂暴轰炸", 800, 140, palette::fireRed), paths::kRageBanner) && ok;
    const char* stamps[] = {"火", "力", "全", "开"};
    // The bound has to match the stamps here and both path arrays. The flash is the same picture
    // each time, saved once for each stamp's own path.
    for (int i = 0; i < 4; ++i) {
        ok = job.png(stamp(stamps[i]), paths::kRageStamps[i]) && ok;
        ok = job.png(stampFlash(), paths::kRageStampFlashes[i]) && ok;
    }
    for (int n = 1; n <= paths::kCountdownFrom; ++n) ok = job.png(countdownDigit(n), paths::countdownPicture(n)) && ok;
    ok = job.png(tapHint(), paths::kTapHint) && ok;
    ok = job.png(tapHintRight(), paths::kTapHintRight) && ok;
    for (const char* path : {paths::kSupplyParachute, paths::kGradeS, paths::kGradeF, paths::kSupplyBanner, paths::kRageBanner,
                             paths::kRageStamps[0], paths::kSmallAimMark, paths::kBossHealthFrame})
        job.sample("battle", path);
    job.sample("battle", paths::countdownPicture(paths::kCountdownFrom));
    return ok;
}

}   // namespace art
