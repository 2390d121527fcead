#pragma once
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/content/TileMapInfo.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// One tile layer of a map, drawn from its tile sets' textures. Retains those textures; points at
// the map info its owning TileMap keeps.
class TileMapLayer : public Node {
public:
    static TileMapLayer* create(const TileMapInfo& map, const TileLayerInfo& layer, const std::vector<Ptr<Texture2D>>& tileSetTextures);
    const std::string& getLayerName() const { return m_layer->name; }
    uint32_t tileGidAt(int column, int rowFromTop) const;   // 0 outside the layer
    void draw(RenderContext& context) override;

private:
    const TileMapInfo* m_map = nullptr;
    const TileLayerInfo* m_layer = nullptr;
    std::vector<Ptr<Texture2D>> m_textures;   // one per tile set, null where the picture is missing
};

// A tile map read from a TMX file: a node of the map's pixel size, anchored at its bottom-left
// corner, with one child per visible tile layer. Owns the parsed map (objects included).
class TileMap : public Node {
public:
    // Null, with the reader's log line, when the file cannot be read.
    static TileMap* create(const std::string& tmxPath);

    const TileMapInfo& getMapInfo() const { return m_info; }
    const TileMapObjectGroup* getObjectGroup(const std::string& name) const { return m_info.objectGroup(name); }
    TileMapLayer* getLayer(const std::string& name) const;
    Size getMapSize() const { return {float(m_info.width), float(m_info.height)}; }
    Size getTileSize() const { return {float(m_info.tileWidth), float(m_info.tileHeight)}; }

private:
    bool initWithInfo(TileMapInfo info, const std::string& path);

    TileMapInfo m_info;
};

}   // namespace engine
