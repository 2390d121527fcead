#pragma once
#include <string>

// Renders printable ASCII of a TTF into an AngelCode bitmap font: `<outStem>.fnt` (text format) and
// its single page `<outStem>.png`, each glyph filled with `fill` inside an `outline` of the given
// width (colours as 0xRRGGBB). Returns false with a one-line reason in `error`.
struct BitmapFontStyle {
    int pixelSize = 32;
    unsigned fill = 0xffffff;
    unsigned outline = 0x000000;
    int outlineWidth = 2;
};

bool writeBitmapFont(const std::string& ttfPath, const std::string& outStem, const BitmapFontStyle& style, std::string& error);
