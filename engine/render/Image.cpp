/*
 * Turns PNG or JPEG bytes into RGBA pixels and writes such pixels out as PNG. Decoding picks the
 * format from the first bytes, walks the file's chunks or segments to learn the size, checks it
 * against the limits, and only then lets SDL_image decode the same bytes. The loaded surface goes
 * through imageFromSdlSurface, which fixes the channel order and packs the rows. Decode and save
 * failures are logged with the path and returned as false.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/SdlSurfaceImage.h"

namespace engine {

namespace {

enum class PictureFormat { Png, Jpeg };

uint32_t bigEndian32(const uint8_t* at)
{
    // Each byte is widened before shifting, as a plain int would overflow for a top byte of 0x80
    // or more. Bytes 00 00 03 20 give 800.
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

// A PNG's size from its header, after checking that every chunk up to the end marker lies inside
// the bytes: the system's PNG library can spin on a chunk that claims more than the file holds.
const char* pngSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height)
{
    std::size_t at = 8;
    bool header = false;
    for (;;) {
        // The subtraction cannot wrap: decode has matched the 8 magic bytes, and at moves only
        // past chunks already found to fit. The 12 bytes are a chunk's length, type and checksum.
        if (bytes.size() - at < 12) return "a chunk runs past the end of the file";
        const uint32_t length = bigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file";
        const uint8_t* type = &bytes[at + 4];
        if (!header) {
            // At least 8 data bytes are needed for the width and height read below.
            if (std::memcmp(type, "IHDR", 4) != 0 || length < 8) return "no header chunk";
            width = bigEndian32(&bytes[at + 8]);
            height = bigEndian32(&bytes[at + 12]);
            header = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return nullptr;
        at += 12 + std::size_t(length);
    }
}

// A JPEG's size from its first frame header (SOFn).
const char* jpegSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height)
{
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) return "a damaged marker";
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }   // fill byte
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        const std::size_t length = std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        // The length counts its own two bytes but not the marker: a segment at 2 with length 17
        // ends at 21, where the next marker is read.
        if (length < 2 || at + 2 + length > bytes.size()) return "a segment runs past the end of the file";
        // C4, C8 and CC lie inside the SOF range but are not frame headers.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // Seven bytes cover the length, the sample precision, the height and the width, which
            // ends at at + 8.
            if (length < 7) return "a short frame header";
            height = uint32_t(bytes[at + 5]) << 8 | bytes[at + 6];
            width = uint32_t(bytes[at + 7]) << 8 | bytes[at + 8];
            return nullptr;
        }
        at += 2 + length;
    }
    return "no frame header";
}

}   // namespace

bool Image::decode(const std::vector<uint8_t>& bytes, const std::string& path, Image& out)
{
    // Cleared first, so a failure below leaves an empty picture and not the previous one.
    out = Image();
    auto fail = [&](const char* why) {
        log("cannot load picture: %s (%s)", path.c_str(), why);
        return false;
    };
    if (bytes.empty()) return fail("empty file");
    static const uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const uint8_t kJpegMagic[3] = {0xff, 0xd8, 0xff};
    PictureFormat format;
    if (bytes.size() >= sizeof kPngMagic && std::memcmp(bytes.data(), kPngMagic, sizeof kPngMagic) == 0)
        format = PictureFormat::Png;
    else if (bytes.size() >= sizeof kJpegMagic && std::memcmp(bytes.data(), kJpegMagic, sizeof kJpegMagic) == 0)
        format = PictureFormat::Jpeg;
    else
        return fail("not a PNG or JPEG file");
    // SDL takes the size as an int, so this check must come before the cast below.
    if (bytes.size() > std::size_t(INT32_MAX)) return fail("too large");

    uint32_t width = 0, height = 0;
    if (const char* fault = format == PictureFormat::Png ? pngSize(bytes, width, height) : jpegSize(bytes, width, height))
        return fail(fault);
    // Both limits matter: 8192 x 2048 is exactly kMaxPixels and passes, while 8192 x 8192 has
    // legal sides but four times too many pixels. The product is taken in 64 bits so that it
    // cannot wrap.
    if (width == 0 || height == 0 || width > uint32_t(kMaxSide) || height > uint32_t(kMaxSide) || uint64_t(width) * height > kMaxPixels)
        return fail(("a size of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is out of range").c_str());

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = nullptr;
    if (stream) loaded = format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    if (stream) SDL_RWclose(stream);
    if (!loaded) return fail(IMG_GetError());
    const bool converted = imageFromSdlSurface(loaded, out);
    SDL_FreeSurface(loaded);
    if (!converted) return fail(SDL_GetError());
    return true;
}

bool imageFromSdlSurface(SDL_Surface* surface, Image& out)
{
    // RGBA32 names the byte order R, G, B, A in memory on any endianness, which is the layout
    // Image holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding, while Image rows are
    // exactly width * 4 bytes apart.
    for (int row = 0; row < out.height; ++row)
        std::memcpy(&out.rgba[std::size_t(row) * out.width * 4], static_cast<const uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch,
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
    // The surface borrows rgba's memory without copying it, so rgba must stay unchanged until
    // SDL_FreeSurface, which leaves those pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("cannot save picture: %s (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) log("cannot save picture: %s (%s)", path.c_str(), IMG_GetError());
    return saved;
}

}   // namespace engine
