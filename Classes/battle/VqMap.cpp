#include "battle/VqMap.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"

namespace {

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

} // namespace

VqMap* VqMap::getInstance(const char* path)
{
    auto* map = new VqMap();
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
    if (!group) return;
    for (const Object& object : group->objects) {
        const std::string& name = object.get("name");
        if (name == "player") m_playerPoint = {float(number(object, "x")), float(number(object, "y"))};
        else if (name == "road") add(m_roads, object, "roadId");
        else if (name == "scale") add(m_scales, object, "scaleId");
        else if (name == "obstacle") add(m_obstacles, object, "obstacleId");
        else if (name == "cover") add(m_covers, object, "coverId");
        else if (name == "prop") add(m_props, object, "propId");
        else if (name == "girl") add(m_girls, object, "girlId");
    }
}

std::vector<engine::Vec2> VqMap::getRoadById(int id) const
{
    std::vector<engine::Vec2> path;
    const Object* road = find(m_roads, id);
    if (!road) {
        engine::logDebug("%s", "");
        return path;
    }
    const int anchorX = number(*road, "x"), anchorY = number(*road, "y");
    const std::string& text = road->get("polylinePoints");
    engine::logDebug("%s", text.c_str());
    // Tokens split at spaces and commas, taken in (x, y) pairs; an odd last token is ignored.
    std::vector<int> values;
    std::string token;
    for (char c : text + " ") {
        if (c == ' ' || c == ',') {
            if (!token.empty()) values.push_back(std::atoi(token.c_str()));
            token.clear();
        } else {
            token += c;
        }
    }
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        path.push_back({float(anchorX + values[i]), float(anchorY - values[i + 1])});
    return path;
}

std::vector<engine::Vec2> VqMap::getObstacleById(int id) const
{
    std::vector<engine::Vec2> corners;
    const Object* obstacle = find(m_obstacles, id);
    if (!obstacle) return corners;
    const int anchorX = number(*obstacle, "x"), anchorY = number(*obstacle, "y");
    for (const engine::TextMap& point : obstacle->points) {
        auto x = point.find("x"), y = point.find("y");
        if (x == point.end() || y == point.end()) break;
        corners.push_back({float(anchorX + std::atoi(x->second.c_str())), float(anchorY - std::atoi(y->second.c_str()))});
    }
    return corners;
}

engine::Rect VqMap::getScaleById(int id) const
{
    const Object* scale = find(m_scales, id);
    if (!scale) return {};
    return {float(number(*scale, "x")), float(number(*scale, "y")), float(number(*scale, "width")), float(number(*scale, "height"))};
}

bool VqMap::isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon)
{
    if (polygon.size() < 2) return false;
    int crossings = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a.y == b.y) continue;
        if (!(std::min(a.y, b.y) <= point.y && point.y < std::max(a.y, b.y))) continue;
        const double crossX = (double(point.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y) + a.x;
        if (crossX > point.x) ++crossings;
    }
    return crossings % 2 == 1;
}
