/*
 * Turns the XML text of a tile map into plain structs that hold copies of everything, so nothing
 * points into the XML once parsing ends. Control runs from load() to parse() to readMap(), which
 * walks the root's direct children and hands each to a reader for tile sets, layers or objects.
 * The readers report a fault by throwing ParseError; parse() catches it, so a caller gets a whole
 * map or nothing. Tile sets are sorted by first gid after the walk, and both the tile id check and
 * later gid lookups depend on that order.
 */
#include "engine/content/TileMapInfo.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// A fault while reading: carries the message up to load(), which logs it once with the path.
struct ParseError {
    std::string message;
};

// Keeps the trailing slash so that a file name can be appended directly: "maps/a.tmx" gives
// "maps/", and a bare "a.tmx" gives empty text.
std::string folderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Joins a relative file name to a folder, folding "../" and "./" so that cache keys stay unique.
std::string resolveRelative(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name[0] == '/') return name;
    std::vector<std::string> parts;
    std::istringstream in(folder + name);
    for (std::string part; std::getline(in, part, '/');) {
        if (part.empty() || part == ".") continue;
        // A ".." cancels the part before it, so "maps/battle/" with "../a.png" becomes
        // "maps/a.png". With nothing left to cancel it is kept, so a relative path can still climb
        // above its start.
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else
            parts.push_back(part);
    }
    // Splitting drops the empty part before a leading slash, so an absolute folder needs its slash
    // put back.
    std::string out = (!folder.empty() && folder[0] == '/') ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// Numbers keep the designer's text where it is already whole; computed ones print without noise.
std::string numberText(double value)
{
    // 340.0 prints as "340", not "340.000000"; 104.5 falls through to %g, which keeps six
    // significant digits, so 1234.5678 becomes "1234.57".
    if (std::fabs(value - std::round(value)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(value)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The fallback stands in for an absent attribute and also for one whose text is not a number, so
// callers can't tell the two apart.
int intAttribute(const XMLElement* element, const char* name, int fallback = 0)
{
    return element->IntAttribute(name, fallback);
}

// A whole-number attribute that must lie in [low, high]; `what` names its owner in the fault.
int boundedAttribute(const XMLElement* element, const char* name, int fallback, int low, int high, const std::string& what)
{
    // Read in 64 bits so that a value too large for int is compared as written and rejected, and
    // the final narrowing loses nothing. The fallback passes through the same check: a fallback
    // below `low` makes the attribute mandatory.
    const int64_t value = element->Int64Attribute(name, fallback);
    if (value < low || value > high)
        throw ParseError{what + " " + name + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                         std::to_string(high)};
    return int(value);
}

// An owner without a property list gives an empty map. When a name occurs twice, the later
// property wins.
TextMap readProperties(const XMLElement* owner)
{
    TextMap properties;
    const XMLElement* list = owner->FirstChildElement("properties");
    for (const XMLElement* p = list ? list->FirstChildElement("property") : nullptr; p; p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        if (!name) continue;
        const char* value = p->Attribute("value");
        if (!value) value = p->GetText();   // multi-line values are written as the element's text
        // A property with neither attribute nor text is stored as empty text, so its key still
        // counts as present.
        properties[name] = value ? value : "";
    }
    return properties;
}

// Whitespace is skipped because editors wrap and indent the text; decoding ends at the first "=",
// and leftover bits too few for a byte are dropped.
std::vector<uint8_t> decodeBase64(const std::string& text)
{
    auto valueOf = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        int v = valueOf(c);
        if (v < 0) throw ParseError{"invalid base64 data"};
        // Six bits enter per character and a byte leaves once eight are waiting. Over four
        // characters the count goes 6, 12 (byte out, 4 left), 10 (byte out, 2 left), 8 (byte out,
        // 0 left), giving three bytes. Older bits shift off the top of the unsigned buffer
        // harmlessly.
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((buffer >> bits) & 0xff));
        }
    }
    return out;
}

// zlib streams and gzip files both go through inflate (windowBits 15 + 32 detects the header).
std::vector<uint8_t> inflateAll(const std::vector<uint8_t>& input, std::size_t expected)
{
    // The output is sized from the layer's tile count, not from the stream, so a small input can't
    // expand without bound.
    std::vector<uint8_t> out(expected);
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) throw ParseError{"cannot start decompression"};
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = uInt(input.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    int result = inflate(&stream, Z_FINISH);
    std::size_t produced = out.size() - stream.avail_out;
    // Released before the result is judged, so that the throw below doesn't leak zlib's state.
    inflateEnd(&stream);
    // A full output buffer is accepted even when zlib has not reached the stream's end, since the
    // layer then has all its bytes. A stream that ends early passes here with fewer bytes, and the
    // tile count check in readLayerData() rejects it.
    if (result != Z_STREAM_END && !(result == Z_BUF_ERROR && produced == expected) && result != Z_OK)
        throw ParseError{"corrupt compressed layer data"};
    out.resize(produced);
    return out;
}

// Each encoding fills the same list of raw gids, flip bits included, and one length check at the
// end covers them all. `count` is the layer's width times height, already limited by readMap().
std::vector<uint32_t> readLayerData(const XMLElement* data, std::size_t count)
{
    std::vector<uint32_t> gids;
    gids.reserve(count);
    const char* encodingAttr = data->Attribute("encoding");
    const std::string encoding = encodingAttr ? encodingAttr : "";
    const char* compressionAttr = data->Attribute("compression");
    const std::string compression = compressionAttr ? compressionAttr : "";
    if (data->FirstChildElement("chunk")) throw ParseError{"infinite maps (chunked layers) are not supported"};

    if (encoding.empty()) {
        // The loop may take one tile more than expected, which is enough to fail the final check
        // without reading the rest. With a count of 4 and 1000 elements it stops at 5.
        for (const XMLElement* tile = data->FirstChildElement("tile"); tile && gids.size() <= count;
             tile = tile->NextSiblingElement("tile"))
            gids.push_back(tile->UnsignedAttribute("gid", 0));
    } else if (encoding == "csv") {
        const char* text = data->GetText();
        std::string token;
        // The terminating zero is handled like a separator, so the last number, which has no comma
        // after it, is stored before the loop ends. In "1,2" the 2 is pushed on reaching the zero.
        for (const char* c = text ? text : "";; ++c) {
            if (*c >= '0' && *c <= '9') {
                token += *c;
            } else {
                if (!token.empty()) gids.push_back(uint32_t(std::strtoul(token.c_str(), nullptr, 10)));
                token.clear();
                if (gids.size() > count) break;
                if (*c == '\0') break;
                if (*c != ',' && *c != ' ' && *c != '\n' && *c != '\r' && *c != '\t') throw ParseError{"invalid CSV layer data"};
            }
        }
    } else if (encoding == "base64") {
        const char* text = data->GetText();
        std::vector<uint8_t> bytes = decodeBase64(text ? text : "");
        if (compression == "zlib" || compression == "gzip")
            bytes = inflateAll(bytes, count * 4);
        else if (!compression.empty())
            throw ParseError{"unsupported layer compression \"" + compression + "\""};
        // Gids are stored as four bytes, lowest first: 05 00 00 80 becomes 0x80000005, tile 5
        // flipped horizontally. One to three bytes left at the end are ignored.
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
            gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 | uint32_t(bytes[i + 3]) << 24);
    } else {
        throw ParseError{"unsupported layer encoding \"" + encoding + "\""};
    }
    if (gids.size() != count) throw ParseError{"layer holds " + std::to_string(gids.size()) + " tiles, expected " + std::to_string(count)};
    return gids;
}

// Tiles along one side of a tile set's picture: (side - 2 margin + spacing) / (tile + spacing).
int64_t tilesAlong(int64_t side, const TileSetInfo& tileSet, int tile)
{
    // One spacing is added because the last tile has none after it. With side 272, margin 1,
    // spacing 2 and tile 32, 272 - 2 + 2 = 272, and 272 / 34 = 8 tiles. Margins that use up the
    // whole side give 0.
    const int64_t used = side - 2 * int64_t(tileSet.margin) + tileSet.spacing;
    return used > 0 ? used / (int64_t(tile) + tileSet.spacing) : 0;
}

// Fills in everything except firstGid, which belongs to the map's own element. `folder` must be
// that of the file holding `element`, since the image path is relative to it.
void readTileSetBody(const XMLElement* element, const std::string& folder, TileSetInfo& tileSet)
{
    if (const char* name = element->Attribute("name")) tileSet.name = name;
    const std::string what = "tile set \"" + tileSet.name + "\"";
    constexpr int kSide = TileMapInfo::kMaxSide;
    // Tested ahead of the range checks so that a missing size gets its own message.
    if (intAttribute(element, "tilewidth") <= 0 || intAttribute(element, "tileheight") <= 0) throw ParseError{what + " has no tile size"};
    tileSet.tileWidth = boundedAttribute(element, "tilewidth", 0, 1, kSide, what);
    tileSet.tileHeight = boundedAttribute(element, "tileheight", 0, 1, kSide, what);
    tileSet.spacing = boundedAttribute(element, "spacing", 0, 0, kSide, what);
    tileSet.margin = boundedAttribute(element, "margin", 0, 0, kSide, what);
    tileSet.columns = boundedAttribute(element, "columns", 0, 0, TileMapInfo::kMaxTilesInSet, what);
    const XMLElement* image = element->FirstChildElement("image");
    if (!image || !image->Attribute("source")) throw ParseError{what + " has no image"};
    tileSet.imagePath = resolveRelative(folder, image->Attribute("source"));
    tileSet.imageWidth = boundedAttribute(image, "width", 0, 0, 1 << 16, what + " image");
    tileSet.imageHeight = boundedAttribute(image, "height", 0, 0, 1 << 16, what + " image");
    // Tiled writes the count; older files give only the picture's size.
    int64_t count = boundedAttribute(element, "tilecount", 0, 0, TileMapInfo::kMaxTilesInSet, what);
    if (count == 0) {
        const int64_t columns = tileSet.columns > 0 ? tileSet.columns : tilesAlong(tileSet.imageWidth, tileSet, tileSet.tileWidth);
        // The product is formed in 64 bits because 65536 columns by 65536 rows would overflow int.
        // A 256 x 128 picture of 32 pixel tiles without spacing gives 8 * 4 = 32. A derived count
        // over the limit is cut down to it, whereas a written one is refused.
        count = std::min<int64_t>(columns * tilesAlong(tileSet.imageHeight, tileSet, tileSet.tileHeight), TileMapInfo::kMaxTilesInSet);
    }
    if (count <= 0) throw ParseError{what + " holds no tiles (no tile count, no picture size)"};
    tileSet.tileCount = int(count);
}

TileSetInfo readTileSet(const XMLElement* element, const std::string& folder)
{
    TileSetInfo tileSet;
    // Read from the map's element even for an external set, because the same set file can start at
    // a different gid in each map. The upper bound keeps it clear of the flip bits.
    tileSet.firstGid = boundedAttribute(element, "firstgid", 1, 1, int(TileMapInfo::kGidMask), "a tile set's");
    const char* source = element->Attribute("source");
    if (!source) {
        readTileSetBody(element, folder, tileSet);
        return tileSet;
    }
    const std::string path = resolveRelative(folder, source);
    auto text = FileUtils::shared().getStringFromFile(path);
    if (!text) throw ParseError{"cannot read tile set " + path};
    tinyxml2::XMLDocument document;
    if (document.Parse(text->c_str(), text->size()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("tileset"))
        throw ParseError{"malformed tile set " + path};
    // Paths now resolve from the set's own folder: for a map in "maps/" with source
    // "../sets/b.tsx", an image "b.png" becomes "sets/b.png".
    readTileSetBody(document.FirstChildElement("tileset"), folderOf(path), tileSet);
    return tileSet;
}

TileMapObject readObject(const XMLElement* element, double mapPixelHeight)
{
    TileMapObject object;
    TextMap& values = object.values;
    // Absent attributes leave no key, so has() tells a missing one from an empty one.
    for (const char* key : {"name", "type", "class", "id", "gid", "rotation"})
        if (const char* value = element->Attribute(key)) values[key] = value;
    // Callers can ask for "type" whichever of the two attributes the map uses; an explicit type
    // takes precedence.
    if (values.count("class") && !values.count("type")) values["type"] = values["class"];
    const double y = element->DoubleAttribute("y", 0);
    const double width = element->DoubleAttribute("width", 0);
    const double height = element->DoubleAttribute("height", 0);
    values["x"] = element->Attribute("x") ? element->Attribute("x") : "0";
    values["width"] = numberText(width);
    values["height"] = numberText(height);
    // Gives the height of the object's bottom edge above the map's bottom. On a map 480 pixels
    // high, y 100 and height 40 give 340.
    values["y"] = numberText(mapPixelHeight - y - height);

    if (const XMLElement* polyline = element->FirstChildElement("polyline")) {
        values["polylinePoints"] = polyline->Attribute("points") ? polyline->Attribute("points") : "";
    }
    if (const XMLElement* polygon = element->FirstChildElement("polygon")) {
        object.isPolygon = true;
        // Pairs are separated by whitespace: "0,0 32,-16" gives corners (0, 0) and (32, -16), kept
        // as text. A pair without a comma is skipped.
        std::istringstream pairs(polygon->Attribute("points") ? polygon->Attribute("points") : "");
        for (std::string pair; pairs >> pair;) {
            auto comma = pair.find(',');
            if (comma == std::string::npos) continue;
            object.points.push_back({{"x", pair.substr(0, comma)}, {"y", pair.substr(comma + 1)}});
        }
    }
    // Applied last, so a custom property named like a built-in key, such as "type" or "y",
    // replaces the value set above, and a replaced "y" is not converted.
    for (auto& [key, value] : readProperties(element)) values[key] = value;
    return object;
}

// Every tile names a tile of the set it falls in, so drawing never reaches past a set's picture.
void checkTileIds(const TileMapInfo& map)
{
    for (const TileLayerInfo& layer : map.layers)
        for (uint32_t gid : layer.gids) {
            const uint32_t id = gid & TileMapInfo::kGidMask;
            if (id == 0) continue;
            const TileSetInfo* tileSet = map.tileSetForGid(id);
            // The lookup returns a set whose first gid is at most `id`, so the unsigned
            // subtraction can't wrap. With first gid 1 and 32 tiles, id 32 gives 31 and passes,
            // while 33 gives 32 and fails. Ids in a gap between two sets fail the same way.
            if (!tileSet || id - uint32_t(tileSet->firstGid) >= uint32_t(tileSet->tileCount))
                throw ParseError{"layer \"" + layer.name + "\": tile id " + std::to_string(id) + " is past " +
                                 (tileSet ? "tile set \"" + tileSet->name + "\"" : std::string("every tile set"))};
        }
}

// The map's own sizes are read first because layers fall back on them and objects need the pixel
// height to turn y over. Child elements of other kinds are skipped, and layers nested inside them
// are not read.
TileMapInfo readMap(const XMLElement* root, const std::string& path)
{
    TileMapInfo map;
    const char* orientation = root->Attribute("orientation");
    if (!orientation || std::string(orientation) != "orthogonal") throw ParseError{"only orthogonal maps are supported"};
    if (root->IntAttribute("infinite", 0) != 0) throw ParseError{"infinite maps are not supported"};
    map.width = intAttribute(root, "width");
    map.height = intAttribute(root, "height");
    map.tileWidth = intAttribute(root, "tilewidth");
    map.tileHeight = intAttribute(root, "tileheight");
    constexpr int kSide = TileMapInfo::kMaxSide;
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0 || map.width > kSide || map.height > kSide ||
        map.tileWidth > kSide || map.tileHeight > kSide)
        throw ParseError{"map size or tile size missing or out of range"};
    map.properties = readProperties(root);
    const std::string folder = folderOf(path);

    std::size_t tiles = 0, objects = 0;
    for (const XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string kind = child->Name();
        if (kind == "tileset") {
            if (map.tileSets.size() == TileMapInfo::kMaxTileSets)
                throw ParseError{"more than " + std::to_string(TileMapInfo::kMaxTileSets) + " tile sets"};
            map.tileSets.push_back(readTileSet(child, folder));
        } else if (kind == "layer") {
            if (map.layers.size() == TileMapInfo::kMaxLayers)
                throw ParseError{"more than " + std::to_string(TileMapInfo::kMaxLayers) + " layers"};
            TileLayerInfo layer;
            if (const char* name = child->Attribute("name")) layer.name = name;
            layer.width = intAttribute(child, "width", map.width);
            layer.height = intAttribute(child, "height", map.height);
            if (layer.width <= 0 || layer.height <= 0 || layer.width > kSide || layer.height > kSide)
                throw ParseError{"layer \"" + layer.name + "\" has a bad size"};
            const std::size_t count = std::size_t(layer.width) * std::size_t(layer.height);
            // Added up and tested before readLayerData() reserves memory for the layer. Sides of
            // at most 4096 keep the product within 2^24, and one 1024 x 1024 layer exactly reaches
            // the allowed total.
            tiles += count;
            if (tiles > TileMapInfo::kMaxTiles)
                throw ParseError{"the layers hold more than " + std::to_string(TileMapInfo::kMaxTiles) + " tiles"};
            layer.visible = child->IntAttribute("visible", 1) != 0;
            const float opacity = child->FloatAttribute("opacity", 1);
            // NaN is caught separately because clamp() would return it unchanged.
            layer.opacity = std::isnan(opacity) ? 1.0f : std::clamp(opacity, 0.0f, 1.0f);
            layer.properties = readProperties(child);
            const XMLElement* data = child->FirstChildElement("data");
            if (!data) throw ParseError{"layer \"" + layer.name + "\" has no data"};
            layer.gids = readLayerData(data, count);
            map.layers.push_back(std::move(layer));
        } else if (kind == "objectgroup") {
            TileMapObjectGroup group;
            if (const char* name = child->Attribute("name")) group.name = name;
            group.properties = readProperties(child);
            for (const XMLElement* object = child->FirstChildElement("object"); object; object = object->NextSiblingElement("object")) {
                if (++objects > TileMapInfo::kMaxObjects)
                    throw ParseError{"more than " + std::to_string(TileMapInfo::kMaxObjects) + " objects"};
                group.objects.push_back(readObject(object, double(map.pixelHeight())));
            }
            map.objectGroups.push_back(std::move(group));
        }
    }
    // Must come before checkTileIds(), whose lookup needs ascending first gids. Both wait until
    // the walk is over, so a tile set may follow the layers that use it.
    std::stable_sort(map.tileSets.begin(), map.tileSets.end(),
                     [](const TileSetInfo& a, const TileSetInfo& b) { return a.firstGid < b.firstGid; });
    checkTileIds(map);
    return map;
}

}   // namespace

const std::string& TileMapObject::get(const std::string& key) const
{
    // Static, so the reference returned for a missing key stays valid after the call.
    static const std::string empty;
    auto found = values.find(key);
    return found == values.end() ? empty : found->second;
}

// When names repeat, the first group in file order is returned. The pointer leads into this map's
// own vector, so it must not outlive the map or a change to that vector.
const TileMapObjectGroup* TileMapInfo::objectGroup(const std::string& name) const
{
    for (const TileMapObjectGroup& group : objectGroups)
        if (group.name == name) return &group;
    return nullptr;
}

// The last set starting at or below the gid wins, which is right only while tileSets is ascending.
// With first gids 1 and 33, gid 20 finds the first set and 0x80000028, a flipped 40, the second.
// Gid 0 means an empty cell and gives null. The set's tile count is not tested here.
const TileSetInfo* TileMapInfo::tileSetForGid(uint32_t gid) const
{
    gid &= kGidMask;
    const TileSetInfo* found = nullptr;
    for (const TileSetInfo& tileSet : tileSets)
        if (gid >= uint32_t(tileSet.firstGid)) found = &tileSet;
    return gid == 0 ? nullptr : found;
}

std::optional<TileMapInfo> TileMapInfo::parse(const std::string& xml, const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log("tile map %s: malformed XML (%s)", path.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    const XMLElement* root = document.FirstChildElement("map");
    if (!root) {
        log("tile map %s: no <map> element", path.c_str());
        return std::nullopt;
    }
    // A fault at any depth unwinds to here and drops the half-built map. Exceptions of other types
    // go on to the caller.
    try {
        return readMap(root, path);
    } catch (const ParseError& error) {
        log("tile map %s: %s", path.c_str(), error.message.c_str());
        return std::nullopt;
    }
}

std::optional<TileMapInfo> TileMapInfo::load(const std::string& path)
{
    auto text = FileUtils::shared().getStringFromFile(path);
    // Logged here because parse() is never reached; once there is text, parse() does the logging,
    // which keeps it to one line per failure.
    if (!text) {
        log("tile map %s: cannot read the file", path.c_str());
        return std::nullopt;
    }
    return parse(*text, path);
}

}   // namespace engine
