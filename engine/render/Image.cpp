#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/SdlSurfaceImage.h"

namespace engine {

bool Image::decode(const std::vector<uint8_t>& bytes, const std::string& path, Image& out)
{
    out = Image();
    if (bytes.empty()) {
        log("cannot load picture: %s (empty file)", path.c_str());
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) {
        log("cannot load picture: %s (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    const bool converted = imageFromSdlSurface(loaded, out);
    SDL_FreeSurface(loaded);
    if (!converted) {
        log("cannot load picture: %s (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool imageFromSdlSurface(SDL_Surface* surface, Image& out)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < out.height; ++row)
        std::memcpy(&out.rgba[std::size_t(row) * out.width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch,
                    std::size_t(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::savePng(const std::string& path) const
{
    if (empty() || rgba.size() < std::size_t(width) * height * 4) {
        log("cannot save an empty picture: %s", path.c_str());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("cannot save picture: %s (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) log("cannot save picture: %s (%s)", path.c_str(), IMG_GetError());
    return saved;
}

} // namespace engine
