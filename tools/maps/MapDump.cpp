// map dump FILE: the objects of a battle map as the battle reads them, one JSON line each.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolCommands.h"
#include "battle/VqMap.h"
#include "engine/base/Ptr.h"

namespace {

// The battle reads whole numbers from a map, so every coordinate it makes of them is one.
int whole(float value)
{
    return static_cast<int>(value);
}

nlohmann::ordered_json pointsJson(const std::vector<engine::Vec2>& points)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const engine::Vec2& point : points) list.push_back({whole(point.x), whole(point.y)});
    return list;
}

// One object: its kind and id, where the game places it and the shape it reads from it. An object
// the game passes over says so: a name it does not know, or an id that a later road, spawn area or
// obstacle took.
nlohmann::ordered_json objectJson(const VqMap& map, const VqMap::Object& object)
{
    const std::string& kind = object.get("name");
    const engine::Vec2 at = VqMap::positionOf(object);
    nlohmann::ordered_json line;
    line["kind"] = kind;
    const char* idKey = VqMap::idKeyOf(kind);
    line["id"] = idKey ? nlohmann::ordered_json(std::atoi(object.get(idKey).c_str())) : nlohmann::ordered_json();
    line["x"] = whole(at.x);
    line["y"] = whole(at.y);
    if (kind == "road") line["points"] = pointsJson(VqMap::roadPathOf(object));
    if (kind == "obstacle") line["points"] = pointsJson(VqMap::cornersOf(object));
    if (kind == "scale") {
        const engine::Rect area = VqMap::rectOf(object);
        line["size"] = {whole(area.size.width), whole(area.size.height)};
    }
    const bool hidden = VqMap::isFoundById(kind) && map.getObjectById(kind, line["id"].get<int>()) != &object;
    if (hidden)
        line["ignored"] = "a later " + kind + " has its id";
    else if (!idKey && kind != "player")
        line["ignored"] = "not a kind the battle reads";
    return line;
}

}   // namespace

int runMapDump(const ToolArgs& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "outpost-tool map dump: give one map file\n");
        return 2;
    }
    // The reader takes relative names against the resource folders; a file named here is the user's.
    const std::string path = std::filesystem::absolute(args[0]).string();
    engine::Ptr<VqMap> map(VqMap::getInstance(path.c_str()));
    if (!map) {
        std::fprintf(stderr, "outpost-tool map dump: %s cannot be read as a map\n", args[0].c_str());
        return 1;
    }
    const engine::TileMapObjectGroup* group = map->getTileMap()->getObjectGroup("objects");
    if (!group) {
        std::fprintf(stderr, "outpost-tool map dump: %s has no object group \"objects\": the battle finds nothing in it\n",
                     args[0].c_str());
        return 1;
    }
    for (const VqMap::Object& object : group->objects) std::printf("%s\n", objectJson(*map, object).dump().c_str());
    return 0;
}
