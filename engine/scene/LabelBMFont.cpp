/*
 * Turns a UTF-8 string into placed quads of a bitmap font and draws them. layout() decodes the
 * text, moves a pen along the lines and stores a page, a texture rectangle and a node-space quad
 * per glyph in m_glyphs; draw() just replays that list. New text therefore has to go through
 * layout(), and create() sets the font before calling it because layout() uses m_font unchecked.
 */
#include "engine/scene/LabelBMFont.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/scene/NodeDescription.h"

namespace engine {

namespace {

// Decodes UTF-8; a broken sequence yields U+FFFD for its first byte and decoding goes on.
std::vector<uint32_t> codePoints(const std::string& text)
{
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes. A stray
        // continuation byte such as 0x80 matches no case and gets 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // A continuation byte adds six bits: 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : 0xFFFD);
        i += valid ? length : 1;
    }
    return out;
}

}   // namespace

LabelBMFont::LabelBMFont()
{
    m_anchorPoint = {0.5f, 0.5f};
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    BitmapFont* font = BitmapFont::load(fntFile);
    if (!font) return nullptr;
    auto* label = new LabelBMFont();
    label->m_font = font;
    // Kept in the font's page order, since a glyph's page number indexes this list; draw() skips
    // null entries.
    for (const std::string& page : font->getPages()) label->m_pages.push_back(TextureCache::shared().addImage(page));
    label->m_text = text;
    label->layout();
    return autoreleased(label);
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == m_text) return;
    m_text = text;
    layout();
}

void LabelBMFont::layout()
{
    m_glyphs.clear();
    const std::vector<uint32_t> codes = codePoints(m_text);
    const float lineHeight = float(m_font->getLineHeight());
    int lines = 1;
    float pen = 0, widest = 0;
    uint32_t previous = 0;
    // Laid out from the top line down with y measured downwards; flipped into node space below.
    struct Pending {
        PlacedGlyph glyph;
        float top;
    };
    std::vector<Pending> pending;
    for (uint32_t code : codes) {
        if (code == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            previous = 0;
            ++lines;
            continue;
        }
        const BitmapGlyph* glyph = m_font->glyph(code);
        // A code without a glyph takes no room and leaves previous alone, so its neighbours kern
        // against each other.
        if (!glyph) continue;
        if (previous) pen += float(m_font->kerning(previous, code));
        const float top = float(lines - 1) * lineHeight + float(glyph->yOffset);
        pending.push_back(
            {{glyph->page, glyph->rect, {pen + float(glyph->xOffset), 0, glyph->rect.size.width, glyph->rect.size.height}}, top});
        pen += float(glyph->xAdvance);
        previous = code;
    }
    // The last line has no '\n' after it to record its width.
    widest = std::max(widest, pen);
    const float height = lineHeight * float(lines);
    for (Pending& entry : pending) {
        // With two lines of height 20, a 10-high glyph with top 23 gets y = 40 - 23 - 10 = 7.
        entry.glyph.quad.origin.y = height - entry.top - entry.glyph.quad.size.height;
        m_glyphs.push_back(entry.glyph);
    }
    setContentSize({widest, m_text.empty() ? 0.0f : height});
}

void LabelBMFont::draw(RenderContext& context)
{
    for (const PlacedGlyph& glyph : m_glyphs) {
        if (glyph.page < 0 || glyph.page >= int(m_pages.size()) || !m_pages[glyph.page]) continue;
        context.drawTexture(m_pages[glyph.page].get(), glyph.textureRect, glyph.quad, Color4B(255, 255, 255, 255));
    }
}

void LabelBMFont::describe(NodeDescription& description) const
{
    description.text = m_text;
}

}   // namespace engine
