#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The contents of an orthogonal TMX map as the Tiled editor writes it, parsed without drawing
// anything: tile sets, tile layers (CSV, XML, base64, base64 + zlib or gzip) and object groups.
//
// Objects are dictionaries of text, as level designers wrote them, with "y" turned into the
// bottom-left convention of the scene graph: map pixel height - file y - object height.
using TextMap = std::map<std::string, std::string>;

struct TileMapObject {
    TextMap values;                // "name", "type", "x", "y", "width", "height", every custom property,
                                   // and "polylinePoints" (the raw points text) for polylines
    std::vector<TextMap> points;   // polygon corners: {"x", "y"} offsets from the anchor, file (top-down) direction
    bool isPolygon = false;

    // The value under `key`; empty text when absent.
    const std::string& get(const std::string& key) const;
    bool has(const std::string& key) const { return values.count(key) != 0; }
};

struct TileMapObjectGroup {
    std::string name;
    TextMap properties;
    std::vector<TileMapObject> objects;   // file order
};

struct TileSetInfo {
    int firstGid = 1;
    std::string name;
    std::string imagePath;   // resolved against the map's (or the external .tsx file's) folder
    int tileWidth = 0, tileHeight = 0;
    int spacing = 0, margin = 0;
    int columns = 0;     // 0 = derive from the image width
    int tileCount = 0;   // every gid of the set lies below firstGid + tileCount
    int imageWidth = 0, imageHeight = 0;
};

struct TileLayerInfo {
    std::string name;
    int width = 0, height = 0;   // in tiles
    bool visible = true;
    float opacity = 1;
    std::vector<uint32_t> gids;   // row by row from the top, flip flags kept in the top bits
    TextMap properties;
};

struct TileMapInfo {
    static constexpr uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr uint32_t kFlipVertical = 0x40000000u;
    static constexpr uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr uint32_t kGidMask = 0x1fffffffu;
    // What one file may ask for. A battle map is 25 x 15 tiles in one or two layers; these leave
    // room for any hand-made map while keeping a hostile file from taking the machine's memory.
    static constexpr int kMaxSide = 4096;                // tiles a side, pixels of a tile, spacing, margin
    static constexpr std::size_t kMaxTiles = 1u << 20;   // over all layers together
    static constexpr std::size_t kMaxLayers = 64;
    static constexpr std::size_t kMaxTileSets = 64;
    static constexpr int kMaxTilesInSet = 1 << 16;
    static constexpr std::size_t kMaxObjects = 1u << 16;   // over all object groups together

    int width = 0, height = 0;   // in tiles
    int tileWidth = 0, tileHeight = 0;
    TextMap properties;
    std::vector<TileSetInfo> tileSets;   // ascending first gid
    std::vector<TileLayerInfo> layers;   // drawing order
    std::vector<TileMapObjectGroup> objectGroups;

    int64_t pixelWidth() const { return int64_t(width) * tileWidth; }
    int64_t pixelHeight() const { return int64_t(height) * tileHeight; }
    const TileMapObjectGroup* objectGroup(const std::string& name) const;
    const TileSetInfo* tileSetForGid(uint32_t gid) const;

    // Reads `path` through FileUtils. Nothing (and one log line naming the file and the fault)
    // when the file is missing or malformed, uses what this reader does not support (non-orthogonal
    // maps, infinite maps, unknown encodings), holds a tile id past its tile set, or asks for more
    // than the limits above. Layer opacity is clamped to 0..1.
    static std::optional<TileMapInfo> load(const std::string& path);
    // The same from text already in memory; `path` names it in log lines and resolves relative files.
    static std::optional<TileMapInfo> parse(const std::string& xml, const std::string& path);
};

}   // namespace engine
