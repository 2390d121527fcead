// Weapons: the picture in the player's hands (seen from above, muzzle up) with its shooting frame,
// the large and small icons (side view, muzzle right), the name picture, and the sheet of bullets.
// Every kind of gun has its own outline in all three views, and its bullet shares its colours; the
// quality tier shows in the trim colour, the pips on the large icon and the name's colour.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "art/ArtJob.h"
#include "art/ArtShapes.h"
#include "art/GunShapes.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

using Points = std::vector<std::pair<double, double>>;

namespace tone {
// The side views, top views and bullets draw from these shared tones, so changing one recolours a
// gun in its pictures and its shot together. Most are derived from the palette by shading or
// mixing and follow a palette change.
const Colour metal = palette::steel;
const Colour metalDark = palette::steel.shade(0.62);
const Colour metalLight = palette::steel.shade(1.35);
const Colour gunBlack = palette::outline.mix(palette::steel, 0.45);
const Colour wood = palette::earth;
const Colour woodDark = palette::earth.shade(0.72);
const Colour walnut = palette::rust.mix(palette::earth, 0.45);
const Colour olive = palette::monsterGreen.mix(palette::steel, 0.55);
const Colour brass = palette::gold.mix(palette::rust, 0.35);
const Colour gold = palette::gold;
const Colour goldDark = palette::gold.mix(palette::rust, 0.5);
const Colour energy = palette::playerLight;
const Colour plasma = palette::monsterPurple.shade(1.45);
const Colour tank = palette::fireRed;
const Colour rust = palette::rust;
const Colour coolShadow = palette::coolShadow;
}   // namespace tone

// ---- Side views: a 100 x 50 box, muzzle to the right ----

void sidePistol(Pen& p, const Colour& trim)
{
    // Painting order is depth order in these views: a later shape covers an earlier one. The guard
    // starts at y 28 and the slide reaches down to 29, so the slide hides the guard's upper edge
    // and the parts look joined.
    p.poly({{36, 29}, {52, 29}, {46, 48}, {30, 48}}, tone::woodDark);   // grip, raked back
    p.rect(50, 28, 13, 10, 4, tone::metalDark);                         // trigger guard
    // A spot in the outline colour stands in for the opening of the guard, since nothing is cut
    // out of the shape below it.
    p.dot(56, 32, 2.5, palette::outline);
    p.rect(28, 12, 52, 17, 3, tone::metal);   // slide
    p.shine(31, 15, 42, 3, tone::metal);
    for (double x : {33.0, 37.0, 41.0}) p.line(x, 18, x, 26, 1, tone::metalDark);   // grip serrations
    p.rect(78, 15, 7, 10, 1.5, tone::metalDark);                                    // muzzle
    p.rect(72, 8, 4, 4, 0.5, trim);                                                 // front sight
    p.rect(28, 9, 5, 4, 0.5, trim);                                                 // hammer
}

// Besides its own kind, this outline serves any kind that the side view table does not list, so a
// change here shows on those guns too.
void sideRifle(Pen& p, const Colour& trim)
{
    p.poly({{4, 20}, {26, 18}, {26, 28}, {4, 34}}, tone::wood);                // stock
    p.poly({{44, 27}, {54, 27}, {60, 44}, {52, 46}}, tone::rust.shade(0.8));   // curved magazine
    p.rect(24, 16, 32, 12, 2, tone::metal);                                    // receiver
    p.shine(26, 18, 26, 2.5, tone::metal);
    p.poly({{30, 27}, {36, 27}, {33, 40}, {27, 40}}, tone::woodDark);   // grip
    p.rect(56, 18, 20, 9, 3, tone::wood);                               // handguard
    p.rect(58, 14, 20, 3, 1, tone::metalDark);                          // gas tube
    p.rect(76, 20, 20, 4, 1.5, tone::metalDark);                        // barrel
    p.rect(88, 13, 3, 7, 0.5, trim);                                    // front sight post
    p.rect(94, 19, 4, 6, 1, tone::metal);                               // muzzle
}

void sideShotgun(Pen& p, const Colour& trim)
{
    p.poly({{2, 18}, {28, 17}, {28, 29}, {2, 36}}, tone::walnut);   // stock
    p.rect(26, 16, 22, 13, 3, tone::metal);                         // receiver
    p.shine(28, 18, 16, 2.5, tone::metal);
    p.poly({{30, 28}, {36, 28}, {34, 40}, {28, 40}}, tone::walnut.shade(0.8));   // grip
    // The tube ends at x 94 and the barrel at 98, so the barrel stands out 4 units further. Their
    // edges at y 23 and 22 leave a thin line between them.
    p.rect(46, 23, 48, 6, 2, tone::metalDark);                                   // magazine tube
    p.rect(46, 16, 52, 6, 2, tone::metal);                                       // barrel
    // Painted after the barrel and the tube because it wraps both. The grooves that follow run
    // from x 62 to 74 and y 24 to 30, inside the pump's 58 to 78 and 22 to 32.
    p.rect(58, 22, 20, 10, 3, tone::walnut);                                     // pump
    for (double x : {62.0, 66.0, 70.0, 74.0}) p.line(x, 24, x, 30, 0.8, tone::walnut.shade(0.7));
    p.rect(94, 14, 3, 3, 1, trim);   // bead sight
}

void sideSmg(Pen& p, const Colour& trim)
{
    // folding wire stock: a loop of rod
    cairo_move_to(p.c.cr(), 28, 19);
    cairo_line_to(p.c.cr(), 8, 20);
    cairo_line_to(p.c.cr(), 8, 32);
    cairo_line_to(p.c.cr(), 28, 27);
    // The loop is stroked twice: first wider by the pen's outline width, then at 4 in the gun's
    // colour, which leaves half the extra width showing as a border on either side. The path is
    // traced again for the second stroke because this call does not ask to keep it, unlike the top
    // view of the same gun.
    p.c.stroke(palette::outline, 4 + p.o);
    cairo_move_to(p.c.cr(), 28, 19);
    cairo_line_to(p.c.cr(), 8, 20);
    cairo_line_to(p.c.cr(), 8, 32);
    cairo_line_to(p.c.cr(), 28, 27);
    p.c.stroke(tone::gunBlack.shade(1.3), 4);
    // Covers the closed end of the wire loop at x 8, just as the receiver, starting at x 26,
    // covers the two open ends at x 28. Both must therefore come after the strokes.
    p.rect(4, 18, 6, 16, 2, tone::gunBlack);      // butt plate
    p.rect(46, 28, 7, 20, 1.5, tone::gunBlack);   // straight magazine
    p.rect(26, 15, 34, 14, 3, tone::gunBlack);    // receiver
    p.shine(28, 17, 28, 2.5, tone::gunBlack);
    p.poly({{32, 28}, {39, 28}, {37, 41}, {30, 41}}, tone::olive);   // grip
    p.rect(58, 17, 18, 9, 2, tone::metalDark);                       // perforated shroud
    for (double x : {61.0, 66.0, 71.0}) p.dot(x, 21.5, 1.4, palette::outline);
    p.rect(76, 19, 8, 5, 1.5, tone::metal);   // short barrel
    p.rect(40, 12, 10, 3, 1, trim);           // rear sight rail
}

void sideTwin(Pen& p, const Colour& trim)
{
    p.poly({{2, 22}, {14, 16}, {32, 18}, {32, 28}, {2, 38}}, tone::walnut);   // cheek stock
    p.shine(6, 22, 20, 2.5, tone::walnut);
    p.rect(30, 15, 16, 15, 4, tone::metalLight.shade(0.9));                      // action
    p.circle(38, 22, 3, trim);                                                   // engraved hinge
    p.poly({{34, 29}, {40, 29}, {38, 40}, {32, 40}}, tone::walnut.shade(0.8));   // grip
    // The two barrels are 6 units high and start at y 14 and 21, which leaves a gap of 1 so that
    // they read as two. The fore-end comes later and hides part of the lower one.
    p.rect(44, 14, 52, 6, 2, tone::metal);                                       // upper barrel
    p.rect(44, 21, 52, 6, 2, tone::metal);                                       // lower barrel
    p.rect(46, 25, 22, 7, 3, tone::walnut);                                      // fore-end
    p.rect(94, 13, 4, 15, 1, tone::metalDark);                                   // muzzles
    p.rect(60, 11, 34, 2.5, 1, trim);                                            // rib
}

void sideRocket(Pen& p, const Colour& trim)
{
    p.rect(8, 14, 74, 16, 5, tone::olive);   // tube
    p.shine(12, 16, 64, 3, tone::olive);
    p.rect(4, 11, 8, 22, 3, tone::olive.shade(0.8));                                // rear flare
    p.poly({{80, 13}, {90, 13}, {99, 22}, {90, 31}, {80, 31}}, palette::fireRed);   // warhead
    // The collar lies over the joint: the tube ends at x 82 and the warhead begins at 80, so this
    // strip from 80 to 84 hides where they overlap.
    p.rect(80, 13, 4, 18, 1, tone::metalDark);
    p.rect(36, 6, 14, 8, 2, tone::metalDark);   // sight box
    p.dot(47, 10, 1.6, trim);
    p.poly({{34, 29}, {41, 29}, {39, 42}, {32, 42}}, tone::woodDark);   // grip
    p.poly({{56, 29}, {62, 29}, {62, 40}, {56, 40}}, tone::woodDark);   // front grip
    p.rect(20, 16, 3, 12, 1, trim);                                     // band
}

void sideMachineGun(Pen& p, const Colour& trim)
{
    p.poly({{2, 20}, {22, 18}, {22, 28}, {4, 32}}, tone::gunBlack.shade(1.2));   // stock
    p.rect(20, 15, 36, 14, 3, tone::gunBlack);                                   // receiver
    p.shine(22, 17, 30, 2.5, tone::gunBlack);
    p.rect(30, 26, 16, 14, 2, tone::olive);                                        // ammo box
    // The rounds are 3 wide and 4 apart, and they reach from y 22 to 27. That bridges the
    // receiver, which ends at 29, and the box, which starts at 26, so they must be painted after
    // both.
    for (double x : {33.0, 37.0, 41.0}) p.rect(x, 22, 3, 5, 1, tone::brass);       // belt
    p.poly({{24, 28}, {30, 28}, {28, 40}, {22, 40}}, tone::gunBlack.shade(1.2));   // grip
    p.rect(56, 18, 40, 5, 2, tone::metalDark);                                     // long barrel
    p.rect(40, 10, 16, 3, 1, tone::metal);                                         // carry handle
    p.line(42, 13, 42, 15, 1.5, tone::metal);
    p.line(54, 13, 54, 15, 1.5, tone::metal);
    // Both legs start at the barrel's lower edge, y 23, and spread 6 units to either side by y 44.
    p.line(76, 23, 70, 44, 1.6, tone::metal);   // bipod
    p.line(76, 23, 82, 44, 1.6, tone::metal);
    p.rect(92, 16, 7, 9, 2, tone::metal);   // flash hider
    p.rect(60, 17, 3, 7, 1, trim);
}

void sideBlunderbuss(Pen& p, const Colour& trim)
{
    p.poly({{4, 22}, {30, 18}, {30, 28}, {8, 36}}, tone::wood);   // stubby stock
    p.rect(28, 15, 18, 14, 4, tone::metal);                       // lock
    p.poly({{32, 28}, {38, 28}, {36, 40}, {30, 40}}, tone::woodDark);
    // The outline widens from 10 units at the lock to 36 at the mouth, y 4 to 40. The lip painted
    // below has the same 36 units, so the two have to be changed together.
    p.poly({{44, 17}, {74, 16}, {96, 4}, {99, 4}, {99, 40}, {96, 40}, {74, 28}, {44, 27}}, tone::brass);   // bell
    p.shine(48, 18, 24, 2.5, tone::brass);
    p.rect(94, 4, 5, 36, 1.5, tone::brass.shade(0.8));             // bell lip
    for (double x : {56.0, 70.0}) p.rect(x, 15, 3, 14, 1, trim);   // bands
}

void sideGrenade(Pen& p, const Colour& trim)
{
    p.rect(2, 16, 6, 18, 2, tone::metalDark);      // butt pad
    p.line(8, 19, 26, 19, 2.5, tone::metalDark);   // skeleton stock
    p.line(8, 31, 26, 25, 2.5, tone::metalDark);
    p.rect(24, 15, 14, 14, 3, tone::olive);   // frame
    p.poly({{28, 28}, {34, 28}, {32, 40}, {26, 40}}, tone::olive.shade(0.8));
    p.circle(50, 24, 14, tone::olive.shade(0.85));   // revolving drum
    // Six chambers sit 60 degrees apart on a circle of radius 8.5, the first at (58.5, 24).
    // Neighbours are then 8.5 apart, more than their diameter of 6, and their outer edge at 11.5
    // stays inside the drum's 14.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.circle(50 + std::cos(a) * 8.5, 24 + std::sin(a) * 8.5, 3, tone::metalDark);
    }
    p.circle(50, 24, 2.5, trim);
    // Starts at x 62 while the drum reaches 64, so painting it after the drum makes the barrel
    // overlap the drum's edge with no gap.
    p.rect(62, 15, 34, 14, 3, tone::olive);   // fat barrel
    p.shine(64, 17, 28, 2.5, tone::olive);
    p.rect(92, 13, 6, 18, 2, tone::metalDark);                                  // muzzle
    p.poly({{72, 28}, {78, 28}, {78, 40}, {72, 40}}, tone::olive.shade(0.8));   // fore grip
}

void sideSniper(Pen& p, const Colour& trim)
{
    p.poly({{2, 18}, {10, 18}, {16, 26}, {26, 20}, {26, 30}, {2, 36}}, tone::coolShadow.shade(1.2));   // thumbhole stock
    p.rect(24, 19, 22, 10, 2, tone::coolShadow);                                                       // action
    p.poly({{30, 28}, {35, 28}, {33, 38}, {28, 38}}, tone::coolShadow.shade(1.2));
    p.rect(44, 21, 50, 3.5, 1.5, tone::metalDark);   // long barrel
    p.rect(92, 19, 7, 7, 1, tone::metal);            // muzzle brake
    p.rect(20, 9, 32, 7, 3, tone::gunBlack);         // scope
    p.rect(16, 8, 6, 9, 2, tone::gunBlack);
    p.rect(50, 7, 7, 11, 2, tone::gunBlack);
    p.dot(54, 12.5, 2.2, trim);                 // lens glint
    // The rings fill the space between the scope's lower edge at y 16 and the action's upper edge
    // at 19; without them the scope would float.
    p.line(30, 16, 30, 19, 1.5, tone::metal);   // scope rings
    p.line(44, 16, 44, 19, 1.5, tone::metal);
    p.line(60, 24, 76, 27, 1.3, tone::metal);   // folded bipod
}

void sideDrumGun(Pen& p, const Colour& trim)
{
    p.poly({{4, 18}, {24, 16}, {24, 30}, {4, 32}}, tone::gunBlack.shade(1.2));   // stock
    p.rect(22, 13, 36, 17, 2, tone::gunBlack);                                   // boxy body
    p.shine(24, 15, 30, 2.5, tone::gunBlack);
    // Slanted stripes along the body's lower edge: the foot of each is shifted 3 units to the
    // right. The last runs from x 50 to 57, just inside the body's end at 58. The drum is painted
    // later and covers part of them.
    for (double x : {26.0, 34.0, 42.0, 50.0}) p.poly({{x, 28}, {x + 4, 28}, {x + 7, 30}, {x + 3, 30}}, palette::fireOrange);
    p.circle(44, 38, 10, tone::metalDark);   // drum magazine
    p.circle(44, 38, 4, trim);
    p.poly({{26, 29}, {32, 29}, {30, 40}, {24, 40}}, tone::gunBlack.shade(1.2));       // grip
    p.rect(56, 15, 40, 9, 2, tone::metal);                                             // thick barrel
    p.rect(58, 12, 30, 4, 1, tone::metalDark);                                         // heat shield
    for (double x : {62.0, 70.0, 78.0, 86.0}) p.dot(x, 19.5, 1.6, palette::outline);   // vents
    p.rect(94, 13, 5, 13, 1.5, tone::metalDark);
}

void sideGatling(Pen& p, const Colour& trim)
{
    p.rect(6, 10, 30, 24, 8, tone::gold);   // motor housing
    p.shine(10, 12, 22, 3, tone::gold);
    p.circle(16, 22, 5, tone::goldDark);
    p.rect(14, 2, 18, 4, 2, tone::metalDark);   // carry handle
    p.line(16, 5, 16, 10, 1.5, tone::metalDark);
    p.line(30, 5, 30, 10, 1.5, tone::metalDark);
    // Barrels of height 5 start at y 12, 19 and 26, so gaps of 2 remain between them. The middle
    // one takes the lighter metal to look nearest.
    for (int i = 0; i < 3; ++i) p.rect(34, 12 + i * 7, 62, 5, 2, i == 1 ? tone::metal : tone::metalDark);   // barrels
    // The rings run from y 10 to 34, past the barrel bundle at 12 to 31 on both sides, so they
    // appear to clasp it. They need to follow the barrels.
    for (double x : {44.0, 70.0, 92.0}) p.rect(x, 10, 5, 24, 1.5, tone::goldDark);                          // clamp rings
    p.rect(70, 9.5, 5, 3, 1, trim);
    p.poly({{20, 33}, {26, 33}, {24, 46}, {18, 46}}, tone::goldDark);          // grip
    for (double x : {30.0, 34.0, 38.0}) p.rect(x, 34, 3, 6, 1, tone::brass);   // belt
}

void sideCyclone(Pen& p, const Colour& trim)
{
    p.rect(6, 26, 40, 16, 8, tone::tank);   // fuel tank
    p.shine(10, 28, 30, 3, tone::tank);
    p.circle(38, 34, 4, palette::text);   // gauge
    p.line(38, 34, 40, 32, 0.8, palette::outline);
    p.rect(10, 14, 40, 12, 3, tone::metal);   // body
    p.poly({{20, 25}, {26, 25}, {24, 38}, {18, 38}}, tone::woodDark);
    p.rect(48, 16, 28, 8, 2, tone::metalDark);                      // nozzle
    p.poly({{74, 12}, {84, 8}, {84, 32}, {74, 28}}, tone::metal);   // flare
    p.oval(88, 20, 6, 15, tone::metalDark);                         // whirling fan
    // The blades start at y 8, 16, 24 and 32 and are 6 units deep, which leaves 2 between one and
    // the next. They carry the tier colour and must lie over the dark fan.
    for (int i = 0; i < 4; ++i) {
        const double y = 8 + i * 8;
        p.poly({{85, y}, {92, y + 2}, {91, y + 6}, {85, y + 4}}, trim);
    }
    p.dot(79, 29, 2, palette::fireOrange);   // pilot light
}

void sideLaser(Pen& p, const Colour& trim)
{
    p.poly({{4, 20}, {28, 14}, {28, 30}, {8, 34}}, tone::coolShadow.shade(1.3));                         // stock
    p.poly({{26, 12}, {70, 14}, {86, 19}, {86, 25}, {70, 30}, {26, 32}}, tone::coolShadow.shade(1.5));   // wedge body
    p.rect(30, 20, 46, 4, 2, tone::energy);                                                              // glow strip
    p.dot(34, 22, 1.2, palette::white);
    // The fins are 5 units wide at the foot and 4 at the tip, and the tip is shifted towards the
    // stock, so they lean back from the muzzle.
    for (double x : {36.0, 44.0, 52.0, 60.0}) p.poly({{x, 12.5}, {x + 5, 13}, {x + 3, 7}, {x - 1, 7}}, tone::metal);   // fins
    p.poly({{34, 31}, {40, 31}, {38, 42}, {32, 42}}, tone::coolShadow);
    p.rect(84, 17, 8, 10, 2, tone::metal);   // emitter
    p.circle(94, 22, 4, tone::energy);       // lens
    p.dot(93, 21, 1.5, palette::white);
    p.rect(26, 12, 6, 20, 2, trim);   // tier band
}

void sidePlasma(Pen& p, const Colour& trim)
{
    p.poly({{4, 22}, {22, 16}, {22, 30}, {6, 34}}, tone::coolShadow.shade(1.3));   // stock
    p.circle(28, 22, 11, tone::plasma.shade(0.7));                                 // orb chamber
    p.circle(28, 22, 7, tone::plasma);
    p.dot(26, 20, 2.5, palette::white);
    p.rect(38, 16, 44, 12, 3, tone::coolShadow.shade(1.5));   // barrel
    // The coils reach from y 10 to 34, 6 units beyond the barrel above and below, so they seem to
    // wind around it. The tier strip is painted last in this view and crosses over them.
    for (double x : {46.0, 58.0, 70.0}) {                     // coils
        p.rect(x, 10, 6, 24, 2, tone::plasma);
        p.shine(x + 1, 12, 2, 18, tone::plasma);
    }
    p.poly({{80, 14}, {92, 10}, {96, 10}, {96, 34}, {92, 34}, {80, 30}}, tone::metal);   // emitter horn
    p.rect(86, 18, 10, 8, 2, tone::plasma);
    p.poly({{34, 31}, {40, 31}, {38, 42}, {32, 42}}, tone::coolShadow);
    p.rect(38, 28, 44, 3, 1, trim);
}

void sideCannon(Pen& p, const Colour& trim)
{
    p.circle(8, 22, 6, tone::goldDark);                                                // cascabel knob
    p.poly({{12, 10}, {30, 8}, {88, 13}, {88, 31}, {30, 36}, {12, 34}}, tone::gold);   // tapered barrel
    p.shine(16, 12, 60, 3, tone::gold);
    // Both bands have the same 28 units of height while the barrel tapers. The rear one matches
    // the barrel there, and the front one stands out by about 2 units on either side.
    for (double x : {28.0, 54.0}) p.rect(x, 8, 5, 28, 1.5, tone::goldDark);   // bands
    p.rect(86, 10, 12, 24, 4, tone::gold);                                    // muzzle swell
    p.dot(97, 22, 4, palette::outline);
    p.poly({{36, 34}, {44, 34}, {42, 46}, {34, 46}}, palette::rust);   // grip
    p.rect(40, 4, 16, 5, 2, palette::rust);                            // shoulder brace
    p.rect(64, 11, 4, 22, 1, trim);
}

using SideView = void (*)(Pen&, const Colour&);
// Keys are the weapon kinds. The same spellings appear in the top view table and in weaponBullet,
// so a new kind needs an entry in all three places; a forgotten one raises no error and silently
// gets the rifle's views or the default bullet.
const std::map<std::string, SideView> kSideViews = {
    {"pistol", sidePistol},   {"rifle", sideRifle},   {"shotgun", sideShotgun}, {"smg", sideSmg},
    {"twin", sideTwin},       {"rocket", sideRocket}, {"mg", sideMachineGun},   {"blunderbuss", sideBlunderbuss},
    {"grenade", sideGrenade}, {"sniper", sideSniper}, {"drumgun", sideDrumGun}, {"gatling", sideGatling},
    {"cyclone", sideCyclone}, {"laser", sideLaser},   {"plasma", sidePlasma},   {"cannon", sideCannon},
};

// Never returns null: an unknown kind yields the rifle, so callers can call the result directly.
SideView sideView(const std::string& kind)
{
    auto view = kSideViews.find(kind);
    return view == kSideViews.end() ? sideRifle : view->second;
}

// ---- Top views: 24 px wide, muzzle at the top; `y` runs down from the muzzle ----

struct TopView {
    // Height in pixels of the finished picture, from 52 for the pistol to 78 for the sniper.
    // drawGunTop sizes the canvas with it and also derives the recoil squeeze from it, so the
    // shapes have to fit within it.
    int height;
    // Paints the gun at rest, at full height. It knows nothing of recoil, since drawGunTop sets
    // the transform before calling it; the colour it receives is that of the quality tier.
    std::function<void(Pen&, const Colour&)> draw;
};

// Half of the 24 px canvas width that drawGunTop uses, so both must change together. The bullet
// painter slug has a local variable of the same name that hides this one.
constexpr double cx = 12;   // the top views' middle line

const std::map<std::string, TopView>& topViews()
{
    // Built on the first call and kept for the rest of the run, which is why topView can hand out
    // references into it.
    static const std::map<std::string, TopView> views = {
        {"pistol",
         {52,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 4, 3, 8, 30, 2, tone::metal);
              p.shine(cx - 2.5, 6, 2, 22, tone::metal);
              p.rect(cx - 1.5, 5, 3, 3, 1, trim);
              p.rect(cx - 5, 30, 10, 18, 3, tone::woodDark);
          }}},
        {"rifle",
         {70,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 1.5, 2, 3, 22, 1, tone::metalDark);
              p.rect(cx - 3, 8, 6, 3, 1, trim);
              p.rect(cx - 3.5, 20, 7, 16, 2, tone::wood);
              // The magazine's inner edge at cx + 4 lies under the receiver, which reaches cx +
              // 4.5 and is painted next, so it seems to come out from below.
              p.poly({{cx + 4, 38}, {cx + 10, 40}, {cx + 9, 48}, {cx + 4, 47}}, tone::rust.shade(0.8));   // magazine
              p.rect(cx - 4.5, 34, 9, 20, 2, tone::metal);
              p.shine(cx - 3, 36, 2, 15, tone::metal);
              p.poly({{cx - 4, 52}, {cx + 4, 52}, {cx + 5, 68}, {cx - 5, 68}}, tone::wood);
          }}},
        {"shotgun",
         {70,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 2.5, 2, 5, 38, 1.5, tone::metal);   // one barrel, its tube under it
              p.rect(cx - 1, 2, 2, 3, 1, trim);
              // At 16 px this is the widest part of the gun and is what tells it from the rifle at
              // a glance. The barrel has to be painted first so that the pump covers it.
              p.rect(cx - 8, 14, 16, 16, 4, tone::walnut);   // the wide pump
              for (double y : {18.0, 22.0, 26.0}) p.line(cx - 6, y, cx + 6, y, 0.8, tone::walnut.shade(0.7));
              p.rect(cx - 5, 38, 10, 12, 2, tone::metal);
              p.poly({{cx - 5, 48}, {cx + 5, 48}, {cx + 6, 68}, {cx - 6, 68}}, tone::walnut);
          }}},
        {"smg",
         {54,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 1.5, 2, 3, 8, 1, tone::metal);
              p.rect(cx - 3.5, 8, 7, 12, 2, tone::metalDark);
              for (double y : {11.0, 15.0}) p.dot(cx, y, 1.2, palette::outline);
              // Reaches inwards to cx - 3, and the receiver painted next starts at cx - 5, so its
              // inner 2 px are hidden and 4 px stick out at the side.
              p.rect(cx - 9, 22, 6, 8, 1.5, tone::gunBlack);   // magazine out to the side
              p.rect(cx - 5, 18, 10, 18, 3, tone::gunBlack);
              p.rect(cx - 1.5, 20, 3, 6, 1, trim);
              cairo_rectangle(p.c.cr(), cx - 4, 36, 8, 15);   // wire stock
              // Passing true keeps the rectangle as the current path, so the second stroke can use
              // it again. The wide dark stroke under the narrow one leaves 0.8 px of border on
              // either side of the wire.
              p.c.stroke(palette::outline, 3.2, true);
              p.c.stroke(tone::gunBlack.shade(1.4), 1.6);
          }}},
        {"twin",
         {70,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 5, 2, 4.5, 36, 1.5, tone::metal);
              p.rect(cx + 0.5, 2, 4.5, 36, 1.5, tone::metal);
              // The barrels stop 0.5 px short of the middle line on either side; this 1.6 px rib
              // covers the 1 px gap between them for most of its length.
              p.rect(cx - 0.8, 4, 1.6, 30, 0.8, trim);
              p.rect(cx - 6, 22, 12, 14, 3, tone::walnut);
              p.rect(cx - 6, 36, 12, 12, 3, tone::metalLight.shade(0.9));
              p.dot(cx, 42, 2, trim);
              p.poly({{cx - 5, 47}, {cx + 5, 47}, {cx + 6, 68}, {cx - 6, 68}}, tone::walnut);
          }}},
        {"rocket",
         {72,
          [](Pen& p, const Colour& trim) {
              p.poly({{cx - 5, 12}, {cx, 1}, {cx + 5, 12}}, palette::fireRed);
              // The tube starts at y 10 while the warhead's base is at 12, so painting it second
              // tucks the base inside the tube.
              p.rect(cx - 6, 10, 12, 56, 4, tone::olive);
              p.shine(cx - 4, 14, 2.5, 46, tone::olive);
              p.rect(cx - 6, 30, 12, 3, 1, trim);
              p.rect(cx + 5, 24, 5, 10, 1.5, tone::metalDark);   // sight box
              p.rect(cx - 7.5, 62, 15, 8, 3, tone::olive.shade(0.8));
          }}},
        {"mg",
         {74,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 2.5, 2, 5, 7, 1.5, tone::metal);
              p.rect(cx - 1.5, 8, 3, 24, 1, tone::metalDark);
              p.line(cx - 1, 24, cx - 8, 34, 1.4, tone::metal);   // bipod
              p.line(cx + 1, 24, cx + 8, 34, 1.4, tone::metal);
              p.rect(cx - 11, 36, 7, 12, 1.5, tone::olive);   // ammo box
              p.rect(cx - 5, 30, 10, 24, 2, tone::gunBlack);
              p.rect(cx - 1.5, 34, 3, 6, 1, trim);
              p.rect(cx + 4, 38, 6, 3, 1, tone::brass);   // belt
              p.rect(cx - 4, 52, 8, 20, 2, tone::gunBlack.shade(1.2));
          }}},
        {"blunderbuss",
         {60,
          [](Pen& p, const Colour& trim) {
              // The mouth is 22 px wide and so leaves 1 px of canvas on either side, which is room
              // for the outline. A wider bell would be cut off.
              p.poly({{cx - 11, 2}, {cx + 11, 2}, {cx + 4, 22}, {cx - 4, 22}}, tone::brass);   // bell
              p.rect(cx - 11, 1, 22, 4, 2, tone::brass.shade(0.8));
              p.rect(cx - 4, 20, 8, 16, 2, tone::brass);
              p.rect(cx - 4, 26, 8, 3, 1, trim);
              p.poly({{cx - 5, 34}, {cx + 5, 34}, {cx + 6, 58}, {cx - 6, 58}}, tone::wood);
          }}},
        {"grenade",
         {66,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 5, 2, 10, 20, 3, tone::olive);
              p.rect(cx - 5.5, 1, 11, 4, 1.5, tone::metalDark);
              p.circle(cx, 33, 10.5, tone::olive.shade(0.85));   // drum
              // Same ring of six as in the side view, scaled down: radius 6 puts neighbours 6 px
              // apart, more than their 4.4 px diameter, and keeps them inside the drum's 10.5.
              for (int i = 0; i < 6; ++i) {
                  const double a = i * M_PI / 3;
                  p.circle(cx + std::cos(a) * 6, 33 + std::sin(a) * 6, 2.2, tone::metalDark);
              }
              p.dot(cx, 33, 1.8, trim);
              p.line(cx - 3, 44, cx - 3, 63, 2, tone::metalDark);   // skeleton stock
              p.line(cx + 3, 44, cx + 3, 63, 2, tone::metalDark);
              p.rect(cx - 5, 60, 10, 5, 2, tone::metalDark);
          }}},
        {"sniper",
         {78,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 3, 2, 6, 6, 1.5, tone::metal);
              p.rect(cx - 1.2, 6, 2.4, 36, 1, tone::metalDark);
              p.line(cx - 3, 30, cx - 3, 42, 1, tone::metal);   // folded bipod
              p.line(cx + 3, 30, cx + 3, 42, 1, tone::metal);
              p.rect(cx - 4, 40, 8, 16, 2, tone::coolShadow);
              p.rect(cx - 3, 32, 6, 24, 3, tone::gunBlack);   // scope
              p.dot(cx, 34, 1.8, trim);
              p.poly({{cx - 4, 54}, {cx + 4, 54}, {cx + 5, 76}, {cx - 5, 76}}, tone::coolShadow.shade(1.2));
              // The hole is painted in the outline colour over the stock, not cut through it, so
              // the background does not show there.
              p.rect(cx - 2, 62, 4, 6, 1.5, palette::outline);   // thumbhole
          }}},
        {"drumgun",
         {66,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 3.5, 2, 7, 24, 1.5, tone::metal);
              p.rect(cx - 4.5, 4, 9, 3, 1, tone::metalDark);
              for (double y : {11.0, 16.0, 21.0}) p.dot(cx, y, 1.2, palette::outline);
              // The drum is 22 px wide and the body painted over it 14, so 4 px of the drum show
              // on either side.
              p.oval(cx, 40, 11, 7, tone::metalDark);   // drum underneath
              p.rect(cx - 7, 24, 14, 24, 2, tone::gunBlack);
              for (double y : {28.0, 36.0, 44.0}) p.rect(cx - 6, y, 12, 2, 1, palette::fireOrange);
              p.rect(cx - 2, 30, 4, 4, 1, trim);
              p.rect(cx - 5, 46, 10, 18, 2, tone::gunBlack.shade(1.2));
          }}},
        {"gatling",
         {72,
          [](Pen& p, const Colour& trim) {
              // These values are offsets from the middle line. Barrels 4 px wide at steps of 4.5
              // leave half a pixel between them, and the comparison with 0 picks out the middle
              // one for the lighter metal.
              for (double x : {-4.5, 0.0, 4.5}) p.rect(cx + x - 2, 2, 4, 30, 1.5, x == 0 ? tone::metal : tone::metalDark);
              for (double y : {6.0, 20.0}) p.rect(cx - 7.5, y, 15, 3.5, 1.5, tone::goldDark);
              // Sits on the rear clamp ring, at the same y and height, so the tier colour shows as
              // a mark in the middle of that ring.
              p.rect(cx - 2, 20, 4, 3.5, 1, trim);
              p.rect(cx - 8, 30, 16, 24, 6, tone::gold);   // motor housing
              p.shine(cx - 5.5, 33, 3, 17, tone::gold);
              p.rect(cx - 11, 38, 22, 3.5, 1.5, tone::metalDark);   // handle across
              p.rect(cx + 7, 46, 4, 12, 1.5, tone::brass);          // belt
              p.rect(cx - 4, 54, 8, 16, 2, tone::goldDark);
          }}},
        {"cyclone",
         {68,
          [](Pen& p, const Colour& trim) {
              p.oval(cx, 7, 11, 5, tone::metalDark);   // whirling fan
              for (double x : {-7.0, -2.0, 3.0}) p.poly({{cx + x, 4}, {cx + x + 4, 5}, {cx + x + 3, 10}, {cx + x - 1, 9}}, trim);
              p.poly({{cx - 7, 10}, {cx + 7, 10}, {cx + 4, 18}, {cx - 4, 18}}, tone::metal);
              p.rect(cx - 3, 16, 6, 14, 1.5, tone::metalDark);
              p.rect(cx - 7.5, 28, 15, 28, 7, tone::tank);   // fuel tank
              p.shine(cx - 5, 31, 3, 20, tone::tank);
              p.circle(cx + 2, 44, 3, palette::text);
              p.rect(cx - 3.5, 54, 7, 12, 2, tone::woodDark);
          }}},
        {"laser",
         {74,
          [](Pen& p, const Colour& trim) {
              p.circle(cx, 6, 4, tone::energy);   // lens
              p.dot(cx - 1, 5, 1.4, palette::white);
              p.rect(cx - 3, 8, 6, 6, 1.5, tone::metal);
              p.poly({{cx - 3, 13}, {cx + 3, 13}, {cx + 7, 50}, {cx - 7, 50}}, tone::coolShadow.shade(1.5));   // wedge
              for (double y : {20.0, 28.0, 36.0, 44.0}) {                                                      // fins
                  // The term (y - 13) / 10 moves the fins outwards at about the rate the wedge
                  // widens, which is 4 px per side from y 13 to 50. It adds 0.7 px at y 20 and 3.1
                  // px at y 44. The next line mirrors the shape for the right side.
                  p.poly({{cx - 5 - (y - 13) / 10, y}, {cx - 9 - (y - 13) / 10, y + 2}, {cx - 4 - (y - 13) / 10, y + 4}}, tone::metal);
                  p.poly({{cx + 5 + (y - 13) / 10, y}, {cx + 9 + (y - 13) / 10, y + 2}, {cx + 4 + (y - 13) / 10, y + 4}}, tone::metal);
              }
              p.rect(cx - 1.2, 16, 2.4, 30, 1.2, tone::energy);
              p.rect(cx - 7, 48, 14, 4, 1.5, trim);
              p.rect(cx - 4, 50, 8, 22, 2, tone::coolShadow.shade(1.3));
          }}},
        {"plasma",
         {70,
          [](Pen& p, const Colour& trim) {
              p.poly({{cx - 7, 2}, {cx + 7, 2}, {cx + 4, 10}, {cx - 4, 10}}, tone::metal);   // emitter horn
              p.rect(cx - 3, 2, 6, 4, 1, tone::plasma);
              p.rect(cx - 4, 9, 8, 30, 2, tone::coolShadow.shade(1.5));
              // Coils 16 px wide over an 8 px barrel stick out 4 px on either side. They start 9
              // px apart and are 5 px long, so 4 px of barrel show between them.
              for (double y : {12.0, 21.0, 30.0}) p.rect(cx - 8, y, 16, 5, 2, tone::plasma);   // coils
              p.circle(cx, 47, 9, tone::plasma.shade(0.7));                                    // orb chamber
              p.circle(cx, 47, 5.5, tone::plasma);
              p.dot(cx - 1.5, 45.5, 2, palette::white);
              p.rect(cx - 4, 38, 8, 2.5, 1, trim);
              p.rect(cx - 4, 55, 8, 13, 2, tone::coolShadow.shade(1.3));
          }}},
        {"cannon",
         {70,
          [](Pen& p, const Colour& trim) {
              p.rect(cx - 8, 1, 16, 8, 3, tone::gold);   // muzzle swell
              p.dot(cx, 4, 3.5, palette::outline);
              // Widens from 11 px behind the muzzle to 16 px at the rear. The bands painted over
              // it are 16 px wide throughout, so the front one stands out further than the rear
              // one.
              p.poly({{cx - 5.5, 8}, {cx + 5.5, 8}, {cx + 8, 54}, {cx - 8, 54}}, tone::gold);   // tapered barrel
              p.shine(cx - 4, 12, 2.5, 38, tone::gold);
              for (double y : {20.0, 40.0}) p.rect(cx - 8, y, 16, 4, 1.5, tone::goldDark);
              p.rect(cx - 7, 30, 14, 3, 1, trim);
              p.rect(cx + 7, 32, 5, 10, 2, palette::rust);   // side handle
              p.circle(cx, 60, 7, tone::goldDark);           // cascabel
          }}},
    };
    return views;
}

// Falls back to the rifle for an unknown kind, as sideView does, so the hand picture and the icon
// of such a weapon still agree. The rifle entry must stay in the table, because at() throws if its
// key is gone.
const TopView& topView(const std::string& kind)
{
    auto view = topViews().find(kind);
    return view == topViews().end() ? topViews().at("rifle") : view->second;
}

// The muzzle's glow in the shooting frame: fire for powder guns, the energy colour for the
// energy guns.
Colour muzzleGlow(const std::string& kind)
{
    if (kind == "laser") return tone::energy;
    if (kind == "plasma") return tone::plasma;
    // Applies to any kind not named above, including an unknown one, which is drawn as a rifle.
    return palette::fireYellow;
}

// Seen from above: muzzle at the top. `recoil` shifts the gun down and lights the muzzle.
Canvas drawGunTop(const WeaponModel& weapon, bool recoil)
{
    // Taken by reference from the lasting table, so the std::function is not copied for each
    // picture.
    const TopView& view = topView(weapon.kind);
    Canvas c(24, view.height);
    const double shift = recoil ? 3 : 0;
    if (recoil) {   // the glow first, so the muzzle stands in front of it
        // Drawn before the transform below, so the glow stays at the top of the canvas while the
        // gun moves down from it.
        c.ellipse(12, 4, 7, 4);
        c.fill(muzzleGlow(weapon.kind).withAlpha(0.9));
        c.ellipse(12, 4, 3.5, 2);
        c.fill(palette::white);
    }
    cairo_save(c.cr());
    cairo_translate(c.cr(), 0, shift);
    // Squeezes the gun by the amount it was shifted, so its lower end stays on the canvas. For the
    // pistol, 52 px high, the factor is 49/52: its muzzle edge moves from y 3 to about 5.8, while
    // a point at y 52 stays at 52. Without recoil the factor is 1.
    cairo_scale(c.cr(), 1, (view.height - shift) / view.height);
    Pen pen(c, 1.5);
    view.draw(pen, tierColour(weapon.quality));
    cairo_restore(c.cr());
    return c;
}

// The large icon carries the tier as pips along its foot; both icons sit on a floor shadow.
Canvas drawIcon(const WeaponModel& weapon, int w, int h, bool large)
{
    Canvas c(w, h);
    // Sizes are fractions of the canvas, so both icons share one layout. At 200 x 100 the shadow
    // is centred at (100, 86) with radii 80 and 7. It comes first so that the gun stands over it.
    c.ellipse(w / 2.0, h * 0.86, w * 0.4, h * 0.07);
    c.fill(palette::outline.withAlpha(0.35));
    // The gun's box on the large icon is 184 x 80 px at (8, 8), and on the small one 73.6 x 32 at
    // (3.2, 3.2). The thinner outline on the small icon keeps its details from filling up.
    drawGunSide(c, weapon.kind, weapon.quality, w * 0.04, h * 0.08, w * 0.92, h * 0.8, large ? 2.0 : 1.2);
    if (large)
        for (int i = 0; i <= std::clamp(weapon.quality, 0, 4); ++i) {
            // Pips run from right to left, one more than the quality: quality 2 on the 200 px icon
            // puts them at x 188, 175 and 162. They are 10 px wide at steps of 13, so 3 px stay
            // free between them. The clamp keeps the count between one and five.
            const double x = w - 12 - i * 13, y = h - 9;
            c.polygon({{x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}});
            c.fillOutlined(tierColour(weapon.quality), 1.5);
        }
    return c;
}

Canvas drawName(const WeaponModel& weapon)
{
    const int size = 24;
    const auto [tw, th] = Canvas::measureText(weapon.name, size);
    // Leaves 4 px at the sides and 3 px above and below the measured text; text measuring 100 x 20
    // gives a 108 x 26 picture. The floor of 16 keeps the canvas from shrinking to almost nothing
    // for an empty or very short name.
    Canvas c(std::max(tw + 8, 16), std::max(th + 6, 16));
    c.text(weapon.name, c.width() / 2.0, c.height() / 2.0, size, weapon.quality >= 4 ? palette::gold : tierColour(weapon.quality), 2);
    return c;
}

// ---- Bullets, pointing up, in their weapon's colours ----

Canvas slug(int w, int h, const Colour& body, const Colour& tail)
{
    Canvas c(w, h);
    const double cx = w / 2.0;
    // The tail goes first because its broad end lies under the body. For a slug 12 px high it
    // starts at 6.6 and the body ends at about 8.4, so the lower 3.6 px or so remain visible.
    c.polygon({{cx - w * 0.25, h * 0.55}, {cx, double(h)}, {cx + w * 0.25, h * 0.55}});
    c.fill(tail.withAlpha(0.85));
    // A corner radius of half the body's width turns both ends into half circles.
    c.roundedRect(1, 1, w - 2, h * 0.62, (w - 2) / 2.0);
    c.fillOutlined(body, 1);
    c.roundedRect(cx - 1, 3, 2, h * 0.4, 1);
    c.fill(palette::white.withAlpha(0.85));
    return c;
}

Canvas pellet(int size, const Colour& body)
{
    Canvas c(size, size + 2);
    // The canvas is 2 px taller than wide, so the pellet is slightly long in the direction of
    // flight. Size 9 gives a body 7 px wide and 9 px high, with 1 px free on all sides for the
    // outline.
    c.ellipse(size / 2.0, size / 2.0 + 1, size / 2.0 - 1, size / 2.0);
    c.fillOutlined(body, 1);
    c.ellipse(size / 2.0 - 0.8, size / 2.0, size / 6.0, size / 6.0);
    c.fill(palette::white);
    return c;
}

// Chooses by kind alone, so the weapon's quality has no influence on its bullet. Shapes point up,
// and the canvas sizes, in pixels, differ widely between kinds, from a 6 x 8 pellet to an 8 x 120
// beam.
Canvas weaponBullet(const std::string& kind)
{
    if (kind == "pistol") return slug(6, 12, tone::brass, palette::fireYellow);
    if (kind == "rifle") return slug(6, 18, palette::fireYellow, palette::fireOrange);
    if (kind == "shotgun") return pellet(9, palette::fireRed.shade(1.3));
    if (kind == "smg") return slug(5, 12, palette::fireYellow.mix(palette::white, 0.4), palette::fireYellow);
    if (kind == "twin") return slug(7, 18, palette::rust.shade(1.4), palette::fireOrange);
    if (kind == "mg") return slug(5, 22, palette::fireOrange, palette::fireRed);
    if (kind == "blunderbuss") return pellet(6, tone::brass);
    if (kind == "drumgun") return pellet(8, palette::fireOrange);
    if (kind == "gatling") return slug(6, 18, palette::gold, palette::gold.shade(1.4));
    if (kind == "sniper") {   // a fast white streak
        Canvas c(4, 28);
        c.roundedRect(0.5, 0.5, 3, 27, 1.5);
        // The tier here is a constant that lends the streak its colour, not the quality of the
        // weapon that fires it.
        c.fill(tierColour(3).withAlpha(0.7));
        c.roundedRect(1.2, 1, 1.6, 20, 0.8);
        c.fill(palette::white);
        return c;
    }
    if (kind == "rocket") {
        Canvas c(10, 30);
        // Painted from tail to tip: flame, fins, body, nose. Each part overlaps the one before it,
        // for example the body ends at y 21 where the fins reach 22, so reordering them would
        // expose the joints.
        c.polygon({{2, 21}, {5, 30}, {8, 21}});
        c.fill(palette::fireOrange);
        c.polygon({{1, 22}, {1, 16}, {3, 14}, {7, 14}, {9, 16}, {9, 22}});
        c.fillOutlined(tone::olive.shade(0.8), 1);
        c.roundedRect(2.5, 5, 5, 16, 2);
        c.fillOutlined(tone::olive, 1.2);
        c.polygon({{2.5, 7}, {5, 0.5}, {7.5, 7}});
        c.fillOutlined(palette::fireRed, 1.2);
        return c;
    }
    if (kind == "grenade") {
        Canvas c(12, 16);
        c.ellipse(6, 8, 5, 7);
        c.fillOutlined(tone::olive, 1.5);
        // Stays within the ellipse: at y 6 the shell is about 4.8 px wide on either side of the
        // middle and the band 4.5, so it does not poke out.
        cairo_rectangle(c.cr(), 1.5, 6, 9, 2.5);
        c.fill(palette::gold);
        return c;
    }
    if (kind == "cyclone") {   // a hard-edged flame tongue in the fire ramp
        Canvas c(12, 22);
        // Three nested outlines, from orange through yellow to white, each lying inside the one
        // before. The outer one alone gets a border, which keeps the colour steps inside clean.
        c.polygon({{6, 0.5}, {11, 10}, {9.5, 17}, {6, 21.5}, {2.5, 17}, {1, 10}});
        c.fillOutlined(palette::fireOrange, 1);
        c.polygon({{6, 5}, {9, 11}, {8, 16}, {6, 18}, {4, 16}, {3, 11}});
        c.fill(palette::fireYellow);
        c.polygon({{6, 10}, {7.5, 13}, {6, 16}, {4.5, 13}});
        c.fill(palette::white);
        return c;
    }
    if (kind == "laser") {   // the beam
        Canvas c(8, 120);
        // The half-transparent 7 px glow lies under an opaque white core 3 px wide, and both run
        // nearly the full height of the canvas.
        c.roundedRect(0.5, 0.5, 7, 119, 3.5);
        c.fill(tone::energy.withAlpha(0.7));
        c.roundedRect(2.5, 1, 3, 118, 1.5);
        c.fill(palette::white);
        return c;
    }
    if (kind == "plasma") {   // a glowing ball with a short tail
        Canvas c(14, 24);
        // The tail's broad end at y 10 is hidden by the ball, which reaches down to 13, so it has
        // to be drawn first.
        c.polygon({{4, 10}, {7, 24}, {10, 10}});
        c.fill(tone::plasma.withAlpha(0.6));
        c.ellipse(7, 7, 6, 6);
        c.fillOutlined(tone::plasma, 1.5);
        c.ellipse(7, 7, 3, 3);
        c.fill(palette::white);
        return c;
    }
    if (kind == "cannon") {   // a golden shell with a fire trail
        Canvas c(12, 22);
        c.polygon({{3, 12}, {6, 22}, {9, 12}});
        c.fill(palette::fireOrange);
        c.ellipse(6, 8, 5, 7);
        c.fillOutlined(palette::gold, 1.5);
        cairo_rectangle(c.cr(), 1.5, 8, 9, 2);
        c.fill(palette::fireRed);
        return c;
    }
    // The default for a kind not listed above: the rifle's colours on a slightly shorter slug, in
    // keeping with the rifle views that such a kind gets.
    return slug(6, 16, palette::fireYellow, palette::fireOrange);
}

// Bullets no weapon fires: the monsters' and the bosses' glowing shells, the missile.
Canvas otherBullet(int resId)
{
    // This one id has a shape of its own; any other id that reaches this function gets the red
    // shell below, so new unclaimed bullets need no entry here.
    if (resId == 10106) {   // a slow missile
        Canvas c(10, 28);
        c.polygon({{5, 0}, {9, 8}, {9, 20}, {5, 18}, {1, 20}, {1, 8}});
        c.fillOutlined(palette::steel.shade(1.3), 1.5);
        c.polygon({{2, 20}, {5, 28}, {8, 20}});
        c.fill(palette::fireOrange);
        return c;
    }
    Canvas c(14, 20);
    c.ellipse(7, 10, 6, 9);
    c.fillOutlined(palette::fireRed, 1.5);
    c.ellipse(7, 8, 3, 4);
    c.fill(palette::fireYellow);
    return c;
}

}   // namespace

// Fits the 100 x 50 side view box into the rectangle at (x, y) of size w by h, stretching it if
// the rectangle is not twice as wide as high. The width must not be zero, because the outline is
// divided by it. The canvas transform is restored at the end, so callers can go on drawing in
// their own coordinates.
void drawGunSide(Canvas& c, const std::string& kind, int quality, double x, double y, double w, double h, double outline)
{
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_scale(c.cr(), w / 100.0, h / 50.0);
    // The outline is given in canvas pixels but the pen draws in scaled units, so it is converted
    // back. On the large icon, 2 px across a width of 184 becomes about 1.09 units, which the
    // horizontal scale of 1.84 turns into 2 px again.
    Pen pen(c, outline * 100.0 / w);
    sideView(kind)(pen, tierColour(quality));
    cairo_restore(c.cr());
}

// Draws five pictures per weapon and then the shared bullet sheet. A failure does not stop the
// run: the rest is still drawn, and the result is false if any write reported failure.
bool drawWeapons(ArtJob& job)
{
    bool ok = true;
    // Links a bullet id to a weapon that fires it, filled in the loop below and read when the
    // sheet is built. The pointers refer to entries of the catalog's weapon list, so that list
    // must not change in between.
    std::map<int, const WeaponModel*> firedBy;
    for (const WeaponModel& weapon : job.catalog().weapons) {
        const int n = weapon.resId;
        // The call stands to the left of && on purpose: with ok in front, the first failure would
        // skip the drawing of all later pictures.
        ok = job.png(drawGunTop(weapon, false), paths::weaponPicture(n)) && ok;
        ok = job.png(drawGunTop(weapon, true), paths::weaponShotFrame(n, 2)) && ok;
        ok = job.png(drawIcon(weapon, 200, 100, true), paths::weaponIcon(n)) && ok;
        ok = job.png(drawIcon(weapon, 80, 40, false), paths::weaponSmallIcon(n)) && ok;
        ok = job.png(drawName(weapon), paths::weaponName(weapon.nameResId)) && ok;
        // emplace leaves an existing entry alone, so when several weapons share a bullet id, the
        // first in catalog order decides how the bullet looks.
        firedBy.emplace(weapon.bulletResId, &weapon);
        job.sample("weapons", paths::weaponIcon(n));
    }
    // A second pass over the weapons, so that the samples list the icons together first and the
    // hand pictures after them.
    for (const WeaponModel& weapon : job.catalog().weapons) job.sample("weapons", paths::weaponPicture(weapon.resId));
    // front() on an empty list is undefined behaviour, hence the test. One name picture, that of
    // the first weapon, is sampled.
    if (!job.catalog().weapons.empty()) job.sample("weapons", paths::weaponName(job.catalog().weapons.front().nameResId));

    SpriteSheet bullets;
    for (int resId : job.catalog().bullets) {
        // This needs the weapon loop to have finished. A bullet id that no weapon claimed is not
        // an error and gets one of the general shapes.
        auto weapon = firedBy.find(resId);
        bullets.add(paths::bulletFrame(resId), weapon != firedBy.end() ? weaponBullet(weapon->second->kind) : otherBullet(resId));
    }
    // Written once after the loop, since the frames are packed together onto one texture and the
    // packing needs all their sizes.
    ok = job.sheet(bullets, paths::kBulletSheet) && ok;
    job.sample("weapons", paths::sheetTexture(paths::kBulletSheet));
    return ok;
}

}   // namespace art
