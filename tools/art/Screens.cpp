// Pictures of the screens outside the battle: the buttons of content/art/buttons.txt (normal,
// pressed, disabled), panels, the weapon list's quality frames, the chapter frame and lock, the
// shop's goods, stamps and marks, and the help, about and tip pages.
#include <array>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "art/ArtJob.h"
#include "art/ArtShapes.h"
#include "art/GunShapes.h"
#include "data/VqResourcePaths.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

enum class Look { Normal, Pressed, Disabled };

// A slate panel with the gold rim; the only place (with the sky) where a gradient is allowed.
void panel(Canvas& c, double x, double y, double w, double h, double radius, double darken = 1.0)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    const Colour top = palette::panel.shade(1.25).shade(darken), bottom = palette::panel.shade(0.8).shade(darken);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    c.roundedRect(x, y, w, h, radius);
    cairo_set_source(c.cr(), gradient);
    cairo_fill_preserve(c.cr());
    cairo_pattern_destroy(gradient);
    c.stroke(palette::outline, 4, true);
    c.stroke(palette::panelRim.shade(darken), 2);
}

void icon(Canvas& c, const std::string& name, double cx, double cy, double s)
{
    cairo_t* cr = c.cr();
    auto line = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, cx + x0 * s, cy + y0 * s);
        cairo_line_to(cr, cx + x1 * s, cy + y1 * s);
        c.stroke(palette::outline, s * 0.34 + 3, true);
        c.stroke(palette::text, s * 0.34);
    };
    if (name == "close") {
        line(-0.6, -0.6, 0.6, 0.6);
        line(-0.6, 0.6, 0.6, -0.6);
    } else if (name == "back" || name == "left") {
        line(0.5, -0.6, -0.3, 0);
        line(-0.3, 0, 0.5, 0.6);
        if (name == "back") line(-0.3, 0, 0.7, 0);
    } else if (name == "right" || name == "play") {
        line(-0.5, -0.6, 0.3, 0);
        line(0.3, 0, -0.5, 0.6);
    } else if (name == "check") {
        line(-0.6, 0, -0.15, 0.5);
        line(-0.15, 0.5, 0.65, -0.5);
    } else if (name == "pause") {
        line(-0.3, -0.55, -0.3, 0.55);
        line(0.3, -0.55, 0.3, 0.55);
    } else if (name == "gear") {
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            line(std::cos(a) * 0.3, std::sin(a) * 0.3, std::cos(a) * 0.75, std::sin(a) * 0.75);
        }
        c.ellipse(cx, cy, s * 0.5, s * 0.5);
        c.fillOutlined(palette::text);
        c.ellipse(cx, cy, s * 0.2, s * 0.2);
        c.fill(palette::panel);
    } else if (name.rfind("rank", 0) == 0) {   // a gate's emblem in the button's upper part: a shield with one chevron a gate
        const int chevrons = std::max(1, std::atoi(name.c_str() + 4));
        const double top = cy - s * 1.05, w = s * 0.62;
        c.polygon({{cx - w, top}, {cx + w, top}, {cx + w, top + s * 0.8}, {cx, top + s * 1.3}, {cx - w, top + s * 0.8}});
        c.fillOutlined(palette::coolShadow.shade(1.3), 2.5);
        for (int i = 0; i < chevrons; ++i) {
            const double y = top + s * (0.18 + 0.3 * i) + (3 - chevrons) * s * 0.15;
            c.polygon({{cx - w * 0.7, y},
                       {cx, y + s * 0.22},
                       {cx + w * 0.7, y},
                       {cx + w * 0.7, y + s * 0.16},
                       {cx, y + s * 0.38},
                       {cx - w * 0.7, y + s * 0.16}});
            c.fillOutlined(palette::gold, 1.5);
        }
    } else {
        c.text(name == "help" ? "?" : name == "cart" ? "购" : "!", cx, cy, static_cast<int>(s * 1.6), palette::text, 2);
    }
}

Canvas button(const ButtonArt& b, Look look)
{
    Canvas c(b.width, b.height);
    const double drop = look == Look::Pressed ? 1 : 0;
    panel(c, 2, 2 + drop, b.width - 4, b.height - 5, std::min(16.0, b.height / 3.0), look == Look::Pressed ? 0.8 : 1.0);
    const double cy = (b.height - 1) / 2.0 + drop;
    if (b.caption == "-") {
        // No caption: the layout lays a label of its own over the button.
    } else if (b.caption.rfind("icon:", 0) == 0) {
        icon(c, b.caption.substr(5), b.width / 2.0, cy, std::min(b.width, b.height) * 0.32);
    } else {
        const int size =
            std::max(12, std::min(b.height / 2, static_cast<int>((b.width - 20) / std::max<std::size_t>(1, b.caption.size() / 3))));
        c.text(b.caption, b.width / 2.0, cy, size, look == Look::Pressed ? palette::text.shade(0.85) : palette::text, 2);
    }
    if (look == Look::Disabled) {   // grey and 60 % opaque
        cairo_surface_flush(c.surface());
        unsigned char* data = cairo_image_surface_get_data(c.surface());
        const int stride = cairo_image_surface_get_stride(c.surface());
        for (int y = 0; y < c.height(); ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < c.width(); ++x) {
                const uint32_t p = row[x];
                const uint32_t a = (p >> 24) * 6 / 10;
                const uint32_t grey = (((p >> 16) & 0xff) * 30 + ((p >> 8) & 0xff) * 59 + (p & 0xff) * 11) / 100 * 6 / 10;
                row[x] = (a << 24) | (grey << 16) | (grey << 8) | grey;
            }
        }
        cairo_surface_mark_dirty(c.surface());
    }
    return c;
}

// A weapon row's frame: the tier shows in its colour and in its ornaments, which grow with the
// tier: a gem a tier on the top rim, corner brackets from blue up, a second rim from purple up,
// and the gold frame's shine.
Canvas qualityFrame(int tier, const Colour& colour)
{
    Canvas c(220, 110);
    c.roundedRect(3, 3, 214, 104, 12);
    c.fill(colour.withAlpha(0.16 + 0.03 * tier));
    if (tier >= 4) {
        c.roundedRect(10, 8, 200, 10, 5);
        c.fill(palette::white.withAlpha(0.22));
    }
    if (tier >= 3) {
        c.roundedRect(9, 9, 202, 92, 8);
        c.stroke(colour.withAlpha(0.75), 1.5);
    }
    c.roundedRect(3, 3, 214, 104, 12);
    c.stroke(palette::outline, 6, true);
    c.stroke(colour, 3.5);
    if (tier >= 2)
        for (int corner = 0; corner < 4; ++corner) {
            const double x = corner % 2 ? 217 : 3, y = corner / 2 ? 107 : 3, dx = corner % 2 ? -1 : 1, dy = corner / 2 ? -1 : 1;
            c.polygon({{x, y},
                       {x + dx * 26, y},
                       {x + dx * 26, y + dy * 6},
                       {x + dx * 6, y + dy * 6},
                       {x + dx * 6, y + dy * 26},
                       {x, y + dy * 26}});
            c.fillOutlined(colour.shade(1.25), 1.5);
        }
    for (int gem = 0; gem <= tier; ++gem) {
        const double x = 196 - gem * 15, y = 4;
        c.polygon({{x, y - 5}, {x + 5.5, y}, {x, y + 5}, {x - 5.5, y}});
        c.fillOutlined(colour.shade(1.2), 1.5);
    }
    return c;
}

// The selected row's marker, the size of the row: a bright double ring, gold with a white line
// inside, over the frame's rim, and arrows pointing in at its sides (no tier frame has those).
Canvas selectionMarker()
{
    Canvas c(220, 110);
    c.roundedRect(4, 4, 212, 102, 12);
    c.fill(palette::gold.withAlpha(0.12));
    c.roundedRect(3, 3, 214, 104, 13);
    c.stroke(palette::outline, 8, true);
    c.stroke(palette::gold, 5);
    c.roundedRect(7.5, 7.5, 205, 95, 9);
    c.stroke(palette::white.withAlpha(0.85), 1.5);
    for (int side : {0, 1}) {
        const double x = side ? 216 : 4, dx = side ? -1 : 1;
        c.polygon({{x, 40}, {x + dx * 13, 55}, {x, 70}});
        c.fillOutlined(palette::gold, 2);
    }
    return c;
}

Canvas chapterFrame()
{
    Canvas c(224, 150);
    c.roundedRect(2, 2, 220, 146, 10);
    c.stroke(palette::outline, 8, true);
    c.stroke(palette::panelRim, 5);
    c.roundedRect(9, 12, 206, 126, 6);
    c.stroke(palette::panelRim.shade(1.3), 1.5);
    return c;
}

// Over a locked chapter: the picture dimmed, the padlock and its words in the upper part, clear of
// the title along the bottom.
// Drawn at twice the card's 224 x 150 and shown at half size: the carousel shows its middle card
// twice as large. The lock and its word stand above the chapter's title along the bottom.
Canvas lockCover()
{
    Canvas c(448, 300);
    cairo_scale(c.cr(), 2, 2);
    c.roundedRect(12, 15, 200, 120, 6);
    c.fill(palette::outline.withAlpha(0.55));
    cairo_arc(c.cr(), 112, 32, 12, M_PI, 2 * M_PI);
    c.stroke(palette::outline, 9, true);
    c.stroke(palette::steel.shade(1.4), 5);
    c.roundedRect(95, 30, 34, 26, 5);
    c.fillOutlined(palette::gold);
    c.ellipse(112, 41, 3.5, 4.5);
    c.fill(palette::outline);
    c.text("未解锁", 112, 70, 17, palette::text, 2);
    return c;
}

// Text whose left end is at x.
void leftText(Canvas& c, const std::string& text, double x, double cy, int size, const Colour& colour)
{
    c.text(text, x + Canvas::measureText(text, size).first / 2.0, cy, size, colour, size >= 24 ? 2 : 1.5);
}

// The nuclear bomb the shop, the sign-in and the HUD speak of: a stubby bomb with tail fins and the
// radiation sign on its yellow band, nose to the right.
void nuclearBomb(Pen& p, double cx, double cy, double s)
{
    p.poly({{cx - s * 1.3, cy - s * 0.75}, {cx - s * 0.8, cy - s * 0.3}, {cx - s * 0.8, cy + s * 0.3}, {cx - s * 1.3, cy + s * 0.75}},
           palette::steel);   // fins
    p.oval(cx, cy, s * 1.1, s * 0.62, palette::monsterGreen.mix(palette::steel, 0.55));
    p.shine(cx - s * 0.6, cy - s * 0.45, s * 1.1, s * 0.14, palette::monsterGreen.mix(palette::steel, 0.55));
    p.rect(cx - s * 0.35, cy - s * 0.6, s * 0.55, s * 1.2, s * 0.1, palette::fireYellow);
    p.dot(cx - s * 0.08, cy, s * 0.1, palette::outline);
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_move_to(p.c.cr(), cx - s * 0.08, cy);
        cairo_arc(p.c.cr(), cx - s * 0.08, cy, s * 0.42, a - 0.5, a + 0.5);
        cairo_close_path(p.c.cr());
        p.c.fill(palette::outline);
    }
}

// A faceted diamond, point down.
void diamond(Pen& p, double cx, double cy, double s)
{
    p.poly({{cx - s, cy - s * 0.35}, {cx - s * 0.55, cy - s * 0.8}, {cx + s * 0.55, cy - s * 0.8}, {cx + s, cy - s * 0.35}, {cx, cy + s}},
           palette::playerLight);
    p.c.polygon({{cx - s * 0.35, cy - s * 0.35}, {cx + s * 0.35, cy - s * 0.35}, {cx, cy + s}});
    p.c.fill(palette::player.shade(1.2));
    p.c.polygon({{cx - s * 0.55, cy - s * 0.8}, {cx - s * 0.2, cy - s * 0.8}, {cx - s * 0.35, cy - s * 0.35}, {cx - s, cy - s * 0.35}});
    p.c.fill(palette::white.withAlpha(0.8));
    p.line(cx - s, cy - s * 0.35, cx + s, cy - s * 0.35, 1, palette::player);
}

Canvas shopGoods(int index)
{
    Canvas c(240, 100);
    panel(c, 2, 2, 236, 96, 12);
    Pen p(c, 2);
    const int kind = index % 3, bigger = index / 3;
    if (kind == 0) {   // a pile of gold coins, higher for the bigger pack
        const Canvas piece = coin(30, "金");
        for (int i = 0; i < 4 + 2 * bigger; ++i) c.blit(piece, 14 + (i % 3) * 22 + (i / 3) * 11, 52 - (i / 3) * 16);
    } else if (kind == 1) {   // nuclear bombs
        for (int i = 0; i <= bigger; ++i) nuclearBomb(p, 62 - i * 12, 56 - i * 18, 26);
    } else {   // diamonds
        for (int i = 0; i <= bigger; ++i) diamond(p, 56 + i * 26 - bigger * 13, 54 - i * 6, 24);
    }
    // Each later round of the three goods holds twice as much, at twice the price.
    const char* names[] = {"金币", "核弹", "钻石"};
    const int amounts[] = {5000, 3, 50};
    c.text(names[kind], 170, 26, 22, palette::gold, 2);
    c.text("x" + std::to_string(amounts[kind] * (1 + bigger)), 170, 52, 20, palette::text, 2);
    c.text("价格 ¥" + std::to_string(2 * (1 + bigger)), 170, 78, 18, palette::playerLight, 2);
    return c;
}

// A dialog's page: a slate panel with its title and lines, centred.
Canvas page(int w, int h, const std::string& title, const std::vector<std::string>& lines)
{
    Canvas c(w, h);
    panel(c, 2, 2, w - 4, h - 4, 18);
    if (!title.empty()) c.text(title, w / 2.0, 34, 28, palette::gold, 2);
    double y = title.empty() ? 40 : 80;
    for (const std::string& line : lines) {
        c.text(line, w / 2.0, y, 20, palette::text, 1.5);
        y += 34;
    }
    return c;
}

// A help page (540 x 300; the list shows 270 of it at a time): a picture of what it explains on
// the left, its heading and lines on the right.
Canvas helpPage(const std::string& heading, const std::vector<std::string>& lines, const std::function<void(Pen&)>& picture)
{
    Canvas c(540, 300);
    c.roundedRect(8, 8, 524, 256, 14);
    c.fill(palette::panel.shade(0.8).withAlpha(0.8));
    c.roundedRect(20, 20, 220, 232, 10);
    c.fill(palette::coolShadow);
    cairo_save(c.cr());
    c.roundedRect(20, 20, 220, 232, 10);
    cairo_clip(c.cr());
    Pen pen(c, 2.5);
    picture(pen);
    cairo_restore(c.cr());
    c.roundedRect(20, 20, 220, 232, 10);
    c.stroke(palette::panelRim, 2.5);
    leftText(c, heading, 262, 46, 28, palette::gold);
    double y = 96;
    for (const std::string& line : lines) {
        leftText(c, line, 262, y, 19, palette::text);
        y += 38;
    }
    cairo_move_to(c.cr(), 40, 284);   // the divider between pages
    cairo_line_to(c.cr(), 500, 284);
    c.stroke(palette::panelRim.withAlpha(0.5), 2);
    return c;
}

// The pictures of the help pages: the fight on the road, the skills and the rage, getting stronger.
void pictureOfTheFight(Pen& p)
{
    p.poly({{100, 20}, {160, 20}, {230, 252}, {30, 252}}, palette::asphalt.shade(0.7));   // the road down to the post
    for (double y : {50.0, 110.0, 170.0}) p.rect(127, y, 6, 26, 2, palette::dash);
    for (const auto& [x, y, s] : std::vector<std::array<double, 3>>{{112, 70, 0.8}, {150, 118, 1.0}}) {   // walkers coming down
        p.oval(x, y + 22 * s, 12 * s, 16 * s, palette::monsterGreen);
        p.circle(x, y, 10 * s, palette::monsterGreen.shade(1.1));
        p.dot(x - 4 * s, y - 1, 2.2 * s, palette::monsterEye);
        p.dot(x + 4 * s, y - 1, 2.2 * s, palette::monsterEye);
    }
    cairo_move_to(p.c.cr(), 130, 224);   // the aim from the soldier to the walker
    cairo_line_to(p.c.cr(), 150, 140);
    const double dashes[] = {8, 6};
    cairo_set_dash(p.c.cr(), dashes, 2, 0);
    p.c.stroke(palette::fireYellow, 3);
    cairo_set_dash(p.c.cr(), nullptr, 0, 0);
    p.rect(138, 150, 6, 16, 2, palette::fireYellow);   // a bullet
    p.circle(130, 236, 18, palette::player);           // the soldier at his post
    p.circle(130, 230, 9, palette::playerLight);
    p.rect(126, 196, 8, 26, 2, palette::steel);
    for (int i = 0; i < 5; ++i) p.rect(70 + i * 26, 246, 28, 14, 6, palette::earth.shade(1.2));   // sandbags
    const Canvas gold = coin(30, "金");
    p.c.blit(gold, 176, 92);
    p.c.text("+25", 206, 84, 18, palette::gold, 2);
    // the finger on the battlefield
    p.circle(62, 120, 14, palette::text.shade(0.9));
    p.rect(54, 126, 16, 40, 6, palette::text.shade(0.9));
    p.c.ellipse(62, 116, 24, 24);
    p.c.stroke(palette::gold, 2.5);
}

void pictureOfTheSkills(Pen& p)
{
    const char* glyphs[] = {"袭", "线", "核"};
    const Colour rims[] = {palette::fireOrange, palette::playerLight, palette::monsterGreen.shade(1.2)};
    for (int i = 0; i < 3; ++i) {   // the three skill buttons at the right edge
        const double y = 60 + i * 70;
        p.circle(80, y, 28, palette::panel);
        p.c.ellipse(80, y, 24, 24);
        p.c.stroke(rims[i], 4);
        p.c.text(glyphs[i], 80, y, 26, palette::text, 2);
        p.rect(48, y + 30, 64, 8, 4, palette::outline);
        p.rect(49, y + 31, 20 + i * 18, 6, 3, rims[i]);   // cooling down
    }
    p.rect(160, 66, 30, 170, 15, palette::panel);   // the rage bar, filling from the bottom
    p.rect(165, 120, 20, 111, 10, palette::fireOrange);
    p.rect(165, 160, 20, 71, 10, palette::fireYellow);
    p.rect(150, 28, 50, 36, 8, palette::fireRed);
    p.c.text("火", 175, 46, 24, palette::text, 2);
}

void pictureOfGrowing(Pen& p)
{
    p.rect(30, 34, 200, 80, 10, palette::panel.shade(1.2));   // a weapon of the list
    drawGunSide(p.c, "rifle", 2, 40, 44, 130, 62, 2);
    p.poly({{196, 96}, {214, 60}, {232, 96}, {220, 96}, {220, 110}, {208, 110}, {208, 96}},
           palette::monsterGreen.shade(1.2));               // upgrade arrow
    p.rect(30, 140, 92, 96, 8, palette::text.shade(0.9));   // the sign-in calendar
    p.rect(30, 140, 92, 24, 8, palette::fireRed);
    p.c.text("7", 76, 200, 40, palette::outline, 0);
    p.line(92, 214, 104, 226, 5, palette::monsterGreen);
    p.line(104, 226, 122, 196, 5, palette::monsterGreen);
    const Canvas gold = coin(34, "金");
    for (int i = 0; i < 3; ++i) p.c.blit(gold, 150 + i * 14, 196 - i * 20);
}

// The desktop's controls: a mouse, a few key caps and a pad.
void pictureOfTheControls(Pen& p)
{
    p.rect(40, 30, 70, 104, 34, palette::text.shade(0.85));   // the mouse, its left button lit
    p.rect(40, 30, 35, 46, 16, palette::fireYellow);
    p.line(75, 30, 75, 76, 3, palette::outline);
    p.rect(70, 40, 10, 22, 4, palette::steel);   // the wheel
    const char* keys[] = {"1", "2", "3", "Q", "E", "P"};
    for (int i = 0; i < 6; ++i) {
        const double x = 132 + (i % 2) * 46, y = 30 + (i / 2) * 40;
        p.rect(x, y, 40, 34, 6, palette::panel.shade(1.4));
        p.c.text(keys[i], x + 20, y + 17, 20, palette::text, 1.5);
    }
    p.rect(32, 160, 196, 74, 36, palette::steel.shade(1.1));   // the pad
    p.rect(58, 184, 34, 10, 3, palette::outline);
    p.rect(70, 172, 10, 34, 3, palette::outline);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        p.c.ellipse(178 + std::cos(a) * 16, 197 + std::sin(a) * 16, 7, 7);
        p.c.fillOutlined(i == 0 ? palette::fireRed : i == 1 ? palette::gold : i == 2 ? palette::monsterGreen : palette::player, 1.5);
    }
}

// The about page: the game's emblem on the left, its name, what it is and its version on the right.
Canvas aboutPage()
{
    Canvas c(500, 320);
    panel(c, 2, 2, 496, 316, 18);
    c.text("关于", 250, 34, 28, palette::gold, 2);
    Pen p(c, 3);
    p.poly({{40, 80}, {170, 80}, {170, 190}, {105, 250}, {40, 190}}, palette::player.shade(0.8));   // the emblem: a shield
    drawGunSide(c, "rifle", 4, 42, 100, 126, 60, 2);
    for (int i = 0; i < 3; ++i) p.rect(60 + i * 32, 196, 30, 18, 7, palette::earth.shade(1.2));
    leftText(c, "前哨防线", 200, 96, 30, palette::gold);
    leftText(c, "黄昏守卫战", 200, 134, 20, palette::text);
    leftText(c, "守住阵地，击退一波波", 200, 176, 18, palette::text);
    leftText(c, "沿着道路涌来的怪物。", 200, 206, 18, palette::text);
    leftText(c, "版本 1.0", 200, 256, 18, palette::playerLight);
    return c;
}

// The tip over a locked chapter (or area): the padlock, why, and how it closes.
Canvas lockedTip(const std::string& why, const std::string& opens)
{
    Canvas c(420, 200);
    panel(c, 2, 2, 416, 196, 18);
    c.text("提示", 210, 32, 26, palette::gold, 2);
    cairo_arc(c.cr(), 80, 96, 22, M_PI, 2 * M_PI);
    c.stroke(palette::outline, 12, true);
    c.stroke(palette::steel.shade(1.4), 7);
    c.roundedRect(50, 94, 60, 56, 8);
    c.fillOutlined(palette::gold, 2.5);
    c.ellipse(80, 118, 6, 8);
    c.fill(palette::outline);
    leftText(c, why, 140, 96, 20, palette::text);
    leftText(c, opens, 140, 130, 20, palette::text);
    c.text("点击任意位置继续", 210, 178, 15, palette::panelRim, 1);
    return c;
}

Canvas doneMark()
{
    Canvas c(48, 48);
    c.ellipse(24, 24, 21, 21);
    c.fillOutlined(palette::monsterGreen.shade(1.1));
    icon(c, "check", 24, 24, 14);
    return c;
}

Canvas takenStamp()
{
    Canvas c(90, 90);
    cairo_translate(c.cr(), 45, 45);
    cairo_rotate(c.cr(), -0.3);
    c.ellipse(0, 0, 40, 40);
    c.stroke(palette::outline, 7, true);
    c.stroke(palette::fireRed, 4);
    c.ellipse(0, 0, 33, 33);
    c.stroke(palette::fireRed, 1.5);
    c.text("已领取", 0, 0, 16, palette::fireRed, 1.5, palette::white);
    return c;
}

// The ribbon over a result or pause panel: a plate with folded tails and its word in large type.
Canvas titleRibbon(const std::string& words, const Colour& plate)
{
    const int w = 320, h = 84;
    Canvas c(w, h);
    for (int side : {0, 1}) {   // the tails, folded behind the plate
        const double x0 = side ? w - 4.0 : 4.0, x1 = side ? w - 56.0 : 56.0;
        c.polygon({{x0, 22}, {x1, 22}, {x1, 74}, {x0, 74}, {side ? x0 - 16 : x0 + 16, 48}});
        c.fillOutlined(plate.shade(0.6), 3);
    }
    c.roundedRect(40, 8, w - 80, 60, 10);
    c.fillOutlined(plate, 3);
    c.roundedRect(46, 13, w - 92, 50, 7);
    c.stroke(palette::panelRim, 2);
    c.roundedRect(50, 16, w - 100, 10, 5);
    c.fill(palette::white.withAlpha(0.22));
    c.text(words, w / 2.0, 38, 40, palette::gold, 3);
    return c;
}

// The ring that turns for ever behind the grade: two rims, studs and dashes, so the turn shows.
Canvas turningRing(const Colour& colour)
{
    Canvas c(180, 180);
    const double r = 86;
    c.ellipse(90, 90, r - 4, r - 4);
    c.stroke(palette::outline.withAlpha(0.6), 5);
    c.stroke(colour, 2.5);
    c.ellipse(90, 90, r - 22, r - 22);
    c.stroke(colour.withAlpha(0.7), 1.5);
    for (int i = 0; i < 24; ++i) {   // dashes between the rims
        const double a = i * M_PI / 12;
        if (i % 3 == 0) continue;
        cairo_move_to(c.cr(), 90 + std::cos(a) * (r - 18), 90 + std::sin(a) * (r - 18));
        cairo_line_to(c.cr(), 90 + std::cos(a) * (r - 8), 90 + std::sin(a) * (r - 8));
        c.stroke(colour.withAlpha(0.8), 2);
    }
    for (int i = 0; i < 8; ++i) {   // diamond studs on the outer rim
        const double a = i * M_PI / 4, x = 90 + std::cos(a) * (r - 13), y = 90 + std::sin(a) * (r - 13);
        const double ux = std::cos(a) * 9, uy = std::sin(a) * 9, vx = -uy * 0.5, vy = ux * 0.5;
        c.polygon({{x + ux, y + uy}, {x + vx, y + vy}, {x - ux, y - uy}, {x - vx, y - vy}});
        c.fillOutlined(i % 2 ? colour : colour.shade(1.4), 1.5);
    }
    return c;
}

// The game's title: the name in large gold type over a pointed slate banner with a gold rim, a
// red shadow under the letters and a star at each point.
Canvas titleLogo()
{
    const int w = 440, h = 112;
    Canvas c(w, h);
    const std::vector<std::pair<double, double>> banner = {{6, 56}, {44, 12}, {w - 44.0, 12}, {w - 6.0, 56}, {w - 44.0, 100}, {44, 100}};
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 12, 0, 100);
    const Colour top = palette::panel.shade(1.3), bottom = palette::panel.shade(0.75);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    c.polygon(banner);
    cairo_set_source(c.cr(), gradient);
    cairo_fill_preserve(c.cr());
    cairo_pattern_destroy(gradient);
    c.stroke(palette::outline, 7, true);
    c.stroke(palette::panelRim, 3.5);
    cairo_move_to(c.cr(), 50, 21);
    cairo_line_to(c.cr(), w - 50.0, 21);
    c.stroke(palette::gold.withAlpha(0.5), 2);
    for (double x : {30.0, w - 30.0}) {
        std::vector<std::pair<double, double>> star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5.5 : 13;
            star.push_back({x + std::cos(a) * r, 56 + std::sin(a) * r});
        }
        c.polygon(star);
        c.fillOutlined(palette::gold, 2);
    }
    c.text("前哨防线", w / 2.0, 61, 66, palette::fireRed, 5);
    c.text("前哨防线", w / 2.0, 56, 66, palette::gold, 4);
    return c;
}

// One tongue of the home screen's fire, pale so that the particles' colours tint it: a tall lick
// with two side licks inside one dark outline, and a white core.
Canvas flameTongue()
{
    Canvas c(48, 48);
    auto tongue = [&](double cx, double tip, double bottom, double r) {
        cairo_move_to(c.cr(), cx, tip);
        cairo_curve_to(c.cr(), cx + r * 0.4, tip + (bottom - tip) * 0.35, cx + r, bottom - r * 1.2, cx + r, bottom - r);
        cairo_arc(c.cr(), cx, bottom - r, r, 0, M_PI);
        cairo_curve_to(c.cr(), cx - r, bottom - r * 1.2, cx - r * 0.4, tip + (bottom - tip) * 0.35, cx, tip);
        cairo_close_path(c.cr());
    };
    auto licks = [&] {
        tongue(25, 1, 47, 14);
        tongue(12, 14, 44, 8);
        tongue(37, 18, 45, 7);
    };
    licks();
    c.stroke(palette::outline, 5);   // the outline of the whole, then the fill over its inner half
    licks();
    c.fill(Colour::hex(0xcfcfcf));
    tongue(25, 16, 43, 7);
    c.fill(palette::white);
    return c;
}

// The mark beside the kills: a crosshair (the gold has a coin).
Canvas killMark()
{
    Canvas c(36, 36);
    c.ellipse(18, 18, 12, 12);
    c.stroke(palette::outline, 6, true);
    c.stroke(palette::fireOrange, 3);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(c.cr(), 18 + std::cos(a) * 6, 18 + std::sin(a) * 6);
        cairo_line_to(c.cr(), 18 + std::cos(a) * 17, 18 + std::sin(a) * 17);
        c.stroke(palette::outline, 5, true);
        c.stroke(palette::text, 2.5);
    }
    c.ellipse(18, 18, 2.5, 2.5);
    c.fill(palette::fireRed);
    return c;
}

// A short tip: one line on a small panel, shown over a screen for a moment.
Canvas tipBanner(const std::string& line)
{
    const int width = std::max(260, Canvas::measureText(line, 22).first + 64);
    Canvas c(width, 64);
    panel(c, 2, 2, width - 4, 60, 14);
    c.text(line, width / 2.0, 32, 22, palette::text, 2);
    return c;
}

Canvas diamondMark()
{
    Canvas c(28, 28);
    c.polygon({{14, 3}, {25, 11}, {14, 25}, {3, 11}});
    c.fillOutlined(palette::playerLight, 2);
    c.polygon({{14, 3}, {18, 11}, {14, 25}});
    c.fill(palette::player);
    return c;
}

}   // namespace

bool drawScreens(ArtJob& job)
{
    bool ok = true;
    for (const ButtonArt& b : job.catalog().buttons) {
        if (!b.normal.empty()) ok = job.png(button(b, Look::Normal), b.normal) && ok;
        if (!b.pressed.empty()) ok = job.png(button(b, Look::Pressed), b.pressed) && ok;
        if (!b.disabled.empty()) ok = job.png(button(b, Look::Disabled), b.disabled) && ok;
    }
    for (const ButtonArt& b : job.catalog().buttons)
        if (b.normal.find("start") != std::string::npos || b.normal == paths::kEquipButton || b.normal == paths::kCloseButton) {
            job.sample("screens", b.normal);
            job.sample("screens", b.pressed);
            if (!b.disabled.empty()) job.sample("screens", b.disabled);
        }

    // By quality, as the game's frames are: white, green, blue, purple, gold.
    for (std::size_t q = 0; q < std::size(paths::kQualityFrames); ++q)
        ok = job.png(qualityFrame(int(q), tierColour(int(q))), paths::kQualityFrames[q]) && ok;
    ok = job.png(selectionMarker(), paths::kWeaponMarker) && ok;
    const auto& shop = job.catalog().shopPictures;
    for (std::size_t i = 0; i < shop.size(); ++i) ok = job.png(shopGoods(static_cast<int>(i)), paths::shopPicture(shop[i])) && ok;
    ok = job.png(titleLogo(), paths::kHomeLogo) && ok;
    ok = job.png(flameTongue(), paths::kHomeFlame) && ok;
    job.sample("screens", paths::kHomeLogo);
    job.sample("screens", paths::kHomeFlame);
    ok = job.png(chapterFrame(), paths::kChapterFrame) && ok;
    ok = job.png(lockCover(), paths::kChapterLock) && ok;
    ok = job.png(doneMark(), paths::kMissionDoneMark) && ok;
    ok = job.png(takenStamp(), paths::kSignedStamp) && ok;
    ok = job.png(page(600, 400, "游戏帮助", {}), paths::helpPage(0)) && ok;
    ok = job.png(helpPage("射击", {"点击战场瞄准并射击，", "按住不放连续开火。", "怪物沿道路走向阵地，", "击杀怪物获得金币。"},
                          pictureOfTheFight),
                 paths::helpPage(1)) &&
         ok;
    ok = job.png(helpPage("技能与怒气", {"右侧三个技能按钮：", "空袭、激光划线、核弹，", "冷却结束后可再次使用；", "怒气满时发动大招。"},
                          pictureOfTheSkills),
                 paths::helpPage(2)) &&
         ok;
    ok = job.png(helpPage("变得更强", {"在武器界面装备武器，", "用金币升级九项属性；", "每天签到领取奖励，", "完成每日任务得钻石。"},
                          pictureOfGrowing),
                 paths::helpPage(3)) &&
         ok;
    ok =
        job.png(helpPage("键盘、鼠标与手柄",
                         {"左键：瞄准并射击", "1 2 3 技能 · 空格 怒气", "Q E 或滚轮：换枪", "P 暂停 · Esc 返回", "手柄：摇杆瞄准，RT 射击"},
                         pictureOfTheControls),
                paths::helpPage(paths::kHelpControlsPage)) &&
        ok;
    ok = job.png(aboutPage(), paths::kAboutPage) && ok;
    ok = job.png(lockedTip("这一章还没有解锁，", "通关上一章后开放。"), paths::kLockedChapterTip) && ok;
    ok = job.png(lockedTip("这个区域还没有解锁，", "通关上一个区域后开放。"), paths::kLockedAreaTip) && ok;
    ok = job.png(tipBanner("金币不足"), paths::kNoGoldTip) && ok;
    ok = job.png(tipBanner("桌面版没有更多游戏，敬请期待"), paths::kNoMoreGamesTip) && ok;
    ok = job.png(tipBanner("本版本暂不提供购买"), paths::kNotForSaleTip) && ok;
    ok = job.png(tipBanner("进度未能保存，下次存档时再试"), paths::kSaveFailedTip) && ok;
    ok = job.png(tipBanner("战场地图无法读取，无法开始战斗"), paths::kMapUnreadableTip) && ok;
    ok = job.png(diamondMark(), "res/ui/home/diamond.png") && ok;
    for (const std::string& path : {std::string(paths::kQualityFrames[3]), std::string(paths::kChapterLock), paths::helpPage(1),
                                    std::string(paths::kAboutPage), std::string(paths::kSignedStamp), std::string(paths::kNoGoldTip)})
        job.sample("screens", path);
    if (!shop.empty()) job.sample("screens", paths::shopPicture(shop.front()));
    ok = job.png(titleRibbon("胜利", palette::player), paths::kWinTitle) && ok;
    ok = job.png(titleRibbon("失败", palette::fireRed.shade(0.8)), paths::kLoseTitle) && ok;
    ok = job.png(titleRibbon("暂停", palette::steel), paths::kPauseTitle) && ok;
    ok = job.png(turningRing(palette::gold), paths::kWinRing) && ok;
    ok = job.png(turningRing(palette::steel.shade(1.5)), paths::kLoseRing) && ok;
    ok = job.png(killMark(), paths::kKillsMark) && ok;
    ok = job.png(coin(36, "金"), paths::kGoldMark) && ok;
    for (const char* path : {paths::kWinTitle, paths::kLoseTitle, paths::kWinRing}) job.sample("screens", path);
    return ok;
}

}   // namespace art
