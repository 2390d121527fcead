#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// Solid rectangles on SDL's software renderer, alpha-blended. The renderer's own fill blends a
// translucent colour pixel by pixel through its general path (1.2 ms for the whole canvas); a
// plain texture without an alpha channel, copied with the colour's alpha, takes its fast blending
// path (0.2 ms), within two levels a channel of the same result. An opaque colour needs no
// blending at all. Owns a canvas-sized plain texture for each of the last few colours it dimmed
// with (black, the colour of every dimming, from the start); points at the renderer, which must
// outlive it.
class SdlSolidFill {
public:
    SdlSolidFill(SDL_Renderer* renderer, int canvasWidth, int canvasHeight);
    ~SdlSolidFill();
    SdlSolidFill(const SdlSolidFill&) = delete;
    SdlSolidFill& operator=(const SdlSolidFill&) = delete;

    // Whether fill() draws this rectangle (canvas pixels, y down) better than the renderer's fill:
    // opaque, or large enough to be worth a plain texture of its colour.
    bool takes(const SDL_FRect& rect, SDL_Color colour) const;
    void fill(const SDL_FRect& rect, SDL_Color colour);

private:
    struct Plain {
        SDL_Color colour;
        SDL_Texture* texture;
        unsigned long lastUse;
    };
    SDL_Texture* plainTexture(SDL_Color colour);   // made, or the least recently used one replaced

    SDL_Renderer* m_renderer;
    int m_width, m_height;
    std::vector<Plain> m_plains;
    unsigned long m_uses = 0;
};

}   // namespace engine
