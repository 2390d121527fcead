/*
 * Loads a gate's tile map and turns the text properties of its objects into points, paths and
 * rectangles. init creates the tile map and then calls paraseXML, which needs it and files each
 * object under its kind. Obstacle polygons are converted once at that point, whereas road paths
 * and spawn rectangles are worked out again on each request. The static converters keep no state,
 * so they also serve objects that were never indexed.
 */
#include "battle/VqMap.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/base/Log.h"

namespace {

// Text that does not start with a number gives 0, and a fraction is cut off: "12.7" gives 12.
int number(const VqMap::Object& object, const char* key)
{
    return std::atoi(object.get(key).c_str());
}

void add(VqMap::Index& index, const VqMap::Object& object, const char* idKey)
{
    index.byId[number(object, idKey)] = &object;
    index.inOrder.push_back(&object);
}

const VqMap::Object* find(const VqMap::Index& index, int id)
{
    auto found = index.byId.find(id);
    return found == index.byId.end() ? nullptr : found->second;
}

// The kinds of object the game reads, the property holding each one's id, and whether the battle
// finds them by that id.
struct Kind {
    const char* name;
    const char* idKey;
    bool foundById;
};
// The position in this table is the link to the member indexes: paraseXML and indexOf each list
// them in the same order. A new kind needs its entry at the same place in all three.
constexpr Kind kKinds[] = {{"road", "roadId", true},    {"scale", "scaleId", true}, {"obstacle", "obstacleId", true},
                           {"cover", "coverId", false}, {"prop", "propId", false},  {"girl", "girlId", false}};

}   // namespace

VqMap* VqMap::getInstance(const char* path)
{
    auto* map = new VqMap();
    // Until autoreleased takes it over, the new map belongs to this function, so a failed init
    // deletes it here.
    if (!map->init(path)) {
        delete map;
        return nullptr;
    }
    return engine::autoreleased(map);
}

bool VqMap::init(const char* path)
{
    m_tileMap = engine::TileMap::create(path);
    if (!m_tileMap) return false;   // the reader has logged why
    addChild(m_tileMap);
    paraseXML();
    return true;
}

void VqMap::paraseXML()
{
    const engine::TileMapObjectGroup* group = m_tileMap->getObjectGroup("objects");
    // A map without this group still loads: its indexes stay empty and the player point keeps its
    // default.
    if (!group) return;
    Index* indexes[] = {&m_roads, &m_scales, &m_obstacles, &m_covers, &m_props, &m_girls};   // in kKinds order
    // The loop has to go by reference, since the indexes keep the address of each object; a copy
    // would leave them dangling.
    for (const Object& object : group->objects) {
        const std::string& name = object.get("name");
        if (name == "player") m_playerPoint = positionOf(object);
        for (std::size_t i = 0; i < std::size(kKinds); ++i)
            if (name == kKinds[i].name) add(*indexes[i], object, kKinds[i].idKey);
    }
    // Done after the loop and from byId, so of obstacles sharing an id just the one that
    // getObjectById returns has its corners stored.
    for (const auto& [id, obstacle] : m_obstacles.byId) m_obstacleCorners[id] = cornersOf(*obstacle);
}

const char* VqMap::idKeyOf(const std::string& kind)
{
    for (const Kind& known : kKinds)
        if (kind == known.name) return known.idKey;
    return nullptr;
}

bool VqMap::isFoundById(const std::string& kind)
{
    for (const Kind& known : kKinds)
        if (kind == known.name) return known.foundById;
    return false;
}

const VqMap::Index* VqMap::indexOf(const std::string& kind) const
{
    const Index* indexes[] = {&m_roads, &m_scales, &m_obstacles, &m_covers, &m_props, &m_girls};   // in kKinds order
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (kind == kKinds[i].name) return indexes[i];
    return nullptr;
}

const VqMap::Object* VqMap::getObjectById(const std::string& kind, int id) const
{
    const Index* index = indexOf(kind);
    return index ? find(*index, id) : nullptr;
}

engine::Vec2 VqMap::positionOf(const Object& object)
{
    return {float(number(object, "x")), float(number(object, "y"))};
}

std::vector<engine::Vec2> VqMap::roadPathOf(const Object& road)
{
    std::vector<engine::Vec2> path;
    const int anchorX = number(road, "x"), anchorY = number(road, "y");
    const std::string& text = road.get("polylinePoints");
    // Tokens split at spaces and commas, taken in (x, y) pairs; an odd last token is ignored.
    std::vector<int> values;
    std::string token;
    // The added space closes the last token, which would otherwise never be stored.
    for (char c : text + " ") {
        if (c == ' ' || c == ',') {
            if (!token.empty()) values.push_back(std::atoi(token.c_str()));
            token.clear();
        } else {
            token += c;
        }
    }
    // Points are offsets from the object's anchor with y counted downwards, hence the minus. With
    // the anchor at (100, 200), "0,0 50,30" gives (100, 200) and (150, 170).
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) path.push_back({float(anchorX + values[i]), float(anchorY - values[i + 1])});
    return path;
}

std::vector<engine::Vec2> VqMap::cornersOf(const Object& obstacle)
{
    std::vector<engine::Vec2> corners;
    const int anchorX = number(obstacle, "x"), anchorY = number(obstacle, "y");
    for (const engine::TextMap& point : obstacle.points) {
        auto x = point.find("x"), y = point.find("y");
        // The first point lacking a coordinate ends the outline; the corners read before it are
        // kept.
        if (x == point.end() || y == point.end()) break;
        corners.push_back({float(anchorX + std::atoi(x->second.c_str())), float(anchorY - std::atoi(y->second.c_str()))});
    }
    return corners;
}

engine::Rect VqMap::rectOf(const Object& scale)
{
    return {float(number(scale, "x")), float(number(scale, "y")), float(number(scale, "width")), float(number(scale, "height"))};
}

std::vector<engine::Vec2> VqMap::getRoadById(int id) const
{
    const Object* road = find(m_roads, id);
    if (!road) {
        engine::logDebug("%s", "");
        return {};
    }
    engine::logDebug("%s", road->get("polylinePoints").c_str());
    return roadPathOf(*road);
}

const std::vector<engine::Vec2>& VqMap::getObstacleById(int id) const
{
    // The function returns a reference, so the empty answer must outlive the call.
    static const std::vector<engine::Vec2> none;
    auto found = m_obstacleCorners.find(id);
    return found == m_obstacleCorners.end() ? none : found->second;
}

engine::Rect VqMap::getScaleById(int id) const
{
    const Object* scale = find(m_scales, id);
    return scale ? rectOf(*scale) : engine::Rect{};
}

bool VqMap::isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon)
{
    if (polygon.size() < 2) return false;
    int crossings = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The modulo joins the last corner back to the first, so the outline need not repeat its
        // starting point.
        const engine::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // A horizontal edge would divide by zero below; its neighbours account for the crossing.
        if (a.y == b.y) continue;
        // The lower end counts and the upper does not, so a ray through a corner shared by edges
        // spanning 0 to 5 and 5 to 10 meets one of them, not both.
        if (!(std::min(a.y, b.y) <= point.y && point.y < std::max(a.y, b.y))) continue;
        const double crossX = (double(point.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y) + a.x;
        // In a square from 0 to 10, the point (4, 5) has just the right edge beyond it: one
        // crossing, inside. For (-3, 5) both sides count: two, outside. The strict comparison puts
        // a point on the left side inside and one on the right side outside.
        if (crossX > point.x) ++crossings;
    }
    return crossings % 2 == 1;
}
