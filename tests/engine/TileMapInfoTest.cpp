/*
 * Checks the loader for tile maps: layers, tile sets, object groups and the refusal of broken
 * input. Good values are read from one fixture map, and the same text, altered in memory, serves
 * to provoke errors. Loading takes a file path, while parse() takes the text and a path, which
 * lets a test change the content without writing files. The fixture collects log lines, because a
 * refused map gives an empty result and the reason is found only in the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/content/TileMapInfo.h"
#include "engine/platform/FileUtils.h"

using engine::TileMapInfo;

namespace {

const std::string kFolder = std::string(OUTPOST_FIXTURES) + "/engine/tilemap/";

std::string fixtureText(const std::string& name)
{
    // Binary mode keeps line ends as they are, so the text searched and cut below is the file byte
    // for byte.
    std::ifstream in(kFolder + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TileMapInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::reset();
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed. Otherwise a later log line would write into a dead object.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { engine::setLogSink({}); }

    std::vector<std::string> logLines;
};

TEST_F(TileMapInfoTest, EveryLayerEncodingDecodesToTheSameTiles)
{
    auto map = TileMapInfo::load(kFolder + "layers.tmx");
    ASSERT_TRUE(map) << (logLines.empty() ? "" : logLines.back());
    EXPECT_EQ(map->pixelWidth(), 128);
    EXPECT_EQ(map->pixelHeight(), 96);
    // Twelve tiles: 128 / 32 = 4 across and 96 / 32 = 3 down. The eleventh keeps its flip flag
    // inside the id, so code that needs the bare id has to mask it.
    const std::vector<uint32_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, TileMapInfo::kFlipHorizontal | 11, 12};
    ASSERT_EQ(map->layers.size(), 5u);
    for (const auto& layer : map->layers) EXPECT_EQ(layer.gids, expected) << layer.name;
    EXPECT_EQ(map->properties.at("theme"), "dusk");
}

// Maps that divided by zero, overflowed or took gigabytes: refused with one line, or clamped.
TEST_F(TileMapInfoTest, HostileMapsAreRefusedWithOneLine)
{
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"spacing_cancels_tile_width.tmx", "tile set \"tiles\" spacing -32 is outside 0 to 4096"},
        {"pixel_size_overflows_int.tmx", "map size or tile size missing or out of range"},
        {"tile_id_past_its_tile_set.tmx", "layer \"ground\": tile id 536870911 is past tile set \"tiles\""},
        {"layers_past_the_tile_cap.tmx", "the layers hold more than 1048576 tiles"},
        {"more_layers_than_the_cap.tmx", "more than 64 layers"},
    };
    const std::string folder = std::string(OUTPOST_FIXTURES) + "/hostile/map/";
    for (const Case& c : cases) {
        logLines.clear();
        EXPECT_FALSE(TileMapInfo::load(folder + c.file)) << c.file;
        ASSERT_EQ(logLines.size(), 1u) << c.file;
        // Compared in full, prefix and path included, so a change to the wording of these messages
        // has to be made here too.
        EXPECT_EQ(logLines[0], "tile map " + folder + c.file + ": " + c.says);
    }
    auto bright = TileMapInfo::load(folder + "opacity_above_one.tmx");
    ASSERT_TRUE(bright) << (logLines.empty() ? "" : logLines.back());
    // An opacity that is too large is no reason to refuse the map; it is cut to 1.
    EXPECT_EQ(bright->layers[0].opacity, 1.0f);
}

TEST_F(TileMapInfoTest, TileSetsResolveImagesAgainstTheirOwnFile)
{
    auto map = TileMapInfo::load(kFolder + "layers.tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tileSets.size(), 2u);
    EXPECT_EQ(map->tileSets[0].name, "ground");   // from the external .tsx
    // The path is already joined with the folder, so it can be opened whatever the working
    // directory is.
    EXPECT_EQ(map->tileSets[0].imagePath, kFolder + "art/tiles.png");
    EXPECT_EQ(map->tileSets[1].imagePath, kFolder + "inline.png");   // "../tilemap/" folded away
    // Ids 99 and 100 lie on either side of the border between the two sets. The lookup drops the
    // flip flag first; with it left in, the id would be far beyond both. Id 0 means no tile and so
    // belongs to no set.
    EXPECT_EQ(map->tileSetForGid(99)->name, "ground");
    EXPECT_EQ(map->tileSetForGid(TileMapInfo::kFlipHorizontal | 100)->name, "inline");
    EXPECT_EQ(map->tileSetForGid(0), nullptr);
}

TEST_F(TileMapInfoTest, ObjectsAreTextDictionariesWithBottomLeftY)
{
    auto map = TileMapInfo::load(kFolder + "layers.tmx");
    ASSERT_TRUE(map);
    const auto* group = map->objectGroup("objects");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->objects.size(), 4u);
    struct Case {
        std::size_t index;
        const char* name;
        const char* x;
        // Text, like the other values, so fractions such as 64.5 come through unchanged. The file
        // counts y downwards from the top; the loader turns it into map height - y - height, which
        // for a point is simply 96 - y.
        const char* y;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        {0, "road", "10", "16", "0", "0"},      // 96 - 80 - 0
        {1, "scale", "20", "26", "60", "40"},   // 96 - 30 - 40: the rectangle's bottom-left corner
        {2, "obstacle", "50", "46", "0", "0"},
        {3, "player", "64.5", "6", "0", "0"},
    };
    for (const Case& c : cases) {
        const auto& object = group->objects[c.index];
        EXPECT_EQ(object.get("name"), c.name);
        EXPECT_EQ(object.get("x"), c.x) << c.name;
        EXPECT_EQ(object.get("y"), c.y) << c.name;
        EXPECT_EQ(object.get("width"), c.width) << c.name;
        EXPECT_EQ(object.get("height"), c.height) << c.name;
    }
    const auto& road = group->objects[0];
    EXPECT_EQ(road.get("roadId"), "1");
    EXPECT_EQ(road.get("polylinePoints"), "0,0  100,50 200,0") << "the raw points text, spaces kept";
    const auto& obstacle = group->objects[2];
    EXPECT_TRUE(obstacle.isPolygon);
    ASSERT_EQ(obstacle.points.size(), 4u);
    EXPECT_EQ(obstacle.points[2].at("x"), "100");
    // Points are not flipped along with their object: they stay as offsets from it, in text form.
    EXPECT_EQ(obstacle.points[2].at("y"), "100");
    EXPECT_EQ(obstacle.get("note"), "two\nlines");
    // A missing key reads as an empty string, so get() cannot tell it from a key with an empty
    // value.
    EXPECT_EQ(obstacle.get("missing"), "");
    EXPECT_NE(map->objectGroup("decoration"), nullptr);
    EXPECT_EQ(map->objectGroup("nothing"), nullptr);
}

TEST_F(TileMapInfoTest, BadMapsGiveOneLineAndNothing)
{
    const std::string good = fixtureText("layers.tmx");
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // Changes the first match only, in a fresh copy. If the fixture no longer contains the
        // text, find() gives npos and replace() throws, so an outdated case fails instead of
        // testing the unchanged map.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string xml;
        const char* logged;
    };
    // The short layer loses its "4,", which leaves 11 of 12 tiles. The last case includes the word
    // infinite in its search text, so that it hits the map element and not a tile set with the
    // same tile size.
    const Case cases[] = {
        {"not XML", "<map", "malformed XML"},
        {"no map element", "<tileset/>", "no <map> element"},
        {"isometric", replaced("orthogonal", "isometric"), "only orthogonal maps"},
        {"short CSV layer", replaced("1,2,3,4,", "1,2,3,"), "layer holds 11 tiles, expected 12"},
        {"garbage in CSV", replaced("1,2,3,4,", "1,2,x,4,"), "invalid CSV layer data"},
        {"unknown compression", replaced("compression=\"zlib\"", "compression=\"zstd\""), "unsupported layer compression \"zstd\""},
        {"missing tile set file", replaced("tiles.tsx", "gone.tsx"), "cannot read tile set"},
        {"no tile size", replaced("tilewidth=\"32\" tileheight=\"32\" infinite", "infinite"), "map size or tile size"},
    };
    for (const Case& c : cases) {
        logLines.clear();
        // The path is not read here: it names the map in the log and gives the folder in which its
        // tile sets are looked up.
        EXPECT_FALSE(TileMapInfo::parse(c.xml, kFolder + "layers.tmx")) << c.what;
        ASSERT_FALSE(logLines.empty()) << c.what;
        // Looks at the last line only, since a failure deeper down may log a line of its own
        // first.
        EXPECT_NE(logLines.back().find(c.logged), std::string::npos) << c.what << ": " << logLines.back();
        EXPECT_NE(logLines.back().find("layers.tmx"), std::string::npos) << "the line names the file";
    }
    EXPECT_FALSE(TileMapInfo::load(kFolder + "absent.tmx"));
}

// Every prefix and a sweep of single-byte mutations of a valid map must load or fail cleanly.
TEST_F(TileMapInfoTest, TruncatedAndMutatedFilesNeverCrash)
{
    const std::string good = fixtureText("layers.tmx");
    // Cuts the text after 0, 7, 14 and so on bytes. The results are dropped, as either outcome is
    // fine.
    for (std::size_t length = 0; length < good.size(); length += 7) TileMapInfo::parse(good.substr(0, length), kFolder + "layers.tmx");
    const char noise[] = {'\0', '<', '"', '9', '=', '/', char(0xff)};
    for (std::size_t at = 0; at < good.size(); at += 5) {
        std::string mutated = good;
        // The position grows by 5 and there are 7 noise bytes, so the index runs 0, 5, 3, 1, 6, 4,
        // 2 and uses each of them in turn.
        mutated[at] = noise[at % sizeof noise];
        TileMapInfo::parse(mutated, kFolder + "layers.tmx");
    }
    // Getting here is the whole check: a crash or an escaping exception would have ended the test
    // earlier.
    SUCCEED();
}

}   // namespace
