#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/content/TileMapInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/TileMap.h"

// The battlefield of a gate: the tile map of "res/map/<n>.tmx" drawn at the node's origin, and the
// level designers' objects of its "objects" group indexed by kind and id. Owns the tile map (also
// its child); the object indexes point into the tile map's parsed objects, which live as long as it.
class VqMap : public engine::Node {
public:
    using Object = engine::TileMapObject;
    // One kind of object: by id (a later object with the same id wins) and in file order (all of them).
    struct Index {
        std::map<int, const Object*> byId;
        std::vector<const Object*> inOrder;
    };

    static VqMap* getInstance(const char* path);   // null when the map cannot be read
    virtual bool init(const char* path);
    void paraseXML();

    engine::Vec2 getPlayerPoint() const { return m_playerPoint; }
    const std::vector<const Object*>& getRoads() const { return m_roads.inOrder; }
    const std::vector<const Object*>& getScales() const { return m_scales.inOrder; }
    const std::vector<const Object*>& getObstalces() const { return m_obstacles.inOrder; }
    const std::vector<const Object*>& getCovers() const { return m_covers.inOrder; }
    const std::vector<const Object*>& getPropArray() const { return m_props.inOrder; }
    const std::vector<const Object*>& getGirlArray() const { return m_girls.inOrder; }

    std::vector<engine::Vec2> getRoadById(int id) const;       // the path monsters walk, entry first
    std::vector<engine::Vec2> getObstacleById(int id) const;   // the polygon's corners in order
    engine::Rect getScaleById(int id) const;                   // bottom-left corner and size
    engine::TileMap* getTileMap() const { return m_tileMap.get(); }

    // Even-odd crossing test: inside when a ray to the right crosses the outline an odd number of times.
    static bool isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon);

private:
    engine::Ptr<engine::TileMap> m_tileMap;
    engine::Vec2 m_playerPoint;
    Index m_roads, m_scales, m_obstacles, m_covers, m_props, m_girls;
};
