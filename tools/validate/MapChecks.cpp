/*
 * Checks the battle maps named by gates, first reducing the gate table to distinct map ids so that
 * a shared map is loaded once here. A map's tile set pictures are loaded, checkNumbering tests the
 * ids of its roads, scales and obstacles, and its objects are compared with the picture files and
 * the prop table. Faults go into the report and the run continues; a map that does not load or has
 * no "objects" group skips just its own remaining checks.
 */
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/content/TileMapInfo.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "validate/ContentChecks.h"

namespace {

// Roads, spawn areas and obstacles are asked for by index, so their ids must be 0, 1, 2 ... n - 1.
void checkNumbering(const std::string& path, const engine::TileMapObjectGroup& group, const char* kind, const char* idKey, bool required,
                    ValidationReport& report)
{
    std::set<int> ids;
    int count = 0;
    for (const auto& object : group.objects) {
        if (object.get("name") != kind) continue;
        ++count;
        if (!object.has(idKey))
            report.fault(path + ": a \"" + kind + "\" object has no " + idKey);
        else
            ids.insert(std::atoi(object.get(idKey).c_str()));
    }
    if (required && count == 0) report.fault(path + ": no \"" + kind + "\" objects");
    // The count includes objects without an id and duplicates, so looking for 0 to count - 1 finds
    // both: ids 0, 1, 1 give a count of 3, and 2 is missing. A gap is caught the same way. The
    // first missing id ends the loop, which keeps it to one line per kind.
    for (int id = 0; id < count; ++id)
        if (!ids.count(id)) {
            report.fault(path + ": \"" + kind + "\" ids are not 0 to " + std::to_string(count - 1) + " (missing " + std::to_string(id) +
                         ")");
            break;
        }
}

}   // namespace

void checkMaps(ValidationReport& report)
{
    const VqDBManager& db = *VqDBManager::sharedDBManager();
    std::map<int, std::string> mapUsers;   // map id -> first gate naming it
    // emplace leaves an existing entry alone, which is what keeps the first gate's name.
    for (const auto& g : db.getLocalArray<VqLocalGateInfo>())
        mapUsers.emplace(g->getLocalInfo()->mMapId, "gate " + std::to_string(g->getLocalInfo()->mId));

    for (const auto& [mapId, who] : mapUsers) {
        const std::string path = VqResourcePaths::battleMap(mapId);
        auto map = engine::TileMapInfo::load(path);
        if (!map) {
            report.fault(path + ": missing or unreadable map (" + who + ")");
            continue;
        }
        for (const auto& tileSet : map->tileSets)
            if (!engine::TextureCache::shared().addImage(tileSet.imagePath))
                report.fault(path + ": tile set picture " + tileSet.imagePath + " is missing");
        const engine::TileMapObjectGroup* objects = map->objectGroup("objects");
        if (!objects) {
            report.fault(path + ": no \"objects\" group");
            continue;
        }
        checkNumbering(path, *objects, "road", "roadId", true, report);
        checkNumbering(path, *objects, "scale", "scaleId", true, report);
        // Obstacles may be absent, but those present must still be numbered from 0.
        checkNumbering(path, *objects, "obstacle", "obstacleId", false, report);
        for (const auto& object : objects->objects) {
            const std::string& name = object.get("name");
            if (name == "road" && object.get("polylinePoints").empty())
                report.fault(path + ": road " + object.get("roadId") + " has no points");
            if (name == "cover") {
                const std::string picture = VqResourcePaths::coverPicture(std::atoi(object.get("coverId").c_str()));
                if (!engine::FileUtils::shared().isFileExist(picture)) report.fault(path + ": cover picture " + picture + " is missing");
            }
            if (name == "prop" && !db.getLocalPropByPropId(unsigned(std::atoi(object.get("propId").c_str()))))
                report.fault(path + ": prop " + object.get("propId") + " is not in the prop table");
        }
    }
}
