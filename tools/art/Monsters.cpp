// Ordinary monsters: four body kinds (walker, dog, brute, flyer), each drawn from the front (walking
// down the screen towards the post) and from the side (facing right; the game mirrors it for left),
// five walking frames (legs and bob) and five attacking frames (a lunge that peaks in the middle);
// and a death of two frames from the side (all monsters' deaths on one sheet: the game mirrors
// them and plays them wherever the monster faced).
#include <algorithm>
#include <cmath>

#include "art/ArtJob.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

enum class View { Front, Side };

struct Look {
    Colour skin;
    Colour cloth;
    std::string kind;
    std::string accessory;
    double outline;   // outline width in drawing units (2 px at game size)
};

// Skins stay in the sickly greens and purples but are lifted clear of every area's ground: the
// grass, the earth and the grey of the roads and pavements (MonsterContrastTest holds them apart).
Colour skinColour(const std::string& name)
{
    if (name == "purple") return palette::monsterPurple.shade(1.1);
    if (name == "olive") return palette::monsterEye.mix(palette::earth, 0.45);
    if (name == "pale") return palette::monsterEye.shade(1.3);
    if (name == "rot") return palette::monsterPurple.mix(palette::monsterEye, 0.2).shade(1.2);
    return palette::monsterGreen.mix(palette::monsterEye, 0.55);
}

// Dark clothes: they read on the light roads, and the light skins read on the dark ground.
Colour clothColour(int id)
{
    const Colour choices[] = {palette::coolShadow, palette::monsterPurple.shade(0.45), palette::earth.shade(0.5), palette::rust.shade(0.7)};
    return choices[id % 4];
}

// A skin's far side and shaded parts: cooler, not only darker, so that a green's shadow does not
// turn into the grass's olive nor a purple's into the road's grey.
Colour shadowTone(const Colour& skin, double depth)
{
    return skin.mix(palette::coolShadow.mix(palette::monsterPurple, 0.4), depth);
}

// Drawing units: the figure spans y -50..50 (top to bottom) around the frame's centre.
struct Pose {
    double phase = 0;   // walking cycle, radians
    double lunge = 0;   // attack strength 0..1
    bool attacking = false;
    double fall = 0;    // dying: 0 standing .. 1 lying on the ground
};

bool deadEyes(const Pose& pose)
{
    return pose.fall >= 0.6;
}

void limb(Canvas& c, double x0, double y0, double x1, double y1, double width, const Colour& colour, double outline)
{
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    c.stroke(palette::outline, width + 2 * outline, true);
    c.stroke(colour, width);
}

void eye(Canvas& c, double x, double y, double r, double outline, bool dead = false)
{
    if (dead) {   // crossed out
        for (int s : {-1, 1}) {
            cairo_move_to(c.cr(), x - r, y - s * r);
            cairo_line_to(c.cr(), x + r, y + s * r);
        }
        c.stroke(palette::outline, std::max(1.6, r * 0.55), true);
        return;
    }
    c.ellipse(x, y, r, r);
    c.fillOutlined(palette::monsterEye, outline * 0.6);
    c.ellipse(x + r * 0.2, y + r * 0.1, r * 0.45, r * 0.45);
    c.fill(palette::outline);
}

void accessory(Canvas& c, const Look& look, double headX, double headY, double headR, bool side)
{
    if (look.accessory == "helmet") {
        cairo_arc(c.cr(), headX, headY - headR * 0.15, headR * 1.08, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        c.fillOutlined(palette::steel, look.outline);
        c.roundedRect(headX - headR * 1.2, headY - headR * 0.25, headR * 2.4, headR * 0.3, 2);
        c.fillOutlined(palette::steel.shade(0.8), look.outline);
    } else if (look.accessory == "horns") {
        for (int s : {-1, 1}) {
            c.polygon({{headX + s * headR * 0.5, headY - headR * 0.7},
                       {headX + s * headR * 1.4, headY - headR * 1.9},
                       {headX + s * headR * 0.9, headY - headR * 0.4}});
            c.fillOutlined(palette::text.shade(0.85), look.outline);
        }
    } else if (look.accessory == "spikes" && !side) {
        for (int s : {-1, 1})
            for (int i = 0; i < 2; ++i) {
                const double x = headX + s * (headR * 1.3 + i * 6);
                c.polygon({{x - 3, headY + headR + 4}, {x + s * 3, headY + headR - 8 - i * 2}, {x + 3, headY + headR + 4}});
                c.fillOutlined(palette::text.shade(0.8), look.outline * 0.8);
            }
    }
}

void mouth(Canvas& c, double x, double y, double w, double open, double outline)
{
    c.roundedRect(x - w / 2, y - 1 - open / 2, w, 2 + open, 1.5);
    c.fill(palette::outline);
    for (double tx = x - w / 2 + 2; tx < x + w / 2 - 1; tx += 3.5) {
        c.polygon({{tx, y - 1 - open / 2}, {tx + 1.5, y + 1.5 - open / 2}, {tx + 3, y - 1 - open / 2}});
        c.fill(palette::text);
    }
}

// Humanoids: walkers and the bigger brutes share one body plan with different proportions.
void drawHumanoid(Canvas& c, const Look& look, View view, const Pose& pose)
{
    const bool brute = look.kind == "brute";
    const double o = look.outline;
    const double torsoW = brute ? 27 : 16;
    const double armW = brute ? 13 : 7;
    const double legW = brute ? 12 : 9;
    const double headR = brute ? 11 : 13;
    const double swing = std::sin(pose.phase);
    const double bob = std::fabs(std::cos(pose.phase)) * 2.5;
    cairo_t* cr = c.cr();
    const Colour skin = look.skin;
    const Colour skinDark = shadowTone(skin, 0.3);

    cairo_save(cr);
    cairo_translate(cr, 0, -bob);
    if (view == View::Front) {
        const double grow = 1 + 0.08 * pose.lunge;
        cairo_translate(cr, 0, 4 * pose.lunge);
        cairo_scale(cr, grow, grow);
        // legs: the lifted foot is the shorter one
        for (int s : {-1, 1}) {
            const double lift = std::max(0.0, s * swing) * 7;
            limb(c, s * (torsoW * 0.45), 12, s * (torsoW * 0.5), 46 - lift, legW, look.cloth.shade(0.8), o);
            c.ellipse(s * (torsoW * 0.5), 47 - lift, legW * 0.7, 3);
            c.fillOutlined(palette::rubber, o * 0.6);
        }
        // torso with a torn shirt and one shadow side
        c.roundedRect(-torsoW, -20, torsoW * 2, 36, brute ? 9 : 5);
        c.fillOutlined(look.cloth, o);
        c.roundedRect(torsoW * 0.3, -18, torsoW * 0.6, 32, 3);
        c.fill(look.cloth.shade(0.8));
        c.polygon({{-torsoW * 0.4, 16}, {-torsoW * 0.1, 8}, {torsoW * 0.2, 16}});
        c.fill(skinDark);
        if (look.accessory == "hunch" || brute) {
            c.ellipse(0, -20, torsoW * 0.8, 6);
            c.fillOutlined(skin, o);
        }
        // arms: hanging and swinging while walking, raised for the blow when attacking
        for (int s : {-1, 1}) {
            double handX = s * (torsoW + 6 + 2 * swing * s), handY = brute ? 26 : 12 + 3 * swing * s;
            if (pose.attacking) {
                handX = s * (torsoW + 4 - 6 * pose.lunge);
                handY = 10 - 44 * (1 - pose.lunge) + 10 * pose.lunge;
            }
            limb(c, s * (torsoW - 2), -15, handX, handY, armW, skin, o);
            c.ellipse(handX, handY, armW * 0.75, armW * 0.75);
            c.fillOutlined(skin.shade(0.9), o);
        }
        // head
        const double headY = brute ? -30 : -33;
        c.ellipse(0, headY, headR, headR * 1.05);
        c.fillOutlined(skin, o);
        c.ellipse(-headR * 0.35, headY - headR * 0.45, headR * 0.4, headR * 0.25);
        c.fill(skin.shade(1.25));
        eye(c, -headR * 0.4, headY - 2, headR * 0.27, o);
        eye(c, headR * 0.4, headY - 1, headR * 0.22, o);
        mouth(c, 0, headY + headR * 0.5, headR * 0.9, pose.attacking ? 2 + 5 * pose.lunge : 1, o);
        accessory(c, look, 0, headY, headR, false);
    } else {
        const double lean = 0.18 + 0.2 * pose.lunge;
        cairo_translate(cr, 8 * pose.lunge, 0);
        // back leg and arm first, one shade darker
        const double legAngle = 0.45 * swing;
        for (int s : {-1, 1}) {
            const double a = s * legAngle;
            limb(c, 0, 12, std::sin(a) * 34, 12 + std::cos(a) * 34, legW, s < 0 ? look.cloth.shade(0.6) : look.cloth.shade(0.85), o);
            c.ellipse(std::sin(a) * 34 + 3, 12 + std::cos(a) * 34, legW * 0.75, 3);
            c.fillOutlined(palette::rubber, o * 0.6);
        }
        const double reach = pose.attacking ? 28 + 10 * pose.lunge : 26;
        const double armDrop = pose.attacking ? -6 * pose.lunge : 2 * swing;
        limb(c, 3, -14, reach - 4, -12 + armDrop - 3, armW, skinDark, o);
        cairo_save(cr);
        cairo_rotate(cr, lean);
        c.roundedRect(-torsoW * 0.7, -20, torsoW * 1.4, 36, brute ? 9 : 5);
        c.fillOutlined(look.cloth, o);
        c.roundedRect(-torsoW * 0.7 + 2, -18, torsoW * 0.4, 32, 3);
        c.fill(look.cloth.shade(0.8));
        if (look.accessory == "hunch" || brute) {
            c.ellipse(-torsoW * 0.5, -16, torsoW * 0.5, 9);
            c.fillOutlined(skin, o);
        }
        if (look.accessory == "spikes")
            for (int i = 0; i < 3; ++i) {
                const double y = -16 + i * 9;
                c.polygon({{-torsoW * 0.7, y}, {-torsoW * 0.7 - 8, y + 2}, {-torsoW * 0.7, y + 6}});
                c.fillOutlined(palette::text.shade(0.8), o * 0.8);
            }
        cairo_restore(cr);
        const double headX = 10 + 8 * lean, headY = brute ? -30 : -33;
        c.ellipse(headX, headY, headR, headR * 1.05);
        c.fillOutlined(skin, o);
        c.ellipse(headX - headR * 0.2, headY - headR * 0.5, headR * 0.45, headR * 0.25);
        c.fill(skin.shade(1.25));
        eye(c, headX + headR * 0.45, headY - 2, headR * 0.25, o, deadEyes(pose));
        mouth(c, headX + headR * 0.45, headY + headR * 0.5, headR * 0.7, pose.attacking ? 2 + 5 * pose.lunge : 1 + 3 * pose.fall, o);
        accessory(c, look, headX, headY, headR, true);
        limb(c, 6, -14, reach, -12 + armDrop, armW, skin, o);
        c.ellipse(reach, -12 + armDrop, armW * 0.75, armW * 0.75);
        c.fillOutlined(skin.shade(0.9), o);
    }
    cairo_restore(cr);
}

void drawDog(Canvas& c, const Look& look, View view, const Pose& pose)
{
    const double o = look.outline;
    const double swing = std::sin(pose.phase);
    const double bob = std::fabs(std::cos(pose.phase)) * 3;
    const Colour skin = look.skin;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, -bob);
    if (view == View::Side) {
        cairo_translate(cr, 10 * pose.lunge, -6 * pose.lunge + 26 * pose.fall);   // dying, it sinks to the ground
        cairo_rotate(cr, -0.12 * pose.lunge + 0.1 * pose.fall);
        // legs: far pair darker, near pair in front; diagonal pairs move together; dying, they splay
        for (int pass = 0; pass < 2; ++pass)
            for (int leg = 0; leg < 2; ++leg) {
                const double hipX = leg == 0 ? 24 : -26;
                const double splay = (leg == 0 ? -1 : 1) * (1.1 + 0.3 * pass) * pose.fall;
                const double a = (pass == 0 ? -1 : 1) * (leg == 0 ? 1 : -1) * 0.5 * swing + splay;
                const Colour colour = pass == 0 ? shadowTone(skin, 0.4) : skin.shade(0.85);
                limb(c, hipX, 10, hipX + std::sin(a) * 30, 10 + std::cos(a) * 32, 8, colour, o);
            }
        // tail
        cairo_move_to(cr, -38, 0);
        cairo_curve_to(cr, -52, -6, -54, -20, -46 + 4 * swing, -26);
        c.stroke(palette::outline, 5 + 2 * o, true);
        c.stroke(skin.shade(0.85), 5);
        c.ellipse(0, 4, 40, 17);
        c.fillOutlined(skin, o);
        c.ellipse(-4, 12, 30, 7);
        c.fill(shadowTone(skin, 0.22));
        for (int i = 0; i < 3; ++i) {   // ribs showing through
            cairo_move_to(cr, -6 + i * 8, -2);
            cairo_line_to(cr, -9 + i * 8, 10);
            c.stroke(shadowTone(skin, 0.3), 1.6);
        }
        if (look.accessory == "spikes")
            for (int i = 0; i < 4; ++i) {
                const double x = -24 + i * 12;
                c.polygon({{x - 4, -11}, {x + 2, -24}, {x + 4, -11}});
                c.fillOutlined(palette::text.shade(0.8), o * 0.8);
            }
        // head with an open jaw on the lunge
        const double jaw = pose.attacking ? 0.15 + 0.55 * pose.lunge : 0.1 + 0.35 * pose.fall;
        cairo_save(cr);
        cairo_translate(cr, 40, -12);
        c.polygon({{-4, -12}, {6, -20}, {9, -8}});
        c.fillOutlined(shadowTone(skin, 0.22), o);
        cairo_save(cr);
        cairo_rotate(cr, jaw);
        c.roundedRect(0, 2, 24, 7, 3);
        c.fillOutlined(skin.shade(0.85), o);
        cairo_restore(cr);
        c.ellipse(0, 0, 14, 12);
        c.fillOutlined(skin, o);
        c.roundedRect(6, -6, 20, 9, 4);
        c.fillOutlined(skin, o);
        c.ellipse(25, -3, 3, 3);
        c.fill(palette::outline);
        for (double tx = 9; tx < 24; tx += 4) {
            c.polygon({{tx, 3}, {tx + 2, 7}, {tx + 4, 3}});
            c.fill(palette::text);
        }
        eye(c, 6, -5, 3.4, o, deadEyes(pose));
        cairo_restore(cr);
    } else {
        const double grow = 1 + 0.1 * pose.lunge;
        cairo_translate(cr, 0, 5 * pose.lunge);
        cairo_scale(cr, grow, grow);
        for (int s : {-1, 1}) {   // hind legs behind the chest
            limb(c, s * 16, 14, s * 19, 40 - std::max(0.0, -s * swing) * 6, 7, shadowTone(skin, 0.4), o);
        }
        c.ellipse(0, 12, 24, 22);
        c.fillOutlined(skin, o);
        c.ellipse(6, 16, 12, 14);
        c.fill(skin.shade(0.85));
        for (int s : {-1, 1}) {
            const double lift = std::max(0.0, s * swing) * 7;
            limb(c, s * 11, 20, s * 12, 46 - lift, 8, skin.shade(0.9), o);
            c.ellipse(s * 12, 46 - lift, 5, 3);
            c.fillOutlined(shadowTone(skin, 0.3), o * 0.6);
        }
        if (look.accessory == "spikes")
            for (int s : {-1, 1}) {
                c.polygon({{s * 18, -2}, {s * 30, -14}, {s * 24, 4}});
                c.fillOutlined(palette::text.shade(0.8), o * 0.8);
            }
        const double headY = -18;
        for (int s : {-1, 1}) {
            c.polygon({{s * 8, headY - 12}, {s * 20, headY - 30}, {s * 18, headY - 6}});
            c.fillOutlined(shadowTone(skin, 0.22), o);
        }
        c.ellipse(0, headY, 20, 17);
        c.fillOutlined(skin, o);
        c.ellipse(-7, headY - 9, 7, 4);
        c.fill(skin.shade(1.25));
        const double open = pose.attacking ? 2 + 9 * pose.lunge : 1.5;
        c.roundedRect(-9, headY + 4, 18, 8 + open, 4);
        c.fillOutlined(skin.shade(0.9), o);
        mouth(c, 0, headY + 9 + open / 2, 14, open, o);
        c.ellipse(0, headY + 4, 4, 3);
        c.fill(palette::outline);
        eye(c, -8, headY - 4, 4, o);
        eye(c, 8, headY - 4, 4, o);
    }
    cairo_restore(cr);
}

void drawFlyer(Canvas& c, const Look& look, View view, const Pose& pose)
{
    const double o = look.outline;
    const double flap = std::sin(pose.phase);
    const Colour skin = look.skin;
    const Colour wing = skin.shade(1.12);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, 4 * flap);
    auto wingShape = [&](int s, double tipY, const Colour& colour) {
        c.polygon({{s * 8, -10},
                   {s * 30, -18 + tipY * 0.5},
                   {s * 48, tipY},
                   {s * 40, tipY + 10},
                   {s * 30, 4 + tipY * 0.3},
                   {s * 22, 10},
                   {s * 14, 6}});
        c.fillOutlined(colour, o);
        cairo_move_to(cr, s * 8, -8);
        cairo_line_to(cr, s * 40, tipY + 4);
        c.stroke(colour.shade(0.7), 1.5);
    };
    const double tipY = (-26 * flap - 4) * (1 - pose.fall) + 2 * pose.fall;   // dying, the wings spread flat
    if (view == View::Front) {
        const double grow = 1 + 0.1 * pose.lunge;
        cairo_translate(cr, 0, 8 * pose.lunge);
        cairo_scale(cr, grow, grow);
        wingShape(-1, tipY, wing);
        wingShape(1, tipY, wing);
        for (int s : {-1, 1}) limb(c, s * 6, 14, s * (8 + 6 * pose.lunge), 34 + 6 * pose.lunge, 4, shadowTone(skin, 0.22), o);
        c.ellipse(0, 2, 14, 19);
        c.fillOutlined(skin, o);
        c.ellipse(-4, -6, 5, 7);
        c.fill(skin.shade(1.25));
        eye(c, -6, -6, 5, o);
        eye(c, 6, -6, 5, o);
        mouth(c, 0, 7, 12, pose.attacking ? 2 + 6 * pose.lunge : 1, o);
        if (look.accessory == "spikes")
            for (int s : {-1, 1}) {
                c.polygon({{s * 6, -15}, {s * 10, -30}, {s * 12, -12}});
                c.fillOutlined(palette::text.shade(0.8), o * 0.8);
            }
    } else {
        cairo_translate(cr, 10 * pose.lunge, 6 * pose.lunge + 30 * pose.fall);   // dying, it drops to the ground
        cairo_rotate(cr, 0.15 + 0.35 * pose.lunge + 0.2 * pose.fall);
        wingShape(-1, tipY + 6, shadowTone(skin, 0.2));
        limb(c, 2, 14, 10 + 10 * pose.lunge, 30 - 34 * pose.fall, 4, shadowTone(skin, 0.22), o);   // dead, the legs stick up
        c.ellipse(0, 2, 18, 14);
        c.fillOutlined(skin, o);
        c.ellipse(16, -4, 10, 9);
        c.fillOutlined(skin, o);
        c.polygon({{24, -2}, {34, 2}, {24, 4}});
        c.fillOutlined(palette::text.shade(0.8), o * 0.8);
        eye(c, 19, -6, 4, o, deadEyes(pose));
        wingShape(1, tipY, wing);
    }
    cairo_restore(cr);
}

// Frame width relative to the height, per kind and view.
double widthRatio(const std::string& kind, View view)
{
    if (kind == "dog") return view == View::Side ? 1.45 : 0.95;
    if (kind == "flyer") return 1.1;
    if (kind == "brute") return view == View::Side ? 1.05 : 1.0;
    return view == View::Side ? 0.95 : 0.75;
}

// A dying walker or brute falls on its back about its feet, head away from the way it faced, and
// comes to lie across the middle of its frame.
void fallBackwards(Canvas& c, const Pose& pose)
{
    constexpr double feetY = 47;
    cairo_translate(c.cr(), 42 * pose.fall, feetY);
    cairo_rotate(c.cr(), -M_PI / 2 * pose.fall);
    cairo_translate(c.cr(), 0, -feetY);
}

void drawBody(Canvas& c, const MonsterModel& model, View view, const Pose& pose, double scale)
{
    Look look{skinColour(model.skin), clothColour(model.resId), model.kind, model.accessory, 2.0 / scale};
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0 - 3);
    cairo_scale(c.cr(), scale, scale);
    if (pose.fall > 0 && model.kind != "dog" && model.kind != "flyer") fallBackwards(c, pose);
    if (model.kind == "dog")
        drawDog(c, look, view, pose);
    else if (model.kind == "flyer")
        drawFlyer(c, look, view, pose);
    else
        drawHumanoid(c, look, view, pose);
}

// The ground shadow under the feet (a flyer's lies smaller, far below it), then a thin pale rim
// around the dark outline so the body reads on dark and light ground alike, then the body. The
// dead have no rim: they sit back behind the living (and their sheet stays a third smaller).
Canvas drawFrame(const MonsterModel& model, View view, const Pose& pose)
{
    const int height = std::clamp(model.height, 64, 96);
    // A body lying on the ground needs more room across than one standing.
    const double ratio = pose.fall > 0 ? std::max(widthRatio(model.kind, view), 1.3) : widthRatio(model.kind, view);
    const int width = static_cast<int>(std::lround(height * ratio));
    const double scale = height / 112.0;   // room below the feet for the shadow
    Canvas body(width, height);
    drawBody(body, model, view, pose, scale);

    Canvas c(width, height);
    const bool flyer = model.kind == "flyer";
    const double shadowWidth = width * (flyer ? 0.22 + 0.2 * pose.fall : 0.36 + 0.08 * pose.fall) * (1 - 0.15 * std::fabs(std::sin(pose.phase)));
    c.ellipse(width / 2.0, height - 4.0, shadowWidth, flyer ? 2.5 : 3.5);
    c.fill(palette::coolShadow.withAlpha(0.55));
    cairo_t* cr = c.cr();
    const double rim = 1.5;
    const int rimPasses = pose.fall > 0 ? 0 : 8;
    for (int i = 0; i < rimPasses; ++i) {
        const double a = i * M_PI / 4;
        cairo_set_source_rgba(cr, palette::text.r, palette::text.g, palette::text.b, 0.35);
        cairo_mask_surface(cr, body.surface(), rim * std::cos(a), rim * std::sin(a));
    }
    c.blit(body, 0, 0);
    return c;
}

// The death's frames of one model: falling, then lying still (the game shows the stricken monster
// in its own last frame before them).
void addDeath(SpriteSheet& deaths, const MonsterModel& model)
{
    static const double fallCurve[paths::kMonsterDeathFrames] = {0.6, 1.0};
    for (int f = 0; f < paths::kMonsterDeathFrames; ++f) {
        Pose pose;
        pose.fall = fallCurve[f];
        deaths.add(paths::monsterDeathFrame(model.resId, f), drawFrame(model, View::Side, pose));
    }
}

bool drawModel(ArtJob& job, const MonsterModel& model)
{
    static const double lungeCurve[5] = {0.0, 0.45, 1.0, 0.6, 0.2};
    bool ok = true;
    for (int state = 0; state < 2; ++state)
        for (int dir = 0; dir < 2; ++dir) {
            SpriteSheet sheet;
            for (int f = 0; f < paths::kMonsterFrames; ++f) {
                Pose pose;
                pose.phase = f / 5.0 * 2 * M_PI;
                pose.attacking = state == 1;
                pose.lunge = state == 1 ? lungeCurve[f] : 0;
                if (state == 1) pose.phase = 0;
                sheet.add(paths::monsterFrame(model.resId, state, dir, f), drawFrame(model, dir == 0 ? View::Front : View::Side, pose));
            }
            ok = job.sheet(sheet, paths::monsterSheet(model.resId, state, dir)) && ok;
        }
    return ok;
}

}   // namespace

bool drawMonsters(ArtJob& job)
{
    bool ok = true;
    SpriteSheet deaths;
    for (const MonsterModel& model : job.catalog().monsters) {
        ok = drawModel(job, model) && ok;
        addDeath(deaths, model);
    }
    ok = job.sheet(deaths, paths::kMonsterDeathSheet) && ok;
    job.sample("monsters", paths::sheetTexture(paths::kMonsterDeathSheet));
    for (const MonsterModel& model : job.catalog().monsters)
        job.sample("monsters", paths::sheetTexture(paths::monsterSheet(model.resId, 0, 1)));
    if (!job.catalog().monsters.empty()) {
        const int first = job.catalog().monsters.front().resId;
        job.sample("monsters", paths::sheetTexture(paths::monsterSheet(first, 0, 0)));
        job.sample("monsters", paths::sheetTexture(paths::monsterSheet(first, 1, 1)));
    }
    return ok;
}

}   // namespace art
