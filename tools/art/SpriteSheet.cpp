/*
 * Gathers named pictures, packs them onto one texture in rows and writes that texture with a
 * property list saying where each picture landed. The pictures wait in the order added, and the
 * packer returns one origin per size in that same order, so one index links picture, origin and
 * list entry. Writing leaves the collected frames untouched. The texture goes out first, so when
 * it fails the property list is not opened.
 */
#include "art/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "data/VqResourcePaths.h"

namespace art {

void SpriteSheet::add(const std::string& frameName, Canvas frame)
{
    m_frames.push_back({frameName, std::move(frame)});
}

// Fills rows left to right without sorting. With width 10, sizes 4x3, 5x6 and 3x2 land at (0,0),
// (5,0) and (0,7), and the height is 9. A rectangle wider than the given width widens the whole
// layout.
ShelfLayout packShelves(const std::vector<std::pair<int, int>>& sizes, int width)
{
    constexpr int gap = 1;
    ShelfLayout layout;
    layout.width = width;
    for (const auto& size : sizes) layout.width = std::max(layout.width, size.first);
    int x = 0, y = 0, shelfHeight = 0;
    for (const auto& [w, h] : sizes) {
        // The x > 0 test keeps the first rectangle of a shelf from wrapping, which would leave an
        // empty shelf above it.
        if (x > 0 && x + w > layout.width) {
            y += shelfHeight + gap;
            x = 0;
            shelfHeight = 0;
        }
        layout.origins.emplace_back(x, y);
        x += w + gap;
        shelfHeight = std::max(shelfHeight, h);
    }
    layout.height = y + shelfHeight;
    return layout;
}

bool SpriteSheet::write(const std::filesystem::path& plistPath) const
{
    std::vector<std::pair<int, int>> sizes;
    long area = 0;
    for (const Frame& f : m_frames) {
        sizes.emplace_back(f.picture.width(), f.picture.height());
        // The added 1 pays for the gap. Four 10x10 frames give 484, whose root 22 times 1.1 rounds
        // up to 25, enough for two per shelf.
        area += static_cast<long>(f.picture.width() + 1) * (f.picture.height() + 1);
    }
    // Roughly square textures: the shelf width is the side of a square holding every frame.
    const ShelfLayout layout = packShelves(sizes, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.1)));

    Canvas texture(layout.width, std::max(layout.height, 1));
    for (std::size_t i = 0; i < m_frames.size(); ++i) texture.blit(m_frames[i].picture, layout.origins[i].first, layout.origins[i].second);

    const std::filesystem::path pngPath = VqResourcePaths::sheetTexture(plistPath.string());
    if (!texture.writePng(pngPath)) return false;

    std::ofstream out(plistPath);
    if (!out) {
        std::fprintf(stderr, "outpost-tool: art: cannot write %s\n", plistPath.c_str());
        return false;
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        const Frame& f = m_frames[i];
        const int w = f.picture.width(), h = f.picture.height();
        out << "        <key>" << f.name << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << layout.origins[i].first << ',' << layout.origins[i].second << "},{"
            << w << ',' << h << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceSize</key>\n            <string>{" << w << ',' << h << "}</string>\n"
            << "        </dict>\n";
    }
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>textureFileName</key>\n        <string>" << pngPath.filename().string() << "</string>\n"
        << "        <key>size</key>\n        <string>{" << texture.width() << ',' << texture.height() << "}</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    // Closing flushes the buffered text, so the test below also catches a failure in the last
    // write.
    out.close();
    if (!out) {
        std::fprintf(stderr, "outpost-tool: art: cannot write %s\n", plistPath.c_str());
        return false;
    }
    return true;
}

}   // namespace art
