// Pictures of the screens outside the battle: the buttons of content/art/buttons.txt (normal,
// pressed, disabled), panels, the weapon list's quality frames, the chapter frame and lock, the
// shop's goods, stamps and marks, and the help, about and tip pages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "art/ArtJob.h"
#include "art/ArtShapes.h"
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
        if (name == "back")
            line(-0.3, 0, 0.7, 0);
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
    if (b.caption.rfind("icon:", 0) == 0) {
        icon(c, b.caption.substr(5), b.width / 2.0, cy, std::min(b.width, b.height) * 0.32);
    } else {
        const int size = std::max(12, std::min(b.height / 2, static_cast<int>((b.width - 20) / std::max<std::size_t>(1, b.caption.size() / 3))));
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

Canvas qualityFrame(const Colour& colour)
{
    Canvas c(220, 110);
    c.roundedRect(3, 3, 214, 104, 12);
    c.fill(colour.withAlpha(0.18));
    c.roundedRect(3, 3, 214, 104, 12);
    c.stroke(palette::outline, 6, true);
    c.stroke(colour, 3.5);
    for (int s : {0, 1}) {   // corner studs
        c.ellipse(s ? 206 : 14, 14, 4, 4);
        c.fillOutlined(colour, 1.5);
    }
    return c;
}

Canvas selectionMarker()
{
    Canvas c(240, 140);
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(4 + i * 3, 4 + i * 3, 232 - i * 6, 132 - i * 6, 16);
        c.stroke(palette::gold.withAlpha(0.35 + 0.3 * i), 3);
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

Canvas lockCover()
{
    Canvas c(224, 150);
    c.roundedRect(12, 15, 200, 120, 6);
    c.fill(palette::outline.withAlpha(0.55));
    cairo_arc(c.cr(), 112, 66, 16, M_PI, 2 * M_PI);
    c.stroke(palette::outline, 10, true);
    c.stroke(palette::steel.shade(1.4), 6);
    c.roundedRect(90, 64, 44, 36, 6);
    c.fillOutlined(palette::gold);
    c.ellipse(112, 80, 4, 5);
    c.fill(palette::outline);
    c.text("未解锁", 112, 118, 18, palette::text, 2);
    return c;
}

Canvas shopGoods(int index)
{
    Canvas c(240, 100);
    panel(c, 2, 2, 236, 96, 12);
    const int kind = index % 3;
    if (kind == 0) {   // a pile of gold coins
        for (int i = 0; i < 5; ++i) {
            c.ellipse(40 + (i % 3) * 14, 64 - (i / 3) * 12, 14, 7);
            c.fillOutlined(palette::gold);
        }
    } else if (kind == 1) {   // bombs
        for (int i = 0; i < 2; ++i) {
            c.ellipse(38 + i * 24, 56, 14, 14);
            c.fillOutlined(palette::outline.mix(palette::steel, 0.4));
            c.ellipse(34 + i * 24, 50, 4, 3);
            c.fill(palette::white.withAlpha(0.5));
        }
    } else {   // diamonds
        c.polygon({{50, 30}, {70, 45}, {50, 75}, {30, 45}});
        c.fillOutlined(palette::playerLight);
        c.polygon({{50, 30}, {58, 45}, {50, 75}});
        c.fill(palette::player);
    }
    // Each later round of the three goods holds twice as much, at twice the price.
    const char* names[] = {"金币", "核弹", "钻石"};
    const int amounts[] = {5000, 3, 50};
    const int round = 1 + index / 3;
    c.text(names[kind], 160, 26, 22, palette::gold, 2);
    c.text("x" + std::to_string(amounts[kind] * round), 160, 52, 20, palette::text, 2);
    c.text("价格 ¥" + std::to_string(2 * round), 160, 78, 18, palette::playerLight, 2);
    return c;
}

Canvas page(int w, int h, const std::string& title, const std::vector<std::string>& lines)
{
    Canvas c(w, h);
    panel(c, 2, 2, w - 4, h - 4, 18);
    if (!title.empty())
        c.text(title, w / 2.0, 34, 28, palette::gold, 2);
    double y = title.empty() ? 40 : 80;
    for (const std::string& line : lines) {
        c.text(line, w / 2.0, y, 20, palette::text, 1.5);
        y += 34;
    }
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

} // namespace

bool drawScreens(ArtJob& job)
{
    bool ok = true;
    for (const ButtonArt& b : job.catalog().buttons) {
        if (!b.normal.empty())
            ok = job.png(button(b, Look::Normal), b.normal) && ok;
        if (!b.pressed.empty())
            ok = job.png(button(b, Look::Pressed), b.pressed) && ok;
        if (!b.disabled.empty())
            ok = job.png(button(b, Look::Disabled), b.disabled) && ok;
    }
    for (const ButtonArt& b : job.catalog().buttons)
        if (b.normal.find("start") != std::string::npos || b.normal == paths::kEquipButton || b.normal == paths::kCloseButton) {
            job.sample("screens", b.normal);
            job.sample("screens", b.pressed);
            if (!b.disabled.empty())
                job.sample("screens", b.disabled);
        }

    // By quality, as the game's frames are: white, green, blue, purple, gold.
    const Colour qualities[] = {palette::text, palette::monsterGreen.shade(1.2), palette::playerLight,
                                palette::monsterPurple.shade(1.3), palette::gold};
    for (std::size_t q = 0; q < std::size(qualities); ++q)
        ok = job.png(qualityFrame(qualities[q]), paths::kQualityFrames[q]) && ok;
    ok = job.png(selectionMarker(), paths::kWeaponMarker) && ok;
    const auto& shop = job.catalog().shopPictures;
    for (std::size_t i = 0; i < shop.size(); ++i)
        ok = job.png(shopGoods(static_cast<int>(i)), paths::shopPicture(shop[i])) && ok;
    ok = job.png(chapterFrame(), paths::kChapterFrame) && ok;
    ok = job.png(lockCover(), paths::kChapterLock) && ok;
    ok = job.png(doneMark(), paths::kMissionDoneMark) && ok;
    ok = job.png(takenStamp(), paths::kSignedStamp) && ok;
    ok = job.png(page(600, 400, "游戏帮助", {}), paths::helpPage(0)) && ok;
    const std::vector<std::vector<std::string>> help = {
        {"点击战场瞄准并射击", "怪物沿着道路走向你的阵地", "不要让它们靠近！", "击杀怪物获得金币"},
        {"右侧三个技能按钮：", "空袭、划线攻击和核弹", "怒气满时发动大招", "冷却结束后可再次使用"},
        {"在武器界面装备武器", "用金币升级九项属性", "每天签到领取金币和核弹", "完成每日任务赢得钻石"}};
    for (std::size_t i = 0; i < help.size(); ++i)
        ok = job.png(page(540, 300, "", help[i]), paths::helpPage(static_cast<int>(i) + 1)) && ok;
    ok = job.png(page(500, 320, "关于", {"前哨防线", "守住阵地，击退一波波怪物", "版本 1.0"}), paths::kAboutPage) && ok;
    ok = job.png(page(420, 200, "提示", {"通关上一章后解锁"}), paths::kLockedChapterTip) && ok;
    ok = job.png(tipBanner("金币不足"), paths::kNoGoldTip) && ok;
    ok = job.png(tipBanner("桌面版没有更多游戏，敬请期待"), paths::kNoMoreGamesTip) && ok;
    ok = job.png(tipBanner("本版本暂不提供购买"), paths::kNotForSaleTip) && ok;
    ok = job.png(diamondMark(), "res/ui/home/diamond.png") && ok;
    for (const std::string& path : {std::string(paths::kQualityFrames[3]), std::string(paths::kChapterLock), paths::helpPage(1),
                                    std::string(paths::kAboutPage), std::string(paths::kSignedStamp), std::string(paths::kNoGoldTip)})
        job.sample("screens", path);
    if (!shop.empty())
        job.sample("screens", paths::shopPicture(shop.front()));
    ok = job.png(titleRibbon("胜利", palette::player), paths::kWinTitle) && ok;
    ok = job.png(titleRibbon("失败", palette::fireRed.shade(0.8)), paths::kLoseTitle) && ok;
    ok = job.png(titleRibbon("暂停", palette::steel), paths::kPauseTitle) && ok;
    ok = job.png(turningRing(palette::gold), paths::kWinRing) && ok;
    ok = job.png(turningRing(palette::steel.shade(1.5)), paths::kLoseRing) && ok;
    ok = job.png(killMark(), paths::kKillsMark) && ok;
    ok = job.png(coin(36, "金"), paths::kGoldMark) && ok;
    for (const char* path : {paths::kWinTitle, paths::kLoseTitle, paths::kWinRing})
        job.sample("screens", path);
    return ok;
}

} // namespace art
