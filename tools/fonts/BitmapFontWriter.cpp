/*
 * Draws the characters 32 to 126 of a font with FreeType, packs them on one page and writes that
 * page as a PNG, with a text file that tells where each glyph lies. The work goes in passes over
 * one glyph list: rendering fills in sizes, offsets and coverage, packing adds the places and so
 * settles the page height, and only then is the page created and painted. The picture is written
 * before the text file, and a failure of either ends the call with a reason in error.
 */
#include "fonts/BitmapFontWriter.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

struct Glyph {
    int code = 0;
    int width = 0, height = 0;   // of the padded picture
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int x = 0, y = 0;                // on the page
    std::vector<uint8_t> coverage;   // fill alpha, padded by the outline width
};

// The outline is the glyph's coverage grown by `radius` pixels (a round brush).
std::vector<uint8_t> grow(const std::vector<uint8_t>& alpha, int w, int h, int radius)
{
    std::vector<uint8_t> out(alpha.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The added radius rounds the brush out: for radius 2 the limit is 6, so the
                    // offset (1, 2) with 5 is inside and (2, 2) with 8 is not.
                    if (dx * dx + dy * dy > radius * radius + radius) continue;
                    int sx = x + dx, sy = y + dy;
                    // Pixels beyond the picture count as empty. The padding is as wide as the
                    // brush reaches, so the outline is not cut off at the edge.
                    if (sx >= 0 && sy >= 0 && sx < w && sy < h) best = std::max(best, alpha[sy * w + sx]);
                }
            out[y * w + x] = best;
        }
    return out;
}

// Frees the face before the library that owns it, on each return from writeBitmapFont, also when
// opening failed and one of them is still null.
struct FaceHolder {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FaceHolder()
    {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

}   // namespace

bool writeBitmapFont(const std::string& ttfPath, const std::string& outStem, const BitmapFontStyle& style, std::string& error)
{
    FaceHolder ft;
    if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, ttfPath.c_str(), 0, &ft.face) != 0) {
        error = "cannot open font " + ttfPath;
        return false;
    }
    FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(style.pixelSize));
    const int pad = style.outlineWidth;
    // FreeType gives these metrics in 64ths of a pixel, so the shift leaves whole pixels: 1600
    // becomes 25.
    const int ascender = int(ft.face->size->metrics.ascender >> 6);
    const int lineHeight = int(ft.face->size->metrics.height >> 6) + 2 * pad;

    std::vector<Glyph> glyphs;
    for (int code = 32; code < 127; ++code) {
        if (FT_Load_Char(ft.face, FT_ULong(code), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = ft.face->glyph;
        Glyph g;
        g.code = code;
        g.width = int(slot->bitmap.width) + 2 * pad;
        g.height = int(slot->bitmap.rows) + 2 * pad;
        g.xoffset = slot->bitmap_left - pad;
        // The bare glyph begins pad rows down its picture, which puts the baseline at ascender +
        // pad, the base written below. With ascender 25, top 20 and pad 2 the offset is 5, and 5 +
        // 2 + 20 = 27.
        g.yoffset = ascender - slot->bitmap_top;
        g.xadvance = int(slot->advance.x >> 6) + pad;
        g.coverage.assign(std::size_t(g.width) * std::size_t(g.height), 0);
        // Source rows lie pitch bytes apart, which can be more than the width. An empty bitmap,
        // such as that of the space, leaves just the blank border.
        for (unsigned row = 0; row < slot->bitmap.rows; ++row)
            for (unsigned col = 0; col < slot->bitmap.width; ++col)
                g.coverage[(row + pad) * g.width + col + pad] = slot->bitmap.buffer[row * slot->bitmap.pitch + col];
        glyphs.push_back(std::move(g));
    }

    // Shelf packing on a page 512 px wide, one pixel between glyphs.
    const int pageWidth = 512;
    int x = 1, y = 1, shelf = 0;
    for (Glyph& g : glyphs) {
        // A glyph that would leave no free pixel at the right edge opens a new shelf below the
        // tallest glyph of this one: at x 490 a width of 22 gives 513 and wraps.
        if (x + g.width + 1 > pageWidth) x = 1, y += shelf + 1, shelf = 0;
        g.x = x, g.y = y;
        x += g.width + 1;
        shelf = std::max(shelf, g.height);
    }
    // Doubles until the last shelf and its free row fit: a need of 150 rows gives 256.
    int pageHeight = 64;
    while (pageHeight < y + shelf + 1) pageHeight *= 2;

    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageWidth, pageHeight);
    // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards.
    cairo_surface_flush(page);
    unsigned char* pixels = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    auto channel = [](unsigned colour, int shift) { return float((colour >> shift) & 0xff); };
    for (const Glyph& g : glyphs) {
        std::vector<uint8_t> rim = grow(g.coverage, g.width, g.height, pad);
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                float fill = g.coverage[row * g.width + col] / 255.0f;
                // Alpha is never below fill, so the outline's share, alpha - fill, cannot be
                // negative. A white fill of 0.25 over a full black rim gives 64 in each colour
                // under alpha 255.
                float alpha = std::max(fill, rim[row * g.width + col] / 255.0f);
                uint32_t* out = reinterpret_cast<uint32_t*>(pixels + (g.y + row) * stride) + g.x + col;
                // Premultiplied ARGB: the fill over the outline colour.
                auto mix = [&](int shift) {
                    return uint32_t((channel(style.fill, shift) * fill + channel(style.outline, shift) * (alpha - fill)) + 0.5f);
                };
                *out = uint32_t(alpha * 255 + 0.5f) << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
            }
    }
    cairo_surface_mark_dirty(page);
    const std::string pngPath = outStem + ".png";
    const bool pageWritten = cairo_surface_write_to_png(page, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(page);
    if (!pageWritten) {
        error = "cannot write " + pngPath;
        return false;
    }

    // The text file names its page without a folder. In a path without a slash, npos + 1 wraps to
    // 0 and keeps the whole name.
    const std::string pageName = pngPath.substr(pngPath.find_last_of('/') + 1);
    std::ofstream fnt(outStem + ".fnt");
    fnt << "info face=\"" << ft.face->family_name << "\" size=" << style.pixelSize
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
        << "common lineHeight=" << lineHeight << " base=" << ascender + pad << " scaleW=" << pageWidth << " scaleH=" << pageHeight
        << " pages=1 packed=0\n"
        << "page id=0 file=\"" << pageName << "\"\n"
        << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs)
        fnt << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.width << " height=" << g.height
            << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    // A stream that did not open ignores the writes and stays failed, so this test covers opening
    // too.
    if (!fnt) {
        error = "cannot write " + outStem + ".fnt";
        return false;
    }
    return true;
}
