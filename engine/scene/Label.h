#pragma once
#include <string>

#include "engine/base/Ptr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A line (or lines) of UTF-8 text drawn with a TrueType font, anchored at its centre. Owns the
// texture of its rendered text; the font is shared through a small cache. Colour is the node's
// tint. Any font name that is not an existing .ttf/.ttc resource uses the default font file.
class Label : public Node {
public:
    // Bounds of what one label renders: sizes outside are clamped, a text whose picture would pass
    // kMaxTextPixels is not drawn (one log line).
    static constexpr float kMaxFontSize = 256;
    static constexpr float kMaxDimension = 4096;
    static constexpr long long kMaxTextPixels = 4096LL * 4096;

    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    // dimensions.width > 0 wraps lines at that width; the content size becomes the dimensions
    // (a zero height keeps the text's height).
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                         TextAlignment alignment = TextAlignment::Center);

    void setString(const std::string& text);   // re-renders the text
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_alignment; }

    // The font file used for every name that is not a .ttf/.ttc resource ("font/cjk.ttf" by default).
    static void setDefaultFontFile(const std::string& path);
    static const std::string& defaultFontFile();

    // Where the rendered text lies in the label's own space: past its box where a wrapped text is
    // taller than the box, or a word wider than the wrap width.
    Rect textRect() const;

    void draw(RenderContext& context) override;
    void describe(NodeDescription& description) const override;

protected:
    Label();
    void render();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Center;
    Ptr<Texture2D> m_texture;
    Size m_textSize;   // size of the rendered text picture
};

}   // namespace engine
