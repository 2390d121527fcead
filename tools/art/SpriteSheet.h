#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtCanvas.h"

namespace art {

// Frames collected for one sheet: owns the frame pictures until write() packs them onto one texture
// and writes it with its frame list (an XML property list, format 2) beside it.
class SpriteSheet {
public:
    void add(const std::string& frameName, Canvas frame);
    std::size_t size() const { return m_frames.size(); }
    const Canvas& frame(std::size_t index) const { return m_frames[index].picture; }

    // Writes <plistPath> and its texture, VqResourcePaths::sheetTexture(plistPath).
    bool write(const std::filesystem::path& plistPath) const;

private:
    struct Frame {
        std::string name;
        Canvas picture;
    };
    std::vector<Frame> m_frames;
};

// Places rectangles on shelves of a texture `width` pixels wide (1 px apart); returns the
// top-left corners, in the order given, and the height used.
struct ShelfLayout {
    std::vector<std::pair<int, int>> origins;
    int width = 0;
    int height = 0;
};
ShelfLayout packShelves(const std::vector<std::pair<int, int>>& sizes, int width);

}   // namespace art
