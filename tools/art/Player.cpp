// The player, a blue-green soldier seen from behind holding the post, in five turns (left to right),
// and the ally girl in her four firing poses. Their guns: the player's weapon is a separate picture
// drawn above him, the girl carries hers in the frames.
#include <cmath>

#include "art/ArtJob.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

void limb(Canvas& c, double x0, double y0, double x1, double y1, double width, const Colour& colour)
{
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
    c.stroke(palette::outline, width + 4, true);
    c.stroke(colour, width);
}

// turn: -1 (left) .. 1 (right); breath: 0..1 for the idle frames.
Canvas drawSoldier(double turn, double breath)
{
    constexpr int w = 64, h = 72;
    Canvas c(w, h);
    const Colour body = palette::player;
    const Colour light = palette::playerLight;
    const Colour pants = palette::coolShadow.mix(palette::player, 0.3);
    const double cx = w / 2.0;
    const double lift = breath * 1.5;
    const double lean = turn * 6;
    // legs apart, boots
    for (int s : {-1, 1}) {
        limb(c, cx + s * 7, 46, cx + s * 10 + turn * 2, 64, 8, pants);
        c.roundedRect(cx + s * 10 + turn * 2 - 5, 63, 10, 6, 2);
        c.fillOutlined(palette::rubber);
    }
    // torso turned: the far side narrower
    const double left = cx - 15 + lean * 0.5 - (turn > 0 ? turn * 3 : 0);
    const double right = cx + 15 + lean * 0.5 - (turn < 0 ? turn * 3 : 0);
    c.polygon({{left, 22 - lift}, {right, 22 - lift}, {right - 2, 50}, {left + 2, 50}});
    c.fillOutlined(body);
    c.polygon({{cx + lean * 0.5 + 4, 23 - lift}, {right - 1, 23 - lift}, {right - 3, 49}, {cx + lean * 0.5 + 4, 49}});
    c.fill(body.shade(0.8));
    // belt and backpack
    c.roundedRect(left + 1, 44, right - left - 2, 5, 1.5);
    c.fill(palette::earth.shade(0.7));
    c.roundedRect(cx - 9 + lean * 0.4, 26 - lift, 18, 16, 3);
    c.fillOutlined(palette::earth);
    c.roundedRect(cx - 7 + lean * 0.4, 28 - lift, 14, 4, 1.5);
    c.fill(palette::earth.shade(1.2));
    // arms reaching up and forward to the gun, towards the turn
    for (int s : {-1, 1}) {
        const double shoulderX = (s < 0 ? left : right) + s * 1;
        const double handX = cx + turn * 16 + s * 5;
        limb(c, shoulderX, 26 - lift, handX, 8 - lift, 7, body.shade(s * turn > 0 ? 0.85 : 1.0));
        c.ellipse(handX, 7 - lift, 4, 4);
        c.fillOutlined(palette::earth.shade(1.3));
    }
    // helmet seen from behind, with its light rim
    const double headX = cx + lean;
    c.ellipse(headX, 17 - lift, 11, 10);
    c.fillOutlined(body.shade(0.9));
    c.ellipse(headX - 3, 13 - lift, 6, 3.5);
    c.fill(light);
    c.roundedRect(headX - 12, 19 - lift, 24, 4, 2);
    c.fillOutlined(body.shade(0.7));
    return c;
}

// The girl faces left; `pose` sets where her gun points (down-left, down, straight down, left).
Canvas drawGirl(int pose, int frame)
{
    constexpr int w = 96, h = 96;
    Canvas c(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    const double aims[4][2] = {{-0.7, 0.7}, {-0.24, 0.97}, {0.0, 1.0}, {-1.0, 0.0}};
    const double dx = aims[pose][0], dy = aims[pose][1];
    const double kick = frame % 2 ? 2.0 : 0.0;
    const Colour suit = palette::player;
    const Colour skin = palette::earth.shade(1.6);
    const Colour hair = palette::rust.shade(1.1);
    const double sway = frame == 1 ? 1.5 : frame == 3 ? -1.5 : 0;
    // legs
    limb(c, cx - 4, cy + 10, cx - 7, cy + 28, 6, palette::coolShadow);
    limb(c, cx + 4, cy + 10, cx + 7, cy + 28, 6, palette::coolShadow);
    for (int s : {-1, 1}) {
        c.roundedRect(cx + s * 7 - 4, cy + 27, 9, 5, 2);
        c.fillOutlined(palette::rubber);
    }
    // hair behind
    c.polygon({{cx - 8, cy - 24}, {cx + 12 + sway, cy - 22}, {cx + 14 + sway, cy - 6}, {cx + 4, cy - 10}});
    c.fillOutlined(hair);
    // body
    c.roundedRect(cx - 9, cy - 12, 18, 24, 6);
    c.fillOutlined(suit);
    c.roundedRect(cx + 2, cy - 10, 5, 20, 2);
    c.fill(suit.shade(0.8));
    c.roundedRect(cx - 9, cy + 6, 18, 6, 2);
    c.fillOutlined(palette::coolShadow.shade(1.2));
    // gun along the aim, held at the chest; recoil pulls it back
    const double gx = cx - 2 - dx * kick, gy = cy - 4 - dy * kick;
    const double len = 30;
    limb(c, gx, gy, gx + dx * len, gy + dy * len, 5, palette::steel);
    limb(c, gx + dx * 8 - dy * 4, gy + dy * 8 + dx * 4, gx + dx * 10 - dy * 9, gy + dy * 10 + dx * 9, 4, palette::steel.shade(0.7));
    limb(c, cx + 5, cy - 9, gx + dx * 6, gy + dy * 6, 4, suit.shade(0.9));
    limb(c, cx - 6, cy - 9, gx + dx * 16, gy + dy * 16, 4, suit);
    if (frame % 2) {   // the shot's flash at the muzzle
        const double fx = gx + dx * (len + 6), fy = gy + dy * (len + 6);
        c.ellipse(fx, fy, 6, 6);
        c.fillOutlined(palette::fireYellow, 1.5);
        c.ellipse(fx, fy, 2.5, 2.5);
        c.fill(palette::white);
    }
    // head turned left
    c.ellipse(cx - 1, cy - 20, 9, 9);
    c.fillOutlined(skin);
    c.polygon({{cx - 10, cy - 22}, {cx - 4, cy - 31}, {cx + 9, cy - 28}, {cx + 9, cy - 18}, {cx + 2, cy - 24}});
    c.fillOutlined(hair);
    c.ellipse(cx - 5, cy - 19, 1.6, 2);
    c.fill(palette::outline);
    c.roundedRect(cx - 11, cy - 27, 20, 3, 1.5);   // headband
    c.fill(palette::playerLight);
    return c;
}

// The girl under her parachute, for the drop.
Canvas drawGirlParachute()
{
    Canvas c(96, 140);
    c.polygon({{6, 40}, {20, 12}, {48, 4}, {76, 12}, {90, 40}});
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 40);
    cairo_curve_to(cr, 10, 0, 86, 0, 90, 40);
    cairo_close_path(cr);
    c.fillOutlined(palette::playerLight);
    for (double x : {30.0, 48.0, 66.0}) {
        cairo_move_to(cr, 48, 6);
        cairo_line_to(cr, x, 40);
        c.stroke(palette::player, 3);
    }
    for (double x : {8.0, 30.0, 66.0, 88.0}) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, 48, 78);
        c.stroke(palette::outline, 1.2);
    }
    c.blit(drawGirl(2, 0), 0, 44);
    return c;
}

}   // namespace

bool drawPlayer(ArtJob& job)
{
    bool ok = true;
    // By the game's direction numbers: left, right, left-middle, right-middle, middle.
    const double turns[] = {-1, 1, -0.5, 0.5, 0};
    const double breaths[paths::kPlayerFrames] = {0, 1, 0.5};
    for (int direction = 0; direction < 5; ++direction) {
        SpriteSheet sheet;
        for (int f = 0; f < paths::kPlayerFrames; ++f)
            sheet.add(paths::playerFrame(direction, f), drawSoldier(turns[direction], breaths[f]));
        ok = job.sheet(sheet, paths::playerSheet(direction)) && ok;
    }
    job.sample("player", paths::sheetTexture(paths::playerSheet(4)));
    job.sample("player", paths::sheetTexture(paths::playerSheet(0)));

    SpriteSheet girl;
    for (int pose = 0; pose < paths::kGirlPoses; ++pose)
        for (int f = 0; f < paths::kGirlFrames; ++f) girl.add(paths::girlFrame(paths::kGirlSheet, pose, f), drawGirl(pose, f));
    const std::string girlSheet = paths::girlSheet(paths::kGirlSheet);
    ok = job.sheet(girl, girlSheet) && ok;
    ok = job.png(drawGirlParachute(), paths::kGirlParachute) && ok;
    job.sample("player", paths::sheetTexture(girlSheet));
    job.sample("player", paths::kGirlParachute);
    return ok;
}

}   // namespace art
