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

    std::vector<engine::Vec2> getRoadById(int id) const;   // the path monsters walk, entry first
    // The polygon's corners in order (empty for an unknown id); read once, as every bullet asks each tick.
    const std::vector<engine::Vec2>& getObstacleById(int id) const;
    engine::Rect getScaleById(int id) const;   // bottom-left corner and size

    // The kinds of object the game reads, by the object's name ("road", "scale", ...), and the
    // property that holds each kind's id; null for a name the game ignores ("player" has no id).
    static const char* idKeyOf(const std::string& kind);
    // Roads, spawn areas and obstacles are found by id, so of two with one id the later hides the
    // earlier; covers, props and allies are all placed, whatever their ids (a prop's is its record).
    static bool isFoundById(const std::string& kind);
    // The object the game takes for `kind` and `id`: with two of one id, the later; null when none.
    const Object* getObjectById(const std::string& kind, int id) const;
    // What the getters above make of one object: its position as the game reads it, a road's
    // path, a polygon's corners, a spawn area's rectangle.
    static engine::Vec2 positionOf(const Object& object);
    static std::vector<engine::Vec2> roadPathOf(const Object& road);
    static std::vector<engine::Vec2> cornersOf(const Object& obstacle);
    static engine::Rect rectOf(const Object& scale);
    engine::TileMap* getTileMap() const { return m_tileMap.get(); }

    // Even-odd crossing test: inside when a ray to the right crosses the outline an odd number of times.
    static bool isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon);

private:
    const Index* indexOf(const std::string& kind) const;

    engine::Ptr<engine::TileMap> m_tileMap;
    engine::Vec2 m_playerPoint;
    Index m_roads, m_scales, m_obstacles, m_covers, m_props, m_girls;
    std::map<int, std::vector<engine::Vec2>> m_obstacleCorners;   // by id, of the obstacles indexed
};
