/*
 * Draws pictures on Cairo image surfaces, with SDL_ttf rendering the words and SDL_image handling
 * JPEG files. Shape methods add to the context's current path, and fill or stroke then paints that
 * path and clears it unless told to keep it. Words take a longer way: ArtWords gives the string to
 * show, a font from a shared cache renders it under a lock, and the pixels are converted to
 * Cairo's form and painted. Code that touches a surface's bytes directly flushes it first and
 * marks it dirty after writing.
 */
#include "art/ArtCanvas.h"
#include "art/ArtWords.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace art {

Colour Colour::hex(uint32_t rgb, double alpha)
{
    // For example 0x8a6f4d splits into 138, 111 and 77, giving about 0.54, 0.44 and 0.30.
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Colour::shade(double factor) const
{
    // Up to 1 the factor scales the channels, so 0.5 turns 0.6 into 0.3. Above 1 the excess is the
    // share of the way to white, so 1.25 turns 0.6 into 0.7, and 2 or more gives white. Alpha is
    // kept.
    if (factor <= 1.0) return {r * factor, g * factor, b * factor, a};
    const double t = std::min(1.0, factor - 1.0);
    return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
}

Colour Colour::mix(const Colour& other, double t) const
{
    // `t` is not clamped: 0 gives this colour, 1 the other, and alpha is mixed as well.
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

const char* cjkFontPath()
{
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

const char* latinFontPath()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
}

// Negative sizes become 0, because Cairo answers them with a surface in an error state.
Canvas::Canvas(int width, int height) : m_width(std::max(width, 0)), m_height(std::max(height, 0))
{
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
    m_cr = cairo_create(m_surface);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
}

Canvas::Canvas(Canvas&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_surface(other.m_surface), m_cr(other.m_cr), m_hasWords(other.m_hasWords)
{
    // Ownership of both handles has passed on, so the destructor of `other` must find null and
    // release nothing.
    other.m_surface = nullptr;
    other.m_cr = nullptr;
    other.m_width = other.m_height = 0;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept
{
    if (this != &other) {
        // After the swap `other` holds this canvas's former picture and frees it when it is
        // destroyed itself.
        std::swap(m_width, other.m_width);
        std::swap(m_height, other.m_height);
        std::swap(m_surface, other.m_surface);
        std::swap(m_cr, other.m_cr);
        std::swap(m_hasWords, other.m_hasWords);
    }
    return *this;
}

void Canvas::ellipse(double cx, double cy, double rx, double ry)
{
    // A zero scale cannot be inverted and would put the whole context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(m_cr);
    // A unit circle is drawn under a stretched matrix. The matrix is restored before any stroke,
    // so the path keeps its oval shape while the pen stays evenly wide.
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    // Without a new sub-path the arc would be joined by a line to the previous current point.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(m_cr);
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius)
{
    // The limit keeps opposite corners from overlapping: a 40 by 20 box asked for radius 15 gets
    // 10. cairo_arc links each corner to the one before with a straight line, which makes the
    // sides.
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(m_cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + radius, y + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(m_cr);
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& points)
{
    if (points.empty()) return;
    cairo_move_to(m_cr, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, points[i].first, points[i].second);
    cairo_close_path(m_cr);
}

void Canvas::fill(const Colour& colour, bool keepPath)
{
    cairo_set_source_rgba(m_cr, colour.r, colour.g, colour.b, colour.a);
    keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
}

void Canvas::fillOutlined(const Colour& colour, double outlineWidth)
{
    // The path is kept here so that the stroke can trace it, and the stroke then clears it. The
    // line is centred on the edge: a width of 2 covers one unit inside and one outside. The
    // outline takes the fill's alpha, so both fade together.
    fill(colour, true);
    stroke(palette::outline.withAlpha(colour.a), outlineWidth);
}

void Canvas::stroke(const Colour& colour, double width, bool keepPath)
{
    cairo_set_source_rgba(m_cr, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(m_cr, width);
    keepPath ? cairo_stroke_preserve(m_cr) : cairo_stroke(m_cr);
}

void Canvas::clear(const Colour& colour)
{
    cairo_save(m_cr);
    // SOURCE replaces pixels instead of blending over them, so a transparent colour really erases.
    // The restore brings back the former operator.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(m_cr, colour.r, colour.g, colour.b, colour.a);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void Canvas::blit(const Canvas& other, double x, double y, double scale, double alpha)
{
    if (!other.m_surface) return;
    // The mark passes on through nested blits, so a picture composed of worded parts is also known
    // to have words.
    m_hasWords = m_hasWords || other.m_hasWords;
    cairo_save(m_cr);
    // Translating before scaling keeps (x, y) in the target's units, as the place of the other
    // picture's top left corner.
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, scale, scale);
    cairo_set_source_surface(m_cr, other.m_surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
}

namespace {

// SDL_ttf keeps one FreeType library for the process, so every use of it goes through this lock.
std::mutex& textLock()
{
    static std::mutex lock;
    return lock;
}

// One open font per language's font and pixel size, closed when the tool exits.
struct FontCache {
    // The key is whether the Latin font is used, then the pixel size. A null value records a font
    // that failed to open.
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    bool initialised = false;
    ~FontCache()
    {
        // Fonts must be closed while the library is still running, hence before TTF_Quit.
        for (auto& entry : fonts)
            if (entry.second) TTF_CloseFont(entry.second);
        if (initialised) TTF_Quit();
    }
};

// The caller must hold textLock(), as the cache and its fonts are shared by all threads. The cache
// owns the returned font, which is null when the library or the font could not be opened.
TTF_Font* fontOfSize(int pixelSize)
{
    static FontCache cache;
    if (!cache.initialised) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "outpost-tool: art: cannot start the text renderer: %s\n", TTF_GetError());
            return nullptr;
        }
        cache.initialised = true;
    }
    const bool latin = ArtWords::shared().translating();
    const char* path = latin ? latinFontPath() : cjkFontPath();
    auto found = cache.fonts.find({latin, pixelSize});
    if (found != cache.fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (!font) std::fprintf(stderr, "outpost-tool: art: cannot open font %s: %s\n", path, TTF_GetError());
    // Failures are stored too, so a missing font is tried and reported once per size.
    cache.fonts[{latin, pixelSize}] = font;
    return font;
}

// Copies a blended SDL_ttf surface (straight alpha) into a Cairo surface (premultiplied).
cairo_surface_t* toCairo(SDL_Surface* rendered)
{
    // ARGB8888 has the same 32-bit layout as Cairo's ARGB32, leaving only the alpha handling to
    // change. The caller keeps `rendered` and must destroy the surface returned.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    cairo_surface_flush(out);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int dstStride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found through pitch and stride, since either library may pad them.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        auto* row = reinterpret_cast<uint32_t*>(dst + y * dstStride);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            // Cairo expects colour already multiplied by alpha: a channel of 200 at alpha 128
            // becomes 100.
            const uint32_t r = ((p >> 16) & 0xff) * a / 255;
            const uint32_t g = ((p >> 8) & 0xff) * a / 255;
            const uint32_t b = (p & 0xff) * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out);
    SDL_FreeSurface(argb);
    return out;
}

SDL_Color sdlColour(const Colour& c)
{
    // Clamping comes first so that a value beyond 1 cannot wrap round in a byte. Alpha is fixed at
    // 255 because text() applies it when painting; passing it here would apply it twice.
    auto byte = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}   // namespace

std::pair<int, int> Canvas::measureText(const std::string& chinese, int pixelSize)
{
    const std::string utf8 = ArtWords::shared().shown(chinese);
    // The mutex is not recursive, so text() must call this method outside its own locked block or
    // it would deadlock. Without a font the size is {0, 0}.
    std::lock_guard<std::mutex> guard(textLock());
    TTF_Font* font = fontOfSize(pixelSize);
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return {w, h};
}

void Canvas::text(const std::string& chinese, double cx, double cy, int pixelSize, const Colour& fill, double outlineWidth,
                  const Colour& outline)
{
    if (chinese.empty()) return;
    const std::string utf8 = ArtWords::shared().shown(chinese);
    m_hasWords = true;
    // A translation that would leave the picture is drawn smaller, between the edges it keeps: a
    // line placed by its left end keeps that end, a centred caption shrinks about the middle.
    if (utf8 != chinese) {
        // On a picture 100 wide, a text 60 wide with its rim at cx 20 spans -10 to 50. The room
        // left is 2 to 50, so size 20 becomes 20 * 48 / 60 = 16 and cx becomes 26.
        const double rim = std::max(0.0, outlineWidth), width = measureText(chinese, pixelSize).first + 2 * rim;
        const double left = cx - width / 2, right = cx + width / 2;
        const double from = std::max(left, 2.0), to = std::min(right, m_width - 2.0);
        if ((from > left || to < right) && to > from) {
            // Glyph widths do not shrink exactly in proportion, so the loop below measures again
            // and steps down until the text fits or reaches size 8.
            pixelSize = std::max(8, static_cast<int>(pixelSize * (to - from) / width));
            while (pixelSize > 8 && measureText(chinese, pixelSize).first + 2 * rim > to - from) --pixelSize;
            cx = (from + to) / 2;
        }
    }
    cairo_surface_t* body = nullptr;
    cairo_surface_t* rim = nullptr;
    const int rimWidth = static_cast<int>(std::lround(outlineWidth));
    {
        // The lock covers the outline changes as well as the rendering, because another thread may
        // get the same cached font.
        std::lock_guard<std::mutex> guard(textLock());
        TTF_Font* font = fontOfSize(pixelSize);
        if (!font) return;
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), sdlColour(fill))) {
            body = toCairo(s);
            SDL_FreeSurface(s);
        }
        if (rimWidth > 0) {
            TTF_SetFontOutline(font, rimWidth);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), sdlColour(outline))) {
                rim = toCairo(s);
                SDL_FreeSurface(s);
            }
            // The font goes back to the cache without an outline, or later text and measurements
            // would come out too large.
            TTF_SetFontOutline(font, 0);
        }
    }
    if (!body) return;
    const double w = cairo_image_surface_get_width(body);
    const double h = cairo_image_surface_get_height(body);
    // Whole coordinates keep the glyphs from being smeared across neighbouring pixels.
    const double x = std::round(cx - w / 2);
    const double y = std::round(cy - h / 2);
    if (rim) {
        // The outlined rendering is larger by `rimWidth` on each side, so this shift lines its
        // letters up with the body painted over it.
        cairo_set_source_surface(m_cr, rim, x - rimWidth, y - rimWidth);
        cairo_paint_with_alpha(m_cr, outline.a * fill.a);
        cairo_surface_destroy(rim);
    }
    cairo_set_source_surface(m_cr, body, x, y);
    cairo_paint_with_alpha(m_cr, fill.a);
    cairo_surface_destroy(body);
}

bool Canvas::writePng(const std::filesystem::path& path) const
{
    // A failure to make the folder is not reported here; the write below then fails and prints the
    // message.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "outpost-tool: art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Canvas::writeJpg(const std::filesystem::path& path, int quality) const
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    cairo_surface_flush(m_surface);
    // The SDL surface borrows the canvas's pixels without copying, so freeing it later leaves the
    // picture intact.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(m_surface), m_width, m_height, 32,
                                                             cairo_image_surface_get_stride(m_surface), SDL_PIXELFORMAT_ARGB8888);
    const bool ok = pixels && IMG_SaveJPG(pixels, path.c_str(), quality) == 0;
    if (!ok) std::fprintf(stderr, "outpost-tool: art: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(pixels);
    return ok;
}

Canvas Canvas::read(const std::filesystem::path& path)
{
    cairo_surface_t* loaded = nullptr;
    // The match is exact, so a name ending in ".PNG" is read through SDL_image instead.
    if (path.extension() == ".png") {
        loaded = cairo_image_surface_create_from_png(path.c_str());
    } else if (SDL_Surface* decoded = IMG_Load(path.c_str())) {
        // Through an opaque ARGB copy, which is Cairo's layout too.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
        if (argb) {
            loaded = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
            cairo_surface_flush(loaded);
            for (int y = 0; y < argb->h; ++y)
                std::memcpy(cairo_image_surface_get_data(loaded) + y * cairo_image_surface_get_stride(loaded),
                            static_cast<uint8_t*>(argb->pixels) + y * argb->pitch, static_cast<std::size_t>(argb->w) * 4);
            cairo_surface_mark_dirty(loaded);
            SDL_FreeSurface(argb);
        }
    }
    // Cairo reports a failed load through the status of a non-null surface, so a null check alone
    // would miss it.
    if (!loaded || cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        if (loaded) cairo_surface_destroy(loaded);
        return Canvas(0, 0);
    }
    // Painting onto a new canvas gives the result an ARGB32 surface and its own context, whatever
    // format the loaded surface had.
    Canvas canvas(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_set_source_surface(canvas.m_cr, loaded, 0, 0);
    cairo_paint(canvas.m_cr);
    cairo_surface_destroy(loaded);
    return canvas;
}

double Canvas::opaqueShare() const
{
    // An empty or moved-from canvas has no pixels to read and would cause a division by zero.
    if (m_width == 0 || m_height == 0) return 0;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    long opaque = 0;
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        // Faint pixels count as much as solid ones: 25 barely visible pixels in a 10 by 10 picture
        // give 0.25.
        for (int x = 0; x < m_width; ++x) opaque += (row[x] >> 24) != 0;
    }
    return static_cast<double>(opaque) / (static_cast<double>(m_width) * m_height);
}

}   // namespace art
