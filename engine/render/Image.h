#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels in memory: RGBA, 8 bits a channel, rows top-down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // The largest picture decoded: a side, and width x height (the content's largest is 1760 x 2850).
    static constexpr int kMaxSide = 8192;
    static constexpr uint64_t kMaxPixels = uint64_t(4096) * 4096;

    bool empty() const { return width <= 0 || height <= 0; }
    // Decodes a PNG or JPEG from memory, told apart by their first bytes (nothing else is tried);
    // a size above the limits is refused before decoding. Logs one line naming `path` and returns
    // false on failure.
    static bool decode(const std::vector<uint8_t>& bytes, const std::string& path, Image& out);
    bool savePng(const std::string& path) const;
};

}   // namespace engine
