// Map pictures: the battle maps' tile set (gids as content/README.md lists them), the chapter
// scenes shown on the world map, the chapter titles, and the foreground covers.
#include <array>
#include <cmath>
#include <cstdio>

#include "art/ArtJob.h"
#include "art/ChapterScenes.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Random.h"

namespace paths = VqResourcePaths;

namespace art {
namespace {

constexpr int tile = 32;

void sprinkle(Canvas& c, double x, double y, uint32_t seed, const Colour& colour, int count)
{
    engine::Random random(seed);
    for (int i = 0; i < count; ++i) {
        c.ellipse(x + random.below(30) + 1, y + random.below(30) + 1, 1.2 + random.below(2), 1 + random.below(2));
        c.fill(colour);
    }
}

// gid (1-based) drawn into its cell at (x, y).
void drawTile(Canvas& c, int gid, double x, double y)
{
    const Colour asphalt = palette::asphalt.shade(0.8);
    auto square = [&](const Colour& colour) {
        cairo_rectangle(c.cr(), x, y, tile, tile);
        c.fill(colour);
    };
    if (gid <= 4) {
        square(palette::grass.shade(1.0 - 0.04 * (gid - 1)));
        sprinkle(c, x, y, gid * 7, palette::grass.shade(0.8), 6);
        sprinkle(c, x, y, gid * 11, palette::grass.shade(1.2), 4);
    } else if (gid <= 8) {
        square(palette::earth.shade(1.0 - 0.04 * (gid - 5)));
        sprinkle(c, x, y, gid * 13, palette::earth.shade(0.8), 7);
    } else if (gid <= 16) {
        square(asphalt);
        sprinkle(c, x, y, gid * 17, asphalt.shade(0.9), 5);
        const Colour edge = palette::text.shade(0.8);
        switch (gid) {
        case 10: cairo_rectangle(c.cr(), x + 14, y + 6, 4, 20); c.fill(palette::dash); break;
        case 11: cairo_rectangle(c.cr(), x + 6, y + 14, 20, 4); c.fill(palette::dash); break;
        case 12: cairo_rectangle(c.cr(), x, y, 4, tile); c.fill(edge); break;
        case 13: cairo_rectangle(c.cr(), x + tile - 4, y, 4, tile); c.fill(edge); break;
        case 14: cairo_rectangle(c.cr(), x, y, tile, 4); c.fill(edge); break;
        case 15: cairo_rectangle(c.cr(), x, y + tile - 4, tile, 4); c.fill(edge); break;
        case 16:
            for (int i = 0; i < 4; ++i) {
                cairo_rectangle(c.cr(), x + 2 + i * 8, y + 4, 5, 24);
                c.fill(palette::text.shade(0.9));
            }
            break;
        default: break;
        }
    } else if (gid <= 20) {   // pavement slabs
        square(palette::asphalt.shade(1.1 - 0.03 * (gid - 17)));
        for (int i = 0; i <= 2; ++i) {
            cairo_move_to(c.cr(), x, y + i * 16);
            cairo_line_to(c.cr(), x + tile, y + i * 16);
            cairo_move_to(c.cr(), x + (i % 2) * 16 + 8 * (gid % 2), y + i * 16);
            cairo_line_to(c.cr(), x + (i % 2) * 16 + 8 * (gid % 2), y + i * 16 + 16);
        }
        c.stroke(palette::asphalt.shade(0.75), 1);
    } else if (gid <= 24) {   // rubble on earth
        square(palette::earth.shade(0.9));
        engine::Random random(gid * 29);
        for (int i = 0; i < 5; ++i) {
            const double bx = x + 3 + random.below(22), by = y + 3 + random.below(22);
            c.polygon({{bx, by + 6}, {bx + 3, by}, {bx + 9, by + 2}, {bx + 8, by + 7}});
            c.fillOutlined(i % 2 ? palette::asphalt.shade(0.9) : palette::rust.shade(0.9), 1);
        }
    } else if (gid <= 28) {   // brick wall
        square(palette::rust.shade(0.85 + 0.05 * (gid - 25)));
        for (int row = 0; row < 4; ++row) {
            cairo_move_to(c.cr(), x, y + row * 8);
            cairo_line_to(c.cr(), x + tile, y + row * 8);
            for (int col = 0; col < 3; ++col) {
                const double bx = x + col * 16 + (row % 2) * 8;
                cairo_move_to(c.cr(), bx, y + row * 8);
                cairo_line_to(c.cr(), bx, y + row * 8 + 8);
            }
        }
        c.stroke(palette::outline.withAlpha(0.6), 1.2);
    } else if (gid <= 30) {   // sandbags
        square(palette::earth.shade(0.8));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                c.roundedRect(x + col * 11 - (row % 2) * 5 + (gid - 29) * 3, y + 1 + row * 10, 13, 10, 4);
                c.fillOutlined(palette::earth.shade(1.3), 1.2);
            }
    } else if (gid == 31) {   // crater
        square(palette::earth);
        c.ellipse(x + 16, y + 16, 13, 11);
        c.fillOutlined(palette::outline.mix(palette::earth, 0.4), 1.5);
        c.ellipse(x + 14, y + 14, 6, 4);
        c.fill(palette::outline.withAlpha(0.5));
    } else {   // water
        square(palette::coolShadow.mix(palette::player, 0.5));
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c.cr(), x + 4 + i * 6, y + 8 + i * 8);
            cairo_curve_to(c.cr(), x + 8 + i * 6, y + 5 + i * 8, x + 12 + i * 6, y + 11 + i * 8, x + 16 + i * 6, y + 8 + i * 8);
            c.stroke(palette::playerLight.withAlpha(0.7), 1.5);
        }
    }
}

Canvas tileSet()
{
    Canvas c(8 * tile, 4 * tile);
    for (int gid = 1; gid <= 32; ++gid)
        drawTile(c, gid, ((gid - 1) % 8) * tile, ((gid - 1) / 8) * tile);
    return c;
}

Canvas chapterTitle(const ChapterArt& chapter)
{
    const std::string text = chapter.title;
    const auto [tw, th] = Canvas::measureText(text, 24);
    Canvas c(std::max(tw + 40, 120), th + 16);
    c.roundedRect(2, 2, c.width() - 4, c.height() - 4, 8);
    c.fillOutlined(palette::panel.withAlpha(0.85));
    c.text(text, c.width() / 2.0, c.height() / 2.0, 24, palette::gold, 2);
    return c;
}

// Foreground covers, drawn over the battlefield at their bottom-left corner.
Canvas cover(int index)
{
    switch (index % 6) {
    case 0: {   // a tree's crown and trunk
        Canvas c(140, 180);
        c.roundedRect(62, 100, 16, 78, 4);
        c.fillOutlined(palette::earth.shade(0.7));
        for (const auto& p : std::vector<std::array<double, 3>>{{70, 60, 50}, {40, 80, 34}, {100, 82, 36}, {70, 30, 32}}) {
            c.ellipse(p[0], p[1], p[2], p[2] * 0.85);
            c.fillOutlined(palette::grass.shade(0.85));
        }
        c.ellipse(58, 44, 20, 12);
        c.fill(palette::grass.shade(1.1));
        return c;
    }
    case 1: {   // a broken wall
        Canvas c(180, 110);
        c.polygon({{0, 110}, {0, 30}, {40, 20}, {60, 40}, {90, 10}, {130, 35}, {180, 50}, {180, 110}});
        c.fillOutlined(palette::rust.shade(0.9));
        for (int y = 40; y < 110; y += 14) {
            cairo_move_to(c.cr(), 2, y);
            cairo_line_to(c.cr(), 178, y);
        }
        c.stroke(palette::outline.withAlpha(0.5), 1.2);
        return c;
    }
    case 2: {   // a burnt-out car
        Canvas c(170, 90);
        c.roundedRect(10, 30, 150, 40, 10);
        c.fillOutlined(palette::steel.shade(0.7));
        c.polygon({{40, 30}, {60, 8}, {120, 8}, {140, 30}});
        c.fillOutlined(palette::steel.shade(0.6));
        c.polygon({{66, 12}, {116, 12}, {130, 28}, {54, 28}});
        c.fill(palette::outline.withAlpha(0.8));
        for (double x : {40.0, 130.0}) {
            c.ellipse(x, 72, 15, 15);
            c.fillOutlined(palette::rubber);
        }
        return c;
    }
    case 3: {   // sandbag line
        Canvas c(200, 70);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 6 - row; ++col) {
                c.roundedRect(6 + col * 32 + row * 16, 48 - row * 20, 36, 22, 9);
                c.fillOutlined(palette::earth.shade(1.2));
            }
        return c;
    }
    case 4: {   // a bent street lamp
        Canvas c(90, 200);
        c.roundedRect(40, 40, 8, 158, 3);
        c.fillOutlined(palette::steel.shade(0.7));
        cairo_move_to(c.cr(), 44, 42);
        cairo_curve_to(c.cr(), 44, 10, 70, 6, 80, 24);
        c.stroke(palette::outline, 10, true);
        c.stroke(palette::steel.shade(0.7), 6);
        c.ellipse(80, 30, 9, 6);
        c.fillOutlined(palette::fireYellow.withAlpha(0.9));
        return c;
    }
    default: {   // a ruined house corner
        Canvas c(200, 170);
        c.polygon({{0, 170}, {0, 60}, {70, 10}, {120, 50}, {150, 40}, {200, 90}, {200, 170}});
        c.fillOutlined(palette::coolShadow.shade(1.2));
        cairo_rectangle(c.cr(), 40, 90, 34, 40);
        c.fill(palette::outline.withAlpha(0.8));
        cairo_rectangle(c.cr(), 120, 100, 30, 30);
        c.fill(palette::fireYellow.withAlpha(0.7));
        return c;
    }
    }
}

} // namespace

bool drawMaps(ArtJob& job)
{
    bool ok = job.png(tileSet(), "res/map/tiles.png");
    job.sample("maps", "res/map/tiles.png");
    for (const ChapterArt& chapter : job.catalog().chapters) {
        const std::string scene = paths::chapterPicture(chapter.mapId);
        const std::string title = paths::chapterTitle(chapter.nameResId);
        const Canvas picture = chapterScene(chapter.index);
        ok = job.jpg(picture, scene) && ok;
        ok = job.png(chapterTitle(chapter), title) && ok;
        job.sample("chapters", scene);   // every one: no two of an area may look alike
        if (chapter.index % 6 == 0)
            job.sample("maps", title);
    }
    ok = job.jpg(homeBackdrop(), paths::kHomeBackdrop) && ok;
    ok = job.jpg(worldMapBackdrop(), paths::kWorldMapBackdrop) && ok;
    job.sample("maps", paths::kHomeBackdrop);
    job.sample("maps", paths::kWorldMapBackdrop);
    for (int id = 201; id <= 206; ++id) {
        ok = job.png(cover(id - 201), paths::coverPicture(id)) && ok;
        job.sample("maps", paths::coverPicture(id));
    }
    return ok;
}

} // namespace art
