#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/SdlSolidFill.h"

namespace engine {

namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 480;

// Lives as long as the renderer: textures check it before destroying themselves, because
// destroying the renderer already frees every texture made with it.
struct RendererLife {
    SDL_Renderer* renderer = nullptr;
};

// Owns one SDL texture; points at the renderer's life token (it does not keep the renderer alive).
class SdlTexture : public BackendTexture {
public:
    SdlTexture(SDL_Texture* texture, const std::shared_ptr<RendererLife>& life) : m_texture(texture), m_owner(life.get()), m_life(life) {}
    ~SdlTexture() override
    {
        if (!m_life.expired()) SDL_DestroyTexture(m_texture);
    }
    SDL_Texture* texture() const { return m_texture; }
    bool belongsTo(const RendererLife* life) const { return m_owner == life && !m_life.expired(); }

private:
    SDL_Texture* m_texture;
    const RendererLife* m_owner;
    std::weak_ptr<RendererLife> m_life;
};

// A quad as the render context lists an unturned, unmirrored picture of one colour, corners from
// the bottom-left counter-clockwise (canvas y down), texture corners to match: most of what is drawn.
bool isPlainPicture(const std::vector<SDL_Vertex>& vertices, const int corners[4])
{
    const SDL_Vertex &bl = vertices[corners[0]], &br = vertices[corners[1]], &tr = vertices[corners[2]], &tl = vertices[corners[3]];
    const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    return bl.position.x == tl.position.x && br.position.x == tr.position.x && bl.position.y == br.position.y &&
           tl.position.y == tr.position.y && bl.position.x < br.position.x && tl.position.y < bl.position.y &&
           bl.tex_coord.x == tl.tex_coord.x && br.tex_coord.x == tr.tex_coord.x && bl.tex_coord.y == br.tex_coord.y &&
           tl.tex_coord.y == tr.tex_coord.y && tl.tex_coord.x < tr.tex_coord.x && tl.tex_coord.y < bl.tex_coord.y &&
           tl.tex_coord.x >= 0 && tr.tex_coord.x <= 1 && same(bl.color, br.color) && same(bl.color, tr.color) && same(bl.color, tl.color);
}

// SDL's software renderer copies two triangles that form an axis-aligned rectangle, listed from
// the top-left corner clockwise, as one exact rectangle copy; other triangles go through its
// rasteriser, which reads one texel short of the right and bottom edges. Unturned axis-aligned
// quads are therefore re-listed in that order, and marked as copies in `copies` (one flag a
// quad). A quarter-turned mapping (a sprite rotated by 90 degrees, a rotated sheet frame) must not
// become a copy, which would drop the turn: such a quad is moved by a sliver of a pixel so that it
// stays triangles.
void prepareSoftwareQuads(std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount, std::vector<int>& out,
                          std::vector<bool>& copies)
{
    out.assign(indices, indices + indexCount);
    copies.assign(std::size_t(indexCount / 6), false);
    for (int i = 0; i + 5 < indexCount; i += 6) {
        if (out[i + 3] != out[i] || out[i + 4] != out[i + 2]) continue;
        const int corners[4] = {out[i], out[i + 1], out[i + 2], out[i + 5]};
        if (isPlainPicture(vertices, corners)) {
            // The render context's own corner order, unturned: bottom-left, bottom-right, top-right, top-left.
            const int ordered[6] = {corners[3], corners[2], corners[1], corners[3], corners[1], corners[0]};
            std::copy(ordered, ordered + 6, out.begin() + i);
            copies[std::size_t(i / 6)] = true;
            continue;
        }
        float minX = vertices[corners[0]].position.x, maxX = minX;
        float minY = vertices[corners[0]].position.y, maxY = minY;
        for (int corner : corners) {
            const SDL_FPoint p = vertices[corner].position;
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        int topLeft = -1, topRight = -1, bottomRight = -1, bottomLeft = -1;
        for (int corner : corners) {
            const SDL_FPoint p = vertices[corner].position;
            if (p.x == minX && p.y == minY)
                topLeft = corner;
            else if (p.x == maxX && p.y == minY)
                topRight = corner;
            else if (p.x == maxX && p.y == maxY)
                bottomRight = corner;
            else if (p.x == minX && p.y == maxY)
                bottomLeft = corner;
        }
        if (topLeft < 0 || topRight < 0 || bottomRight < 0 || bottomLeft < 0) continue;   // not axis-aligned
        const SDL_FPoint tl = vertices[topLeft].tex_coord, tr = vertices[topRight].tex_coord;
        const SDL_FPoint br = vertices[bottomRight].tex_coord, bl = vertices[bottomLeft].tex_coord;
        const bool straight = tl.x == bl.x && tr.x == br.x && tl.y == tr.y && bl.y == br.y;
        if (!straight) {
            vertices[corners[3]].position.x += 1.0f / 256;
            continue;
        }
        const int ordered[6] = {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
        std::copy(ordered, ordered + 6, out.begin() + i);
        const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
        const SDL_Color c = vertices[topLeft].color;
        copies[std::size_t(i / 6)] = same(c, vertices[topRight].color) && same(c, vertices[bottomRight].color) &&
                                     same(c, vertices[bottomLeft].color) && tl.x >= 0 && tl.x <= 1 && br.x >= 0 && br.x <= 1;
    }
}

// The renderer cuts a copy's size down to whole pixels: a picture 32 points wide whose corners
// came out of the transforms 31.99998 apart would be squeezed into 31 pixels, through the slow
// scaling copy. A size within float noise of a whole number is that number.
float wholeIfNearly(float size)
{
    const float whole = std::round(size);
    return std::fabs(size - whole) < 1e-3f ? whole : size;
}

SDL_BlendMode sdlBlend(BlendMode blend)
{
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Owns the renderer and whatever it draws into (the canvas texture or the offscreen surface);
// points at the window, which belongs to the host.
class SdlBackend : public RenderBackend {
public:
    static std::unique_ptr<SdlBackend> forWindow(SDL_Window* window)
    {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            log("cannot create a renderer for the window: %s", SDL_GetError());
            return nullptr;
        }
        SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kCanvasWidth, kCanvasHeight);
        if (!canvas) {
            log("cannot create the canvas texture: %s", SDL_GetError());
            SDL_DestroyRenderer(renderer);
            return nullptr;
        }
        SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
        auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(renderer));
        backend->m_canvasTexture = canvas;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) backend->fillsBySoftware();
        return backend;
    }

    static std::unique_ptr<SdlBackend> offscreen()
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            log("cannot create the offscreen renderer: %s", SDL_GetError());
            if (surface) SDL_FreeSurface(surface);
            return nullptr;
        }
        auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(renderer));
        backend->m_surface = surface;
        backend->fillsBySoftware();
        return backend;
    }

    ~SdlBackend() override
    {
        m_solidFill.reset();
        m_life.reset();
        SDL_DestroyRenderer(m_renderer);   // frees every texture made with it, the canvas included
        if (m_surface) SDL_FreeSurface(m_surface);
    }

    std::unique_ptr<BackendTexture> createTexture(const Image& image) override
    {
        SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!texture) {
            log("cannot create a %dx%d texture: %s", image.width, image.height, SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return std::make_unique<SdlTexture>(texture, m_life);
    }

    void beginFrame(Color4B clearColor) override
    {
        if (m_canvasTexture) SDL_SetRenderTarget(m_renderer, m_canvasTexture);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(m_renderer);
    }

    void drawTriangles(const BackendTexture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       BlendMode blend) override
    {
        if (vertexCount <= 0 || indexCount <= 0) return;
        m_sdlVertices.resize(std::size_t(vertexCount));
        for (int i = 0; i < vertexCount; ++i) {
            const Vertex& v = vertices[i];
            m_sdlVertices[i] = {
                {v.position.x, kCanvasHeight - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
        }
        SDL_Texture* sdlTexture = nullptr;
        if (texture) {
            // A texture made by another backend (kept across a backend switch) cannot be drawn here.
            const auto* ours = dynamic_cast<const SdlTexture*>(texture);
            if (!ours || !ours->belongsTo(m_life.get())) return;
            sdlTexture = ours->texture();
        }
        if (sdlTexture)
            SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend));
        else
            SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(blend));
        if (!m_software) {
            SDL_RenderGeometry(m_renderer, sdlTexture, m_sdlVertices.data(), vertexCount, indices, indexCount);
            return;
        }
        prepareSoftwareQuads(m_sdlVertices, indices, indexCount, m_sdlIndices, m_copies);
        // Rectangle copies go straight to SDL_RenderCopyF, as the renderer would turn them, without
        // its search for rectangles among the triangles and its tint set and put back for each;
        // solid rectangles that the solid fill takes go to it; the triangles between them go as
        // triangles, in their order.
        int pending = 0;   // first index not yet drawn
        const auto drawTrianglesUpTo = [&](int end) {
            if (end > pending)
                SDL_RenderGeometry(m_renderer, sdlTexture, m_sdlVertices.data(), vertexCount, m_sdlIndices.data() + pending, end - pending);
            pending = end;
        };
        int textureWidth = 0, textureHeight = 0;
        if (sdlTexture) SDL_QueryTexture(sdlTexture, nullptr, nullptr, &textureWidth, &textureHeight);
        SDL_Color tint{255, 255, 255, 255};
        for (std::size_t quad = 0; quad < m_copies.size(); ++quad) {
            if (!m_copies[quad]) continue;
            const int first = int(quad) * 6;
            const SDL_Vertex& topLeft = m_sdlVertices[std::size_t(m_sdlIndices[std::size_t(first)])];
            const SDL_Vertex& bottomRight = m_sdlVertices[std::size_t(m_sdlIndices[std::size_t(first + 2)])];
            const SDL_FRect rect{topLeft.position.x, topLeft.position.y, bottomRight.position.x - topLeft.position.x,
                                 bottomRight.position.y - topLeft.position.y};
            if (!sdlTexture && (blend != BlendMode::Alpha || !m_solidFill->takes(rect, topLeft.color))) continue;
            drawTrianglesUpTo(first);
            pending = first + 6;
            if (sdlTexture)
                copyQuad(sdlTexture, textureWidth, textureHeight, topLeft, bottomRight, tint);
            else
                m_solidFill->fill(rect, topLeft.color);
        }
        drawTrianglesUpTo(indexCount);
        if (!sdlTexture) return;
        if (tint.r != 255 || tint.g != 255 || tint.b != 255) SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        if (tint.a != 255) SDL_SetTextureAlphaMod(sdlTexture, 255);
    }

    void setClipRect(const Rect* designRect) override
    {
        if (!designRect) {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            return;
        }
        const int left = int(std::floor(designRect->minX()));
        const int top = int(std::floor(kCanvasHeight - designRect->maxY()));
        const int right = int(std::ceil(designRect->maxX()));
        const int bottom = int(std::ceil(kCanvasHeight - designRect->minY()));
        // SDL treats an empty clip rect as "no clip": an empty clip keeps one pixel off the canvas.
        const SDL_Rect clip = right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{-2, -2, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &clip);
    }

    void setCanvasPlace(const Rect& place) override { m_canvasPlace = place; }

    void endFrame() override
    {
        if (!m_canvasTexture) {
            SDL_RenderPresent(m_renderer);
            m_hasFrame = true;
            return;
        }
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // In its place in the window: the rest stays dark.
        const SDL_Rect place{int(m_canvasPlace.origin.x), int(m_canvasPlace.origin.y), int(m_canvasPlace.size.width),
                             int(m_canvasPlace.size.height)};
        SDL_RenderCopy(m_renderer, m_canvasTexture, nullptr, place.w > 0 && place.h > 0 ? &place : nullptr);
        SDL_RenderPresent(m_renderer);
        m_hasFrame = true;
    }

    bool readCanvas(Image& out) override
    {
        if (!m_hasFrame) return false;
        out.width = kCanvasWidth;
        out.height = kCanvasHeight;
        out.rgba.assign(std::size_t(kCanvasWidth) * kCanvasHeight * 4, 0);
        if (m_surface) {
            SDL_LockSurface(m_surface);
            for (int row = 0; row < kCanvasHeight; ++row)
                std::memcpy(&out.rgba[std::size_t(row) * kCanvasWidth * 4],
                            static_cast<const uint8_t*>(m_surface->pixels) + std::size_t(row) * m_surface->pitch,
                            std::size_t(kCanvasWidth) * 4);
            SDL_UnlockSurface(m_surface);
            return true;
        }
        // The canvas texture keeps the last frame until the next one is drawn into it.
        SDL_SetRenderTarget(m_renderer, m_canvasTexture);
        const bool read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), kCanvasWidth * 4) == 0;
        SDL_SetRenderTarget(m_renderer, nullptr);
        if (!read) log("cannot read the canvas: %s", SDL_GetError());
        return read;
    }

private:
    // One rectangle copy, with the source rectangle and the flips the software renderer derives
    // from a quad's texture corners; `tint` is the texture's tint and alpha as last set.
    void copyQuad(SDL_Texture* texture, int width, int height, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, SDL_Color& tint)
    {
        SDL_Rect from;
        from.x = int(topLeft.tex_coord.x * float(width));
        from.y = int(topLeft.tex_coord.y * float(height));
        from.w = int(bottomRight.tex_coord.x * float(width) - float(from.x));
        from.h = int(bottomRight.tex_coord.y * float(height) - float(from.y));
        if (from.w == 0 || from.h == 0) return;
        const SDL_FRect to{topLeft.position.x, topLeft.position.y, wholeIfNearly(bottomRight.position.x - topLeft.position.x),
                           wholeIfNearly(bottomRight.position.y - topLeft.position.y)};
        const SDL_Color c = topLeft.color;
        if (c.a != tint.a) SDL_SetTextureAlphaMod(texture, c.a);
        if (c.r != tint.r || c.g != tint.g || c.b != tint.b) SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        tint = c;
        if (from.w > 0 && from.h > 0) {
            SDL_RenderCopyF(m_renderer, texture, &from, &to);
            return;
        }
        int flip = SDL_FLIP_NONE;
        if (from.w < 0) flip |= SDL_FLIP_HORIZONTAL, from.w = -from.w, from.x -= from.w;
        if (from.h < 0) flip |= SDL_FLIP_VERTICAL, from.h = -from.h, from.y -= from.h;
        SDL_RenderCopyExF(m_renderer, texture, &from, &to, 0, nullptr, SDL_RendererFlip(flip));
    }

    explicit SdlBackend(SDL_Renderer* renderer) : m_renderer(renderer), m_life(std::make_shared<RendererLife>())
    {
        m_life->renderer = renderer;
    }
    void fillsBySoftware()
    {
        m_software = true;
        m_solidFill = std::make_unique<SdlSolidFill>(m_renderer, kCanvasWidth, kCanvasHeight);
    }

    SDL_Renderer* m_renderer;
    SDL_Texture* m_canvasTexture = nullptr;   // window mode
    Rect m_canvasPlace;                       // in the window; empty: all of it
    SDL_Surface* m_surface = nullptr;         // offscreen mode
    std::shared_ptr<RendererLife> m_life;
    std::vector<SDL_Vertex> m_sdlVertices;
    std::vector<int> m_sdlIndices;
    std::vector<bool> m_copies;   // of the software renderer's quads, those drawn as copies
    bool m_hasFrame = false;
    bool m_software = false;
    std::unique_ptr<SdlSolidFill> m_solidFill;   // software renderers only
};

}   // namespace

std::unique_ptr<RenderBackend> createSdlWindowBackend(SDL_Window* window)
{
    return SdlBackend::forWindow(window);
}

std::unique_ptr<RenderBackend> createSdlOffscreenBackend()
{
    return SdlBackend::offscreen();
}

}   // namespace engine
