/*
 * Turns a parsed plan into two things to look at: an HTML index and one picture with the shots as
 * thumbnails. indexPage builds the whole page as a string, which writeIndexPage puts on disk.
 * writeOverview flattens the runs into one list, shrinks the screenshots through runSideBySide,
 * then pastes them in a plain loop. Both take a shot's name plus ".png" as its file, so the names
 * tie the page, the picture and the screenshots together.
 */
#include "gallery/GalleryPage.h"

#include <algorithm>
#include <fstream>

#include "SideBySide.h"
#include "art/ArtCanvas.h"

namespace gallery {
namespace {

// Works character by character, so the & of an entity it has just written is not escaped again.
// Double quotes are covered because the result also lands in href and alt; those attributes must
// stay double-quoted.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

const char* const kHead = R"(<!DOCTYPE html>
<html lang="zh">
<head>
<meta charset="utf-8">
<title>Outpost — screen gallery</title>
<style>
body { background: #1a2433; color: #f4efe2; font-family: sans-serif; margin: 24px; }
h1 { color: #ffd34d; }
h2 { color: #d9a93f; border-bottom: 1px solid #d9a93f; padding-bottom: 4px; margin-top: 32px; }
.shots { display: flex; flex-wrap: wrap; gap: 16px; }
figure { margin: 0; width: 400px; }
figure img { width: 400px; height: 240px; border: 2px solid #243040; display: block; }
figcaption { font-size: 14px; margin-top: 4px; }
figcaption code { color: #7fd1c7; }
</style>
</head>
<body>
<h1>Outpost — screen gallery</h1>
)";

}   // namespace

std::string indexPage(const Plan& plan)
{
    std::string page = kHead;
    for (const Run& run : plan.runs) {
        page += "<h2>" + escaped(run.title.empty() ? run.name : run.title) + "</h2>\n<div class=\"shots\">\n";
        for (const Shot& shot : run.shots) {
            const std::string file = escaped(shot.name) + ".png";
            page += "<figure><a href=\"" + file + "\"><img src=\"" + file + "\" alt=\"" + escaped(shot.name) + "\"></a>";
            page += "<figcaption>" + escaped(shot.caption) + " <code>" + escaped(shot.name) + "</code></figcaption></figure>\n";
        }
        page += "</div>\n";
    }
    return page + "</body>\n</html>\n";
}

bool writeIndexPage(const Plan& plan, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << indexPage(plan);
    // A stream that failed to open ignores the text sent to it, so this one test reports a failed
    // open as well.
    return bool(out);
}

bool writeOverview(const Plan& plan, const std::filesystem::path& dir, const std::filesystem::path& file)
{
    std::vector<const Shot*> shots;
    for (const Run& run : plan.runs)
        for (const Shot& shot : run.shots) shots.push_back(&shot);
    // Whole-number division: a thumbnail is 266 x 160, a cell 274 x 188, and the page 5 * 274 + 8
    // = 1378 wide.
    constexpr int columns = 5, shotW = 800 / 3, shotH = 480 / 3, gap = 8, captionH = 20;
    constexpr int cellW = shotW + gap, cellH = shotH + captionH + gap;
    // Rounds up: 11 shots give (11 + 4) / 5 = 3 rows. An empty plan still gets one row.
    const int rows = std::max<int>(1, (int(shots.size()) + columns - 1) / columns);
    std::vector<art::Canvas> small;   // each shot at a third, read and shrunk side by side
    // The slots exist before the work starts, so each task writes just its own and the vector
    // never grows meanwhile.
    for (std::size_t i = 0; i < shots.size(); ++i) small.emplace_back(0, 0);
    runSideBySide(shots.size(), [&](std::size_t i) {
        const art::Canvas shot = art::Canvas::read(dir / (shots[i]->name + ".png"));
        // The slot stays 0 x 0, which the loop below draws as "missing"; going on would divide by
        // zero.
        if (shot.width() == 0) return;
        small[i] = art::Canvas(shotW, shotH);
        // A window of another shape fits its cell whole.
        const double scale = std::min(double(shotW) / shot.width(), double(shotH) / shot.height());
        // The offsets centre the picture: an 800 x 600 shot scales by 160 / 600, becomes about 213
        // wide and starts about 26 from the cell's left edge.
        small[i].blit(shot, (shotW - shot.width() * scale) / 2, (shotH - shot.height() * scale) / 2, scale);
    });
    art::Canvas page(cellW * columns + gap, cellH * rows + gap);
    page.clear(art::Colour::hex(0x1a2433));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Shot 7 lands in column 2, row 1: x = 8 + 2 * 274 = 556, y = 8 + 188 = 196.
        const double x = gap + double(i % columns) * cellW, y = gap + double(i / columns) * cellH;
        if (small[i].width() > 0)
            page.blit(small[i], x, y);
        else
            page.text("missing", x + shotW / 2.0, y + shotH / 2.0, 16, art::palette::fireRed);
        page.text(shots[i]->name, x + shotW / 2.0, y + shotH + captionH / 2.0, 13, art::palette::text, 1);
    }
    return page.writePng(file);
}

}   // namespace gallery
