// The battle HUD's own pictures under res/ui/battle/: the three skill buttons and their cooldown
// bars, the gold, hit-point and bomb icons, the gate's time line with its marker, the holder of the
// weapon's small icon and the rage button. (The switch arrows and the pause button are buttons of
// content/art/screens-hud.txt.)
#include <algorithm>
#include <cmath>

#include "art/ArtJob.h"
#include "art/ArtShapes.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

// A round plate with a gold rim, the look every skill button shares.
void skillPlate(Canvas& c, const Colour& colour)
{
    c.ellipse(32, 32, 29, 29);
    c.fillOutlined(palette::panel, 3);
    c.ellipse(32, 32, 25, 25);
    c.fill(colour.shade(0.7));
    c.ellipse(32, 32, 29, 29);
    c.stroke(palette::panelRim, 2);
}

Canvas strikeButton()   // shells falling on a target
{
    Canvas c(64, 64);
    skillPlate(c, palette::fireOrange);
    c.ellipse(32, 42, 14, 5);
    c.stroke(palette::fireYellow, 2.5);
    for (double x : {22.0, 32.0, 42.0}) {
        c.polygon({{x, 12}, {x + 4, 18}, {x + 4, 32}, {x - 4, 32}, {x - 4, 18}});
        c.fillOutlined(palette::steel.shade(1.3), 1.5);
        c.polygon({{x - 4, 32}, {x + 4, 32}, {x + 6, 36}, {x - 6, 36}});
        c.fillOutlined(palette::fireRed, 1);
    }
    return c;
}

Canvas lineButton()   // a zig-zag bolt drawn by the finger
{
    Canvas c(64, 64);
    skillPlate(c, palette::player);
    c.polygon({{36, 10}, {20, 34}, {30, 34}, {24, 54}, {44, 26}, {34, 26}, {40, 10}});
    c.fillOutlined(palette::playerLight, 2);
    return c;
}

Canvas bombButton()   // the nuclear bomb
{
    Canvas c(64, 64);
    skillPlate(c, palette::fireRed);
    c.ellipse(32, 36, 13, 15);
    c.fillOutlined(palette::steel, 2);
    c.polygon({{24, 20}, {40, 20}, {36, 12}, {28, 12}});
    c.fillOutlined(palette::steel.shade(0.8), 1.5);
    c.ellipse(32, 37, 6, 6);
    c.fill(palette::fireYellow);
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        c.polygon({{32, 37},
                   {32 + std::cos(a - 0.45) * 5.5, 37 + std::sin(a - 0.45) * 5.5},
                   {32 + std::cos(a + 0.45) * 5.5, 37 + std::sin(a + 0.45) * 5.5}});
        c.fill(palette::outline);
    }
    return c;
}

// The HUD's plates let the battlefield show through a little.
Canvas hudPlate(int w, int h)
{
    return rimmedPlate(w, h, std::min(10.0, h / 2.0), 0.85);
}

Canvas heart()
{
    Canvas c(28, 28);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 14, 24);
    cairo_curve_to(cr, 2, 16, 2, 4, 10, 5);
    cairo_curve_to(cr, 12, 5, 14, 8, 14, 9);
    cairo_curve_to(cr, 14, 8, 16, 5, 18, 5);
    cairo_curve_to(cr, 26, 4, 26, 16, 14, 24);
    cairo_close_path(cr);
    c.fillOutlined(palette::fireRed, 2);
    c.ellipse(10, 10, 2.5, 2);
    c.fill(palette::white.withAlpha(0.6));
    return c;
}

Canvas bombIcon()
{
    Canvas c(24, 24);
    c.ellipse(11, 14, 8, 8);
    c.fillOutlined(palette::steel, 2);
    cairo_move_to(c.cr(), 16, 8);
    cairo_curve_to(c.cr(), 18, 4, 20, 4, 21, 3);
    c.stroke(palette::outline, 2);
    c.ellipse(21, 3, 2.5, 2.5);
    c.fill(palette::fireYellow);
    return c;
}

Canvas timeLine()   // the gate's time line: a track with a tick at every quarter
{
    Canvas c(400, 14);
    c.roundedRect(1, 2, 398, 10, 5);
    c.fillOutlined(palette::panel.withAlpha(0.85), 1.5);
    c.roundedRect(3, 4, 394, 3, 1.5);
    c.fill(palette::monsterPurple.withAlpha(0.6));
    for (int i = 1; i < 4; ++i) {
        c.roundedRect(i * 100 - 1, 2, 2, 10, 1);
        c.fill(palette::panelRim);
    }
    return c;
}

Canvas timeMarker()   // a monster's head riding the time line
{
    Canvas c(28, 28);
    c.ellipse(14, 14, 11, 11);
    c.fillOutlined(palette::monsterGreen, 2);
    for (double x : {10.0, 18.0}) {
        c.ellipse(x, 12, 2.5, 3);
        c.fill(palette::monsterEye);
    }
    c.roundedRect(9, 18, 10, 3, 1.5);
    c.fill(palette::outline);
    return c;
}

// The weapon's speech line: a slate bubble with a gold rim, its tail pointing down at the soldier.
// The game stretches it sideways to the line.
Canvas speechBubble()
{
    Canvas c(320, 76);
    const std::vector<std::pair<double, double>> tail = {{144, 50}, {176, 50}, {160, 74}};
    c.polygon(tail);
    c.fillOutlined(palette::panel);
    c.roundedRect(2, 2, 316, 54, 18);
    c.fillOutlined(palette::panel);
    c.roundedRect(5, 5, 310, 48, 15);
    c.stroke(palette::panelRim, 1.5);
    c.polygon({{148, 48}, {172, 48}, {160, 70}});   // the tail joins the body without a seam
    c.fill(palette::panel);
    return c;
}

Canvas rageButton()
{
    Canvas c(64, 64);
    skillPlate(c, palette::fireRed);
    c.text("怒", 32, 32, 30, palette::fireYellow, 2.5);
    return c;
}

}   // namespace

bool drawBattleHud(ArtJob& job)
{
    bool ok = true;
    ok = job.png(strikeButton(), paths::kSkillStrikeButton) && ok;
    ok = job.png(lineButton(), paths::kSkillLineButton) && ok;
    ok = job.png(bombButton(), paths::kSkillBombButton) && ok;
    ok = job.png(bar(60, 8, palette::playerLight), paths::kCooldownBar) && ok;
    ok = job.png(hudPlate(64, 12), paths::kCooldownFrame) && ok;
    ok = job.png(coin(28, "$"), paths::kGoldIcon) && ok;
    ok = job.png(heart(), paths::kHitPointsIcon) && ok;
    ok = job.png(bombIcon(), paths::kBombIcon) && ok;
    ok = job.png(timeLine(), paths::kTimeLine) && ok;
    ok = job.png(timeMarker(), paths::kTimeLineMarker) && ok;
    ok = job.png(hudPlate(96, 48), paths::kWeaponHolder) && ok;
    ok = job.png(rageButton(), paths::kRageButton) && ok;
    ok = job.png(speechBubble(), paths::kSpeechBubble) && ok;
    for (const char* path : {paths::kSkillStrikeButton, paths::kSkillBombButton, paths::kTimeLineMarker, paths::kSpeechBubble})
        job.sample("battle", path);
    return ok;
}

}   // namespace art
