/*
 * Renders a string into a white picture with SDL_ttf and places it inside the label's box. Setters
 * store a value and call render(), which resolves the font file, takes an open font from the
 * shared cache, checks the picture's likely size, uploads the result as a texture and sets the
 * content size. Drawing just positions the finished texture by alignment, without touching the
 * font. A font pointer belongs to the cache and may be closed by a later request, so it must not
 * be kept beyond the render that asked for it.
 */
#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <list>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlSurfaceImage.h"
#include "engine/scene/NodeDescription.h"

namespace engine {

namespace {

std::string& defaultFontPath()
{
    static std::string path = "font/cjk.ttf";
    return path;
}

bool hasFontExtension(const std::string& name)
{
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    // The cast matters: std::tolower is undefined for negative values, which bytes of a UTF-8 name
    // can be where char is signed.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ttf" || extension == ".ttc";
}

// Open fonts by (file, pixel size), the most recently used kept: a layout or a game that asks for
// many sizes closes the oldest rather than holding every one. A file that fails is logged once.
class FontCache {
public:
    static constexpr std::size_t kMaxOpenFonts = 16;

    static FontCache& shared()
    {
        static FontCache cache;
        return cache;
    }

    TTF_Font* font(const std::string& path, int size)
    {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            logOnce(path, TTF_GetError());
            return nullptr;
        }
        const auto key = std::make_pair(path, size);
        for (auto entry = m_fonts.begin(); entry != m_fonts.end(); ++entry)
            if (entry->first == key) {
                // Moves the entry to the front without copying it; the order of the list is what
                // decides which font is closed next.
                m_fonts.splice(m_fonts.begin(), m_fonts, entry);
                return entry->second;
            }
        // A failure counts against the file at every size, so the file is not opened again. Sizes
        // already open were found above.
        if (m_failed.count(path)) return nullptr;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) {
            logOnce(path, TTF_GetError());
            return nullptr;
        }
        // Room is made only after the new font has opened, so a failed open costs no cached font.
        // The 17th font closes the one unused for longest.
        if (m_fonts.size() == kMaxOpenFonts) {
            TTF_CloseFont(m_fonts.back().second);
            m_fonts.pop_back();
        }
        m_fonts.emplace_front(key, font);
        return font;
    }

private:
    ~FontCache()
    {
        for (auto& entry : m_fonts) TTF_CloseFont(entry.second);
    }
    void logOnce(const std::string& path, const char* reason)
    {
        if (m_failed.insert(path).second) log("cannot open font: %s (%s)", path.c_str(), reason);
    }

    std::list<std::pair<std::pair<std::string, int>, TTF_Font*>> m_fonts;   // most recently used first
    std::set<std::string> m_failed;
};

// An upper bound of the rendered picture's pixels: every line at most as wide as the wrap width
// (or the whole text), and no more lines than the breaks plus the wraps the text's width needs.
long long textPixelsAtMost(TTF_Font* font, const std::string& text, int wrapWidth)
{
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    const long long breaks = std::count(text.begin(), text.end(), '\n');
    const long long lineHeight = std::max(height, TTF_FontLineSkip(font));
    // Without wrapping, every line is charged the width of the whole text measured as one line.
    if (wrapWidth <= 0) return (breaks + 1) * width * lineHeight;
    const long long wraps = width / wrapWidth + 1;
    return (breaks + 1 + wraps) * std::max<long long>(wrapWidth, lineHeight) * lineHeight;
}

// A name without a font extension, or one whose file does not exist, falls back to the default
// font file.
std::string resolveFontFile(const std::string& fontName)
{
    FileUtils& files = FileUtils::shared();
    if (hasFontExtension(fontName) && files.isFileExist(fontName)) return files.fullPathForFilename(fontName);
    return files.fullPathForFilename(defaultFontPath());
}

int ttfAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Center: break;
    }
    // Centre leaves the switch to arrive here, so the function also returns a value for anything
    // outside the enum.
    return TTF_WRAPPED_ALIGN_CENTER;
}

}   // namespace

Label::Label()
{
    m_anchorPoint = {0.5f, 0.5f};
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, {}, TextAlignment::Center);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions, TextAlignment alignment)
{
    auto* label = new Label();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_alignment = alignment;
    label->render();
    return autoreleased(label);
}

// Does not render anything again: existing labels keep their picture until one of their setters
// calls render().
void Label::setDefaultFontFile(const std::string& path)
{
    defaultFontPath() = path;
}

const std::string& Label::defaultFontFile()
{
    return defaultFontPath();
}

void Label::setString(const std::string& text)
{
    // Unchanged text skips the rendering, so setting the same string every frame is cheap.
    if (text == m_text) return;
    m_text = text;
    render();
}

void Label::setFontName(const std::string& fontName)
{
    m_fontName = fontName;
    render();
}

void Label::setFontSize(float fontSize)
{
    m_fontSize = fontSize;
    render();
}

void Label::setDimensions(Size dimensions)
{
    m_dimensions = dimensions;
    render();
}

void Label::setHorizontalAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    render();
}

void Label::render()
{
    // Dropped first, so empty text or a failed render leaves no old picture behind and a text size
    // of zero.
    m_texture = nullptr;
    m_textSize = {};
    // NaN is tested apart because std::clamp would let it through to the rounding. Sizes round to
    // whole pixels, halves upwards: 12.5 opens the font at 13.
    const float fontSize = std::isnan(m_fontSize) ? 1.0f : std::clamp(m_fontSize, 1.0f, kMaxFontSize);
    TTF_Font* font = FontCache::shared().font(resolveFontFile(m_fontName), int(std::lround(fontSize)));
    const float wrap = std::isnan(m_dimensions.width) ? 0.0f : std::clamp(m_dimensions.width, 0.0f, kMaxDimension);
    // The fraction is dropped for wrapping, though the box below keeps it. Zero makes SDL_ttf
    // break at newlines only.
    const Uint32 wrapWidth = Uint32(wrap);
    if (font && !m_text.empty() && textPixelsAtMost(font, m_text, int(wrapWidth)) > kMaxTextPixels) {
        log("cannot render text of %zu bytes at size %g: its picture would be too large", m_text.size(), double(fontSize));
    } else if (font && !m_text.empty()) {
        // Alignment is state of the font, which labels share through the cache, so it is set
        // before each render.
        TTF_SetFontWrappedAlign(font, ttfAlignment(m_alignment));
        // Rendered even on the null backend: the picture's size is the label's size.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, m_text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
        Image image;
        if (surface && imageFromSdlSurface(surface, image)) {
            // Set before the upload, so the label has its proper size even if no texture can be
            // made.
            m_textSize = {float(image.width), float(image.height)};
            m_texture = Texture2D::createWithImage(image, "text:" + m_text);
        } else {
            log("cannot render text \"%s\" with font %s: %s", m_text.c_str(), m_fontName.c_str(), TTF_GetError());
        }
        // The pixels were copied into the image, so the surface is still ours to free.
        if (surface) SDL_FreeSurface(surface);
    }
    // A given width or height replaces the text's own, each by itself: a 120 x 30 text with
    // dimensions 200 x 0 gets a 200 x 30 box. A NaN height fails the comparison and keeps the
    // text's height.
    Size size = m_textSize;
    if (wrap > 0) size.width = wrap;
    if (m_dimensions.height > 0) size.height = std::min(m_dimensions.height, kMaxDimension);
    setContentSize(size);
}

// Places the picture in the box, y up. A centred 120 x 30 text in a 200 x 100 box sits at (40,
// 70). Text larger than the box gives negative offsets and sticks out.
Rect Label::textRect() const
{
    float x = 0;
    if (m_alignment == TextAlignment::Center) x = (m_contentSize.width - m_textSize.width) / 2;
    if (m_alignment == TextAlignment::Right) x = m_contentSize.width - m_textSize.width;
    // Text starts at the top of its box.
    const float y = m_contentSize.height - m_textSize.height;
    return {x, y, m_textSize.width, m_textSize.height};
}

void Label::draw(RenderContext& context)
{
    if (!m_texture) return;
    context.drawTexture(m_texture.get(), {0, 0, m_textSize.width, m_textSize.height}, textRect(), Color4B(255, 255, 255, 255));
}

void Label::describe(NodeDescription& description) const
{
    description.text = m_text;
    description.textRect = textRect();
}

}   // namespace engine
