/*
 * Builds a node tree from a parsed TMX map and draws its tiles. TileMap::create loads the info,
 * then initWithInfo stores it, fetches one texture per tile set and adds a child for each visible
 * layer. The layers point into the map's own m_info, so its layers and tileSets must not be moved
 * or resized while they live. When drawing, a cell's gid selects the tile set, the tile set's
 * index selects the texture, and the tile's local number selects the source rectangle.
 */
#include "engine/scene/TileMap.h"

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"

namespace engine {

TileMapLayer* TileMapLayer::create(const TileMapInfo& map, const TileLayerInfo& layer, const std::vector<Ptr<Texture2D>>& tileSetTextures)
{
    auto* node = new TileMapLayer();
    node->m_map = &map;
    node->m_layer = &layer;
    node->m_textures = tileSetTextures;
    node->setContentSize({float(map.pixelWidth()), float(map.pixelHeight())});
    // Adding 0.5 rounds to the nearest step: opacity 0.5 gives 127.5 + 0.5 = 128, where plain
    // truncation would give 127.
    node->setOpacity(static_cast<unsigned char>(layer.opacity * 255 + 0.5f));
    node->autorelease();
    return node;
}

uint32_t TileMapLayer::tileGidAt(int column, int rowFromTop) const
{
    if (column < 0 || rowFromTop < 0 || column >= m_layer->width || rowFromTop >= m_layer->height) return 0;
    // Cells are stored row by row: in a layer 10 wide, column 3 of row 2 is entry 23. The factors
    // are widened first so the product is not computed in int.
    return m_layer->gids[std::size_t(rowFromTop) * std::size_t(m_layer->width) + std::size_t(column)];
}

void TileMapLayer::draw(RenderContext& context)
{
    const Color4B color{255, 255, 255, 255};
    for (int row = 0; row < m_layer->height; ++row) {
        for (int column = 0; column < m_layer->width; ++column) {
            const uint32_t gid = tileGidAt(column, row);
            const TileSetInfo* tileSet = m_map->tileSetForGid(gid);
            if (!tileSet) continue;
            // The pointer's distance from the start of tileSets is the tile set's index, and
            // m_textures has the same order and length.
            const Texture2D* texture = m_textures[std::size_t(tileSet - m_map->tileSets.data())].get();
            if (!texture) continue;
            // The reader bounds every number here; 64 bits keep their products exact.
            const int64_t local = int64_t(gid & TileMapInfo::kGidMask) - tileSet->firstGid;
            const int64_t pitchX = int64_t(tileSet->tileWidth) + tileSet->spacing;
            const int64_t pitchY = int64_t(tileSet->tileHeight) + tileSet->spacing;
            int64_t columns = tileSet->columns;
            // n tiles have only n - 1 gaps, so one spacing is added before dividing. A picture 136
            // wide with margin 1, spacing 2 and tiles of 32 gives (136 - 2 + 2) / 34 = 4 columns.
            if (columns <= 0) columns = (texture->getPixelsWide() - 2 * int64_t(tileSet->margin) + tileSet->spacing) / pitchX;
            // A picture too narrow for one tile gives 0 columns, which would divide by zero below.
            if (columns <= 0) continue;
            // With 4 columns, margin 1 and a pitch of 34, local tile 5 is column 1 of row 1, so
            // its source x is 35.
            const int64_t sourceX = tileSet->margin + (local % columns) * pitchX;
            const int64_t sourceY = tileSet->margin + (local / columns) * pitchY;
            if (sourceX + tileSet->tileWidth > texture->getPixelsWide() || sourceY + tileSet->tileHeight > texture->getPixelsHigh())
                continue;   // a tile the picture does not hold
            const Rect source{float(sourceX), float(sourceY), float(tileSet->tileWidth), float(tileSet->tileHeight)};
            // Rows are stored from the top; node space grows upwards. Taller tiles stand on their cell.
            const Rect quad{float(int64_t(column) * m_map->tileWidth), float(int64_t(m_layer->height - 1 - row) * m_map->tileHeight),
                            float(tileSet->tileWidth), float(tileSet->tileHeight)};
            context.drawTexture(texture, source, quad, color, (gid & TileMapInfo::kFlipHorizontal) != 0,
                                (gid & TileMapInfo::kFlipVertical) != 0);
        }
    }
}

TileMap* TileMap::create(const std::string& tmxPath)
{
    auto info = TileMapInfo::load(tmxPath);
    if (!info) return nullptr;
    auto* map = new TileMap();
    map->initWithInfo(std::move(*info), tmxPath);
    map->autorelease();
    return map;
}

bool TileMap::initWithInfo(TileMapInfo info, const std::string& path)
{
    // Must come before the layers are created, because they keep the addresses of m_info and its
    // entries.
    m_info = std::move(info);
    setContentSize({float(m_info.pixelWidth()), float(m_info.pixelHeight())});
    std::vector<Ptr<Texture2D>> textures;
    for (const TileSetInfo& tileSet : m_info.tileSets) {
        Texture2D* texture = TextureCache::shared().addImage(tileSet.imagePath);
        if (!texture) log("tile map %s: tile set picture %s is missing; its tiles are not drawn", path.c_str(), tileSet.imagePath.c_str());
        // A missing picture is stored as null rather than skipped, which would shift the index of
        // every later texture.
        textures.emplace_back(texture);
    }
    // Counts visible layers only, so hidden ones leave no gap in the z order.
    int z = 0;
    for (const TileLayerInfo& layer : m_info.layers)
        if (layer.visible) addChild(TileMapLayer::create(m_info, layer, textures), z++);
    return true;
}

// Searches the children, so a layer that was invisible at load gives null. Among equal names the
// first child wins.
TileMapLayer* TileMap::getLayer(const std::string& name) const
{
    for (Node* child : const_cast<TileMap*>(this)->getChildren())
        if (auto* layer = dynamic_cast<TileMapLayer*>(child); layer && layer->getLayerName() == name) return layer;
    return nullptr;
}

}   // namespace engine
