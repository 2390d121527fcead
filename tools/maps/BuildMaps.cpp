/*
 * Turns the .tmx map sources into the maps the game loads: each file is parsed, checked for the
 * roads and spawn areas it needs, has its tile set pictures repointed and is saved under res/map.
 * Faults are gathered, and a faulty map is skipped while the others are still built. The check
 * must come before the repointing, which relies on the map element being there. Success means that
 * no fault was gathered.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <tinyxml2.h>

#include "content/ContentSteps.h"

namespace fs = std::filesystem;

namespace {

// The ids of one object kind ("roadId" of every "road", ...) found in the "objects" group.
std::set<int> idsOfKind(const tinyxml2::XMLElement* group, const char* kind, const char* idProperty)
{
    std::set<int> ids;
    for (auto* object = group->FirstChildElement("object"); object; object = object->NextSiblingElement("object")) {
        const char* name = object->Attribute("name");
        // Attribute gives null for an object without a name, and strcmp must not get null.
        if (!name || std::strcmp(name, kind) != 0) continue;
        const auto* properties = object->FirstChildElement("properties");
        // An object with no properties starts the loop at null, so it runs zero times.
        for (auto* p = properties ? properties->FirstChildElement("property") : nullptr; p; p = p->NextSiblingElement("property")) {
            const char* key = p->Attribute("name");
            // A missing or non-numeric value becomes -1, outside the 0-2 that checkMap looks for,
            // so that id counts as absent.
            if (key && std::strcmp(key, idProperty) == 0) ids.insert(p->IntAttribute("value", -1));
        }
    }
    return ids;
}

// Every wave may send monsters down roads 0-2 or out of spawn areas 0-2, so each map needs all six.
void checkMap(const fs::path& file, const tinyxml2::XMLDocument& doc, std::vector<std::string>& errors)
{
    const tinyxml2::XMLElement* map = doc.FirstChildElement("map");
    if (!map) {
        errors.push_back(file.string() + ": no <map> element");
        return;
    }
    // The search ends at the first group named "objects", or at null when there is none; groups
    // without a name are passed over.
    const tinyxml2::XMLElement* group = map->FirstChildElement("objectgroup");
    while (group && (!group->Attribute("name") || std::strcmp(group->Attribute("name"), "objects") != 0))
        group = group->NextSiblingElement("objectgroup");
    if (!group) {
        errors.push_back(file.string() + ": no object group \"objects\"");
        return;
    }
    const struct {
        const char* kind;
        const char* idProperty;
    } needed[] = {{"road", "roadId"}, {"scale", "scaleId"}};
    for (const auto& need : needed) {
        const std::set<int> ids = idsOfKind(group, need.kind, need.idProperty);
        // Each gap gets its own line: roads 0 and 2 alone give one road fault, for roadId 1.
        for (int id = 0; id < 3; ++id)
            if (!ids.count(id))
                errors.push_back(file.string() + ": no \"" + need.kind + "\" with " + need.idProperty + " " + std::to_string(id));
    }
}

// A source names its tile set's picture where the editor finds it from the source folder, in the
// build tree; the game finds it beside the built map.
void pointTileSetsBesideTheMap(tinyxml2::XMLDocument& doc)
{
    // A source of "../../build/tiles.png" becomes "tiles.png"; an image without a source is left
    // as it is.
    tinyxml2::XMLElement* map = doc.FirstChildElement("map");
    for (auto* set = map->FirstChildElement("tileset"); set; set = set->NextSiblingElement("tileset"))
        for (auto* image = set->FirstChildElement("image"); image; image = image->NextSiblingElement("image"))
            if (const char* source = image->Attribute("source"))
                image->SetAttribute("source", fs::path(source).filename().string().c_str());
}

}   // namespace

bool buildMaps(const ContentPaths& paths)
{
    std::vector<std::string> errors;
    const fs::path folder = paths.source / "maps";
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".tmx") files.push_back(entry.path());
    // Has to be looked at before create_directories, which reuses error and would overwrite it.
    if (error) errors.push_back("cannot read " + folder.string() + ": " + error.message());
    std::sort(files.begin(), files.end());

    const fs::path out = paths.out / "res" / "map";
    fs::create_directories(out, error);
    if (error) errors.push_back("cannot create " + out.string() + ": " + error.message());
    for (const fs::path& file : files) {
        tinyxml2::XMLDocument doc;
        if (doc.LoadFile(file.string().c_str()) != tinyxml2::XML_SUCCESS) {
            errors.push_back(file.string() + ": not well-formed XML: " + (doc.ErrorStr() ? doc.ErrorStr() : "?"));
            continue;
        }
        // checkMap returns nothing, so a longer list is how its faults are noticed; the faults of
        // earlier files do not count against this one.
        const std::size_t before = errors.size();
        checkMap(file, doc, errors);
        if (errors.size() != before) continue;
        pointTileSetsBesideTheMap(doc);
        if (doc.SaveFile((out / file.filename()).string().c_str()) != tinyxml2::XML_SUCCESS)
            errors.push_back("cannot write " + (out / file.filename()).string());
    }
    for (const std::string& line : errors) std::fprintf(stderr, "outpost-tool: maps: %s\n", line.c_str());
    return errors.empty();
}
