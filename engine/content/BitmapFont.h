#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One character of a bitmap font: where it sits on its page (pixels, y down) and how it is placed.
struct BitmapGlyph {
    uint32_t id = 0;
    Rect rect;
    int xOffset = 0;   // from the pen to the picture's left edge
    int yOffset = 0;   // from the line's top down to the picture's top edge
    int xAdvance = 0;
    int page = 0;
};

// An AngelCode BMFont in its text format: info, common, page, char and kerning lines. Pages are
// picture paths resolved relative to the .fnt file. Holds no textures (those belong to the
// texture cache), so a parsed font survives a change of render backend.
class BitmapFont : public Ref {
public:
    // Loaded once per path; null and one log line naming the path when missing or malformed.
    static BitmapFont* load(const std::string& fntPath);
    static BitmapFont* parse(const std::string& text, const std::string& fntPath);   // not cached
    static void purgeCache();

    const std::string& getPath() const { return m_path; }
    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }
    int getSize() const { return m_size; }
    const std::vector<std::string>& getPages() const { return m_pages; }   // resource paths
    const BitmapGlyph* glyph(uint32_t id) const;                           // null when the font lacks it
    int kerning(uint32_t first, uint32_t second) const;                    // 0 when none

private:
    BitmapFont() = default;

    std::string m_path;
    int m_lineHeight = 0;
    int m_base = 0;
    int m_size = 0;
    std::vector<std::string> m_pages;
    std::map<uint32_t, BitmapGlyph> m_glyphs;
    std::map<uint64_t, int> m_kernings;
};

}   // namespace engine
