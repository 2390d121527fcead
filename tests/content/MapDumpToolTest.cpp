// outpost-tool map dump: a battle map's objects as the battle reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// Runs the tool as a separate process on one map and reads its exit code, stdout and stderr. A
// dump is one JSON object a line, which the cases either compare as text or parse to look at
// single fields. The maps come from the built resources, from the fixtures or, for the twins, from
// a file the test writes into its scratch folder. Heights in a dump count from the bottom of the
// map, while those in the file count from the top.
class MapDumpToolTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }
    host_process::Result dump(const fs::path& map) { return host_process::runTool({"map", "dump", map.string()}, scratch); }
    static fs::path campaignMap(int id) { return fs::path(OUTPOST_RESOURCES) / "res" / "map" / (std::to_string(id) + ".tmx"); }
    static fs::path fixture(const char* name) { return fs::path(OUTPOST_FIXTURES) / "battlemap" / name; }

    fs::path scratch;
};

TEST_F(MapDumpToolTest, AMapResavedByTheTiledEditorDumpsAsTheCampaignMap)
{
    // The same map with its layer in base64 and zlib, attributes in another order, typed
    // properties, map properties and a hidden group of notes the battle does not read.
    const auto campaign = dump(campaignMap(10));
    const auto resaved = dump(fixture("tiled_resave_10.tmx"));
    ASSERT_EQ(campaign.exitCode, 0) << campaign.err;
    ASSERT_EQ(resaved.exitCode, 0) << resaved.err;
    // Two empty dumps would be equal as well, so the number of lines is fixed before the texts are
    // compared.
    EXPECT_EQ(host_process::lines(campaign.out).size(), 15u) << campaign.out;
    EXPECT_EQ(resaved.out, campaign.out);
}

TEST_F(MapDumpToolTest, EveryCampaignMapShowsWhatEachGateNeeds)
{
    for (int id = 1; id <= 12; ++id) {
        const auto run = dump(campaignMap(id));
        ASSERT_EQ(run.exitCode, 0) << id << ": " << run.err;
        std::map<std::string, std::set<int>> ids;
        for (const std::string& line : host_process::lines(run.out)) {
            // Each line must be a complete JSON value by itself. A line that is not makes parse
            // throw, which fails the test.
            const auto object = nlohmann::json::parse(line);
            EXPECT_FALSE(object.contains("ignored")) << id << ": " << line;
            const std::string kind = object["kind"];
            // The player's id is null in a dump, and reading null as an int would throw.
            if (kind == "player") continue;
            ids[kind].insert(object["id"].get<int>());
            // A road needs two points to lead anywhere and an obstacle three to enclose an area.
            // For the other kinds 0 means that no points are asked for.
            const std::size_t fewestPoints = kind == "road" ? 2 : kind == "obstacle" ? 3 : 0;
            if (fewestPoints > 0) {
                EXPECT_GE(object["points"].size(), fewestPoints) << id << ": " << line;
            }
        }
        EXPECT_EQ(ids["road"], (std::set<int>{0, 1, 2})) << id;
        EXPECT_EQ(ids["scale"], (std::set<int>{0, 1, 2})) << id;
        // Indexing the map with a kind that never came up creates an empty set, so a missing kind
        // is reported here by its name and does not throw.
        for (const char* kind : {"obstacle", "cover", "prop", "girl"}) EXPECT_FALSE(ids[kind].empty()) << id << " has no " << kind;
    }
}

TEST_F(MapDumpToolTest, ObjectsComeInFileOrderWithWhatTheBattleMakesOfThem)
{
    // A 4 x 3 map of 160-pixel tiles: 480 pixels high, so a file y of 180 is 300 from the bottom.
    const auto run = dump(fixture("two_roads.tmx"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Compared as whole text, so the order of the lines, the order of the fields and the form of
    // the numbers all count. The second road comes from an untidy list of points and still has to
    // give the same three points as the first.
    const std::vector<std::string> expected = {
        R"({"kind":"road","id":1,"x":10,"y":300,"points":[[10,300],[110,250],[210,300]]})",
        // Doubled spaces and an odd last number are read past, as the monsters' path reader does.
        R"({"kind":"road","id":0,"x":10,"y":300,"points":[[10,300],[110,250],[210,300]]})",
        R"({"kind":"obstacle","id":0,"x":0,"y":100,"points":[[0,100],[100,100],[100,200],[0,200]]})",
        R"({"kind":"scale","id":0,"x":30,"y":400,"size":[200,60]})",
        // Covers (and props and allies) are all placed; only what is found by id can be hidden.
        R"({"kind":"cover","id":201,"x":40,"y":80})",
        R"({"kind":"cover","id":201,"x":500,"y":80})",
        R"({"kind":"player","id":null,"x":400,"y":10})",
        R"({"kind":"prop","id":17001,"x":300,"y":280})",
        R"({"kind":"girl","id":0,"x":100,"y":180})",
        R"({"kind":"lamp","id":null,"x":1,"y":479,"ignored":"not a kind the battle reads"})",
    };
    EXPECT_EQ(host_process::lines(run.out), expected);
}

// Pairs of objects share a kind and an id. For road, obstacle and scale the later one wins and the
// earlier is marked as ignored; both props and both girls stay, since those kinds are all placed.
TEST_F(MapDumpToolTest, OfTwoWithOneIdOnlyWhatTheBattleFindsByIdHidesTheEarlier)
{
    const fs::path map = scratch / "twins.tmx";
    // The temporary stream closes at the end of this statement, so the tool finds the complete
    // file.
    std::ofstream(map) << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="1" height="1" tilewidth="100" tileheight="100" infinite="0">
 <objectgroup id="1" name="objects">
  <object id="1" name="road" x="0" y="0"><properties><property name="roadId" value="0"/></properties><polyline points="0,0 0,10"/></object>
  <object id="2" name="road" x="5" y="0"><properties><property name="roadId" value="0"/></properties><polyline points="0,0 0,20"/></object>
  <object id="3" name="obstacle" x="0" y="50"><properties><property name="obstacleId" value="4"/></properties><polygon points="0,0 9,0 9,9"/></object>
  <object id="4" name="obstacle" x="0" y="60"><properties><property name="obstacleId" value="4"/></properties><polygon points="0,0 8,0 8,8"/></object>
  <object id="5" name="scale" x="0" y="0" width="10" height="10"><properties><property name="scaleId" value="1"/></properties></object>
  <object id="6" name="scale" x="0" y="0" width="20" height="20"><properties><property name="scaleId" value="1"/></properties></object>
  <object id="7" name="prop" x="10" y="10"><properties><property name="propId" value="17001"/></properties><point/></object>
  <object id="8" name="prop" x="20" y="20"><properties><property name="propId" value="17001"/></properties><point/></object>
  <object id="9" name="girl" x="30" y="30"><properties><property name="girlId" value="0"/></properties><point/></object>
  <object id="10" name="girl" x="40" y="40"><properties><property name="girlId" value="0"/></properties><point/></object>
 </objectgroup>
</map>
)";
    const auto run = dump(map);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> hidden;
    for (const std::string& line : host_process::lines(run.out)) {
        const auto object = nlohmann::json::parse(line);
        // Only lines with an "ignored" field count as hidden; the objects that the battle uses
        // carry no such field.
        if (!object.contains("ignored")) continue;
        hidden.push_back(object["kind"].get<std::string>() + " at " + std::to_string(object["x"].get<int>()) + "," +
                         std::to_string(object["y"].get<int>()));
    }
    // The map is 100 pixels high. The road at file y 0 is at 100, and the obstacle at 50 stays at
    // 50. A scale is placed by its lower edge, so the one 10 high at file y 0 is at 100 - 0 - 10 =
    // 90; its twin, 20 high, would be at 80.
    EXPECT_EQ(hidden, (std::vector<std::string>{"road at 0,100", "obstacle at 0,50", "scale at 0,90"})) << run.out;
}

TEST_F(MapDumpToolTest, WhatCannotBeDumpedIsOneLineAndAnExitCode)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Exit code 1 stands for a map that was named but cannot be used, 2 for a command line with no
    // map or more than one. Neither a.tmx nor b.tmx has to exist, as the count alone is refused.
    const std::vector<Case> cases = {
        {{"map", "dump", (scratch / "absent.tmx").string()}, 1, "cannot be read as a map"},
        {{"map", "dump", fixture("no_objects.tmx").string()}, 1, "no object group \"objects\""},
        {{"map", "dump"}, 2, "give one map file"},
        {{"map", "dump", "a.tmx", "b.tmx"}, 2, "give one map file"},
    };
    for (const Case& c : cases) {
        const auto run = host_process::runTool(c.args, scratch);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        // Nothing may reach stdout on a failure, so whoever reads the dump from there never takes
        // a part of it for the whole.
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}   // namespace
