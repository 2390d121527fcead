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

    bool empty() const { return width <= 0 || height <= 0; }
    // Decodes a PNG or JPEG from memory; logs one line naming `path` and returns false on failure.
    static bool decode(const std::vector<uint8_t>& bytes, const std::string& path, Image& out);
    bool savePng(const std::string& path) const;
};

} // namespace engine
