#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace art {

// A colour with alpha, channels 0..1; made from the palette's hex values.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
    static Colour hex(uint32_t rgb, double alpha = 1.0);
    Colour shade(double factor) const;   // < 1 darker, > 1 lighter (towards white)
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour mix(const Colour& other, double t) const;
};

// The one palette of the game's pictures.
namespace palette {
inline const Colour outline = Colour::hex(0x1b1b24);
inline const Colour earth = Colour::hex(0x8a6f4d);
inline const Colour grass = Colour::hex(0x6b8f4e);
inline const Colour asphalt = Colour::hex(0x9a9a9a);
inline const Colour dash = Colour::hex(0xc9b458);
inline const Colour coolShadow = Colour::hex(0x2e3a4f);
inline const Colour rubber = Colour::hex(0x3b3d48);   // treads, boots, tyres
inline const Colour player = Colour::hex(0x2f7d8c);
inline const Colour playerLight = Colour::hex(0x7fd1c7);
inline const Colour monsterGreen = Colour::hex(0x6f9a3c);
inline const Colour monsterPurple = Colour::hex(0x9a4f8c);
inline const Colour monsterEye = Colour::hex(0xc4d96b);
inline const Colour steel = Colour::hex(0x5d6470);
inline const Colour rust = Colour::hex(0xa4512a);
inline const Colour fireYellow = Colour::hex(0xffcf3f);
inline const Colour fireOrange = Colour::hex(0xff7a1a);
inline const Colour fireRed = Colour::hex(0xc2261b);
inline const Colour white = Colour::hex(0xffffff);
inline const Colour gold = Colour::hex(0xffd34d);
inline const Colour panel = Colour::hex(0x243040);
inline const Colour panelRim = Colour::hex(0xd9a93f);
inline const Colour text = Colour::hex(0xf4efe2);
}   // namespace palette

// One picture being drawn: owns a Cairo ARGB image surface and its drawing context.
// Shapes are built as Cairo paths and finished with fillOutlined(), the house look: a flat fill
// with the dark outline.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }

    // Paths
    void ellipse(double cx, double cy, double rx, double ry);
    void roundedRect(double x, double y, double w, double h, double radius);
    void polygon(const std::vector<std::pair<double, double>>& points);

    // Finishing the current path
    void fill(const Colour& colour, bool keepPath = false);
    void fillOutlined(const Colour& colour, double outlineWidth = 2.0);
    void stroke(const Colour& colour, double width, bool keepPath = false);

    // Whole-picture helpers
    void clear(const Colour& colour);
    void blit(const Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0);

    // Words (UTF-8, written in Chinese) centred on (cx, cy), with the dark outline so they read
    // anywhere, in the language being drawn (ArtWords): the one place pictures get their words.
    void text(const std::string& utf8, double cx, double cy, int pixelSize, const Colour& fill, double outlineWidth = 2.0,
              const Colour& outline = palette::outline);
    static std::pair<int, int> measureText(const std::string& utf8, int pixelSize);
    // Whether words were drawn on it, or on a picture blitted onto it: such a picture is drawn
    // once per language.
    bool hasWords() const { return m_hasWords; }

    // Files
    bool writePng(const std::filesystem::path& path) const;
    bool writeJpg(const std::filesystem::path& path, int quality = 88) const;
    static Canvas read(const std::filesystem::path& path);   // PNG or JPEG; 0x0 when unreadable

    // Share of pixels that are not fully transparent (0..1).
    double opaqueShare() const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    bool m_hasWords = false;
};

// The fonts of the pictures' words: the CJK font for Chinese, a Latin one for a translation.
const char* cjkFontPath();
const char* latinFontPath();

}   // namespace art
