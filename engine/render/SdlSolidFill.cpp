#include "engine/render/SdlSolidFill.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr std::size_t kMostPlains = 4;
// A new plain texture costs about a millisecond, as much as the renderer's fill of a sixteenth of
// the canvas takes a few frames to earn back: smaller rectangles keep that fill.
constexpr int kLeastShare = 16;

bool sameColour(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
}   // namespace

SdlSolidFill::SdlSolidFill(SDL_Renderer* renderer, int canvasWidth, int canvasHeight)
    : m_renderer(renderer), m_width(canvasWidth), m_height(canvasHeight)
{
    plainTexture({0, 0, 0, 255});
}

SdlSolidFill::~SdlSolidFill()
{
    for (const Plain& plain : m_plains) SDL_DestroyTexture(plain.texture);
}

bool SdlSolidFill::takes(const SDL_FRect& rect, SDL_Color colour) const
{
    if (colour.a == 255) return true;
    if (rect.w * rect.h * kLeastShare >= float(m_width) * float(m_height)) return true;
    return std::any_of(m_plains.begin(), m_plains.end(), [colour](const Plain& plain) { return sameColour(plain.colour, colour); });
}

void SdlSolidFill::fill(const SDL_FRect& rect, SDL_Color colour)
{
    if (colour.a == 255) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, 255);
        SDL_RenderFillRectF(m_renderer, &rect);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* plain = plainTexture(colour);
    if (!plain) {
        SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    // The renderer's own fill would cover these pixels; the plain texture under them is of the
    // colour, so the copy takes the same part of it, inside the canvas (a copy's source must be).
    const int left = std::max(int(rect.x), 0), top = std::max(int(rect.y), 0);
    const int right = std::min(int(rect.x) + std::max(int(rect.w), 1), m_width);
    const int bottom = std::min(int(rect.y) + std::max(int(rect.h), 1), m_height);
    if (right <= left || bottom <= top) return;
    const SDL_Rect part{left, top, right - left, bottom - top};
    SDL_SetTextureAlphaMod(plain, colour.a);
    SDL_RenderCopy(m_renderer, plain, &part, &part);
}

SDL_Texture* SdlSolidFill::plainTexture(SDL_Color colour)
{
    ++m_uses;
    for (Plain& plain : m_plains)
        if (sameColour(plain.colour, colour)) {
            plain.lastUse = m_uses;
            return plain.texture;
        }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STATIC, m_width, m_height);
    if (!texture) {
        log("cannot create a plain %dx%d texture: %s", m_width, m_height, SDL_GetError());
        return nullptr;
    }
    const uint32_t pixel = 0xff000000u | uint32_t(colour.b) << 16 | uint32_t(colour.g) << 8 | colour.r;
    const std::vector<uint32_t> pixels(std::size_t(m_width) * std::size_t(m_height), pixel);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), m_width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (m_plains.size() < kMostPlains) {
        m_plains.push_back({colour, texture, m_uses});
        return texture;
    }
    Plain& oldest = *std::min_element(m_plains.begin(), m_plains.end(), [](const Plain& a, const Plain& b) { return a.lastUse < b.lastUse; });
    SDL_DestroyTexture(oldest.texture);
    oldest = {colour, texture, m_uses};
    return texture;
}

}   // namespace engine
