// Weapons: the picture in the player's hands (seen from above, muzzle up) with its shooting frame,
// the large and small icons (side view), the name picture, and the sheet of bullets.
#include <cmath>
#include <cstdio>

#include "art/ArtJob.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

// Side view, muzzle to the right, drawn into the box (x, y, w, h).
void drawGunSide(Canvas& c, const std::string& kind, double x, double y, double w, double h)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 100.0, h / 50.0);
    const double o = 2.0 * 100.0 / w;
    const Colour metal = palette::steel;
    const Colour wood = palette::earth;
    const bool heavy = kind == "minigun" || kind == "rocket" || kind == "flamer";
    if (kind == "rocket") {
        c.roundedRect(4, 12, 92, 18, 6);
        c.fillOutlined(palette::monsterGreen.mix(palette::steel, 0.5), o);
        c.roundedRect(84, 9, 14, 24, 3);
        c.fillOutlined(metal.shade(0.8), o);
        c.roundedRect(30, 30, 10, 14, 2);
        c.fillOutlined(wood, o);
        c.roundedRect(40, 4, 16, 8, 2);
        c.fillOutlined(metal, o);
    } else if (kind == "flamer") {
        c.roundedRect(8, 14, 40, 22, 10);
        c.fillOutlined(palette::fireRed, o);
        c.roundedRect(44, 18, 48, 10, 3);
        c.fillOutlined(metal, o);
        c.roundedRect(88, 15, 10, 16, 3);
        c.fillOutlined(metal.shade(0.7), o);
        c.ellipse(96, 23, 3, 3);
        c.fill(palette::fireOrange);
        c.roundedRect(56, 28, 8, 16, 2);
        c.fillOutlined(wood.shade(0.8), o);
    } else {
        const double barrel = kind == "pistol" ? 40 : kind == "sniper" ? 98 : kind == "shotgun" ? 92 : 88;
        const double bodyStart = kind == "pistol" ? 30 : 22;
        c.roundedRect(bodyStart + 20, 16, barrel - bodyStart - 20, kind == "shotgun" ? 9 : 6, 2);
        c.fillOutlined(metal.shade(0.85), o);
        if (kind == "minigun")
            for (int i = 0; i < 3; ++i) {
                c.roundedRect(50, 12 + i * 5, 48, 4, 1.5);
                c.fillOutlined(metal.shade(0.7 + 0.1 * i), o * 0.6);
            }
        c.roundedRect(bodyStart, 12, kind == "pistol" ? 32 : 40, 14, 3);
        c.fillOutlined(kind == "laser" ? palette::player : metal, o);
        if (kind != "pistol" && kind != "minigun") {
            c.polygon({{bodyStart + 2, 14}, {4, 18}, {4, 32}, {bodyStart + 4, 24}});   // stock
            c.fillOutlined(kind == "laser" ? palette::coolShadow : wood, o);
        }
        c.polygon({{bodyStart + 6, 24}, {bodyStart + 14, 24}, {bodyStart + 10, 44}, {bodyStart + 2, 44}});   // grip
        c.fillOutlined(kind == "laser" ? palette::coolShadow : wood.shade(0.8), o);
        if (kind == "rifle" || kind == "smg") {
            c.polygon({{bodyStart + 22, 26}, {bodyStart + 30, 26}, {bodyStart + 34, 42}, {bodyStart + 26, 42}});
            c.fillOutlined(metal.shade(0.7), o);
        }
        if (kind == "grenade") {
            c.ellipse(bodyStart + 26, 30, 10, 10);
            c.fillOutlined(metal.shade(0.7), o);
        }
        if (kind == "minigun") {
            c.ellipse(bodyStart + 18, 34, 12, 10);
            c.fillOutlined(palette::gold.shade(0.7), o);
        }
        if (kind == "sniper") {
            c.roundedRect(bodyStart + 10, 4, 30, 7, 3);
            c.fillOutlined(palette::coolShadow, o);
            c.ellipse(bodyStart + 40, 7.5, 2, 3);
            c.fill(palette::playerLight);
        }
        if (kind == "laser") {
            for (int i = 0; i < 3; ++i) {
                c.roundedRect(bodyStart + 44 + i * 12, 14, 6, 10, 2);
                c.fillOutlined(palette::playerLight, o * 0.6);
            }
        }
        if (!heavy) {
            c.roundedRect(bodyStart + 4, 13.5, kind == "pistol" ? 24 : 32, 3, 1.5);
            c.fill(metal.shade(1.3));
        }
    }
    cairo_restore(cr);
}

// Seen from above: muzzle at the top. `recoil` shifts the gun down and lights the muzzle.
Canvas drawGunTop(const std::string& kind, bool recoil)
{
    const int h = kind == "pistol" ? 56 : kind == "sniper" ? 76 : 70;
    Canvas c(24, h);
    const double shift = recoil ? 3 : 0;
    const Colour metal = palette::steel;
    const double cx = 12;
    const bool wide = kind == "rocket" || kind == "flamer" || kind == "minigun" || kind == "grenade";
    const double barrelW = wide ? 10 : kind == "shotgun" ? 7 : 5;
    // barrel from the top
    c.roundedRect(cx - barrelW / 2, 2 + shift, barrelW, h * 0.5, 2);
    c.fillOutlined(kind == "rocket" ? palette::monsterGreen.mix(metal, 0.5) : metal.shade(0.85));
    if (kind == "minigun")
        for (int s : {-1, 1}) {
            cairo_move_to(c.cr(), cx + s * 2.5, 4 + shift);
            cairo_line_to(c.cr(), cx + s * 2.5, h * 0.5 + shift);
            c.stroke(palette::outline, 1);
        }
    // body, then the hands' grip and the stock at the bottom
    const Colour bodyColour = kind == "laser" ? palette::player : kind == "flamer" ? palette::fireRed : metal;
    c.roundedRect(cx - 9, h * 0.42 + shift, 18, h * 0.34, 4);
    c.fillOutlined(bodyColour);
    c.roundedRect(cx - 6, h * 0.45 + shift, 5, h * 0.26, 2);
    c.fill(bodyColour.shade(1.25));
    c.roundedRect(cx - 5, h * 0.74 + shift, 10, h * 0.24 - shift - 1, 3);
    c.fillOutlined(kind == "laser" ? palette::coolShadow : palette::earth);
    if (kind == "sniper") {
        c.roundedRect(cx - 3, h * 0.3 + shift, 6, h * 0.16, 2);
        c.fillOutlined(palette::coolShadow);
    }
    if (kind == "laser")
        for (int i = 0; i < 3; ++i) {
            c.roundedRect(cx - 4, 8 + i * 8 + shift, 8, 4, 1.5);
            c.fill(palette::playerLight);
        }
    if (recoil) {
        c.ellipse(cx, 3 + shift, barrelW * 0.45, 2);
        c.fill(palette::fireYellow);
    }
    return c;
}

Canvas drawIcon(const std::string& kind, int w, int h, bool framed)
{
    Canvas c(w, h);
    if (framed) {   // a soft floor shadow so the large icon sits in its cell
        c.ellipse(w / 2.0, h * 0.86, w * 0.4, h * 0.07);
        c.fill(palette::outline.withAlpha(0.35));
    }
    drawGunSide(c, kind, w * 0.04, h * 0.12, w * 0.92, h * 0.76);
    return c;
}

Canvas drawName(const std::string& name)
{
    const int size = 24;
    const auto [tw, th] = Canvas::measureText(name, size);
    Canvas c(std::max(tw + 8, 16), std::max(th + 6, 16));
    c.text(name, c.width() / 2.0, c.height() / 2.0, size, palette::gold, 2);
    return c;
}

// Bullets point up. The style follows the bullet's picture number.
Canvas drawBullet(int resId)
{
    const int kind = resId % 100;
    if (resId == 10114) {   // the beam
        Canvas c(8, 120);
        c.roundedRect(0.5, 0.5, 7, 119, 3.5);
        c.fill(palette::playerLight.withAlpha(0.7));
        c.roundedRect(2.5, 1, 3, 118, 1.5);
        c.fill(palette::white);
        return c;
    }
    if (resId == 10103 || resId == 10104 || resId == 10111) {   // scatter pellets
        Canvas c(6, 8);
        c.ellipse(3, 4, 2.4, 3.2);
        c.fillOutlined(palette::fireYellow, 1);
        return c;
    }
    if (resId == 10110) {   // the grenade: a round shell with a fuse band
        Canvas c(12, 16);
        c.ellipse(6, 8, 5, 7);
        c.fillOutlined(palette::monsterGreen.mix(palette::steel, 0.5), 1.5);
        cairo_rectangle(c.cr(), 1.5, 6, 9, 2.5);
        c.fill(palette::gold);
        return c;
    }
    if (resId == 10115) {   // the plasma bolt: a glowing ball with a short tail
        Canvas c(14, 24);
        c.polygon({{4, 10}, {7, 24}, {10, 10}});
        c.fill(palette::playerLight.withAlpha(0.6));
        c.ellipse(7, 7, 6, 6);
        c.fillOutlined(palette::player, 1.5);
        c.ellipse(7, 7, 3, 3);
        c.fill(palette::white);
        return c;
    }
    if (resId == 10106 || resId == 10108) {   // rockets and missiles
        Canvas c(10, 28);
        c.polygon({{5, 0}, {9, 8}, {9, 20}, {5, 18}, {1, 20}, {1, 8}});
        c.fillOutlined(palette::steel.shade(1.3), 1.5);
        c.polygon({{2, 20}, {5, 28}, {8, 20}});
        c.fill(palette::fireOrange);
        return c;
    }
    if (resId >= 10117) {   // boss bullets: glowing red shells
        Canvas c(14, 20);
        c.ellipse(7, 10, 6, 9);
        c.fillOutlined(palette::fireRed, 1.5);
        c.ellipse(7, 8, 3, 4);
        c.fill(palette::fireYellow);
        return c;
    }
    const bool big = kind % 3 == 0;
    Canvas c(big ? 10 : 6, big ? 20 : 16);
    const double w = c.width(), h = c.height();
    c.polygon({{w / 2, 0.5}, {w - 1, h * 0.3}, {w - 1, h - 1}, {1, h - 1}, {1, h * 0.3}});
    c.fillOutlined(kind % 2 ? palette::gold : palette::fireYellow, 1);
    c.roundedRect(w / 2 - 1, h * 0.35, 2, h * 0.5, 1);
    c.fill(palette::white.withAlpha(0.8));
    return c;
}

} // namespace

bool drawWeapons(ArtJob& job)
{
    bool ok = true;
    for (const WeaponModel& weapon : job.catalog().weapons) {
        const int n = weapon.resId;
        ok = job.png(drawGunTop(weapon.kind, false), paths::weaponPicture(n)) && ok;
        ok = job.png(drawGunTop(weapon.kind, true), paths::weaponShotFrame(n, 2)) && ok;
        ok = job.png(drawIcon(weapon.kind, 200, 100, true), paths::weaponIcon(n)) && ok;
        ok = job.png(drawIcon(weapon.kind, 80, 40, false), paths::weaponSmallIcon(n)) && ok;
        ok = job.png(drawName(weapon.name), paths::weaponName(weapon.nameResId)) && ok;
    }
    for (std::size_t i = 0; i < job.catalog().weapons.size(); i += 3) {
        const int n = job.catalog().weapons[i].resId;
        job.sample("weapons", paths::weaponIcon(n));
        job.sample("weapons", paths::weaponPicture(n));
    }
    if (!job.catalog().weapons.empty())
        job.sample("weapons", paths::weaponName(job.catalog().weapons.front().nameResId));

    SpriteSheet bullets;
    for (int resId : job.catalog().bullets)
        bullets.add(paths::bulletFrame(resId), drawBullet(resId));
    ok = job.sheet(bullets, paths::kBulletSheet) && ok;
    job.sample("weapons", paths::sheetTexture(paths::kBulletSheet));
    return ok;
}

} // namespace art
