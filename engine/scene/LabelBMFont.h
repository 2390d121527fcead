#pragma once
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/content/BitmapFont.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// Text drawn glyph by glyph from a bitmap font (.fnt), anchored at its centre; lines are left
// aligned and '\n' starts a new one. Retains its font and the page textures it draws from.
class LabelBMFont : public Node {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);   // null + log on a bad font

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    BitmapFont* getFont() const { return m_font.get(); }

    void draw(RenderContext& context) override;
    void describe(NodeDescription& description) const override;

protected:
    LabelBMFont();
    void layout();

    struct PlacedGlyph {
        int page;
        Rect textureRect;   // on the page, pixels, y down
        Rect quad;          // node space
    };

    std::string m_text;
    Ptr<BitmapFont> m_font;
    std::vector<Ptr<Texture2D>> m_pages;
    std::vector<PlacedGlyph> m_glyphs;
};

}   // namespace engine
