// The content step that checks the battle maps and copies them to res/map/.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentSteps.h"
#include "engine/content/TileMapInfo.h"

namespace fs = std::filesystem;

namespace {

// Runs the map step of the content build into a folder of its own and looks at three results: the
// returned flag, the lines on stderr and the names of the files written. SetUp chooses and clears
// the folder, build runs the step and splits its error text, and copied lists what arrived. The
// last case goes further and loads source and built maps side by side to compare their tiles and
// objects. A test calls build before copied, since the step is what fills the folder.
class MapBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name keeps the cases of one run apart, and the seed helps to separate runs. A
        // run with the same seed would meet the same folder again, so it is cleared before use as
        // well as after.
        out = fs::temp_directory_path() / ("outpost-map-build-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
    }
    void TearDown() override { fs::remove_all(out); }

    // Runs the step and returns its error lines.
    std::vector<std::string> build(const fs::path& source, bool& ok)
    {
        ::testing::internal::CaptureStderr();
        // The flag goes out through the reference because the return value is taken by the error
        // lines.
        ok = buildMaps(ContentPaths{source, out});
        std::istringstream text(::testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // The directory iterator throws if res/map does not exist, so this also demands that the step
    // made the folder.
    std::set<std::string> copied() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(out / "res" / "map")) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path out;
};

TEST_F(MapBuildTest, EachFaultyMapGivesOneLineNamingItAndIsNotCopied)
{
    bool ok = true;
    const std::vector<std::string> lines = build(fs::path(OUTPOST_FIXTURES) / "maps" / "mixed", ok);
    EXPECT_FALSE(ok);
    struct Fault {
        const char* file;
        const char* what;
    };
    const std::vector<Fault> faults = {
        {"2.tmx", "not well-formed XML"},
        {"3.tmx", "no object group \"objects\""},
        {"4.tmx", "no \"road\" with roadId 2"},
    };
    // Has to stop the test on a mismatch, because the loop below indexes lines by the faults'
    // count. Line i is held against fault i, so the step must report the maps in the order of this
    // table.
    ASSERT_EQ(lines.size(), faults.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_NE(lines[i].find(faults[i].file), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(faults[i].what), std::string::npos) << lines[i];
    }
    EXPECT_EQ(copied(), (std::set<std::string>{"1.tmx"}));
}

TEST_F(MapBuildTest, TheCampaignMapsAllPassAndAreCopied)
{
    // The fixtures lie two folders below the root of the repository, so going up twice and down
    // into content reaches the real maps.
    const fs::path content = fs::path(OUTPOST_FIXTURES).parent_path().parent_path() / "content";
    bool ok = false;
    const std::vector<std::string> lines = build(content, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    std::set<std::string> expected;
    for (int id = 1; id <= 12; ++id) expected.insert(std::to_string(id) + ".tmx");
    // Sets compare without regard to the order of reading, and an extra file fails as surely as a
    // missing one.
    EXPECT_EQ(copied(), expected);
}

TEST_F(MapBuildTest, EverySourceOpensFromItsFolderWithItsTilesAndBuildsAsTheBattleReadsIt)
{
    // The sources a designer edits in Tiled name the tile set the build draws into the tree's
    // build folder; the built maps name it beside themselves, and hold the same tiles and objects.
    const fs::path repository = fs::path(OUTPOST_FIXTURES).parent_path().parent_path();
    const fs::path drawnTiles = repository / "build" / "Resources" / "res" / "map" / "tiles.png";
    bool ok = false;
    build(repository / "content", ok);
    ASSERT_TRUE(ok);
    for (int id = 1; id <= 12; ++id) {
        const std::string name = std::to_string(id) + ".tmx";
        SCOPED_TRACE(name);
        const auto source = engine::TileMapInfo::load((repository / "content" / "maps" / name).string());
        const auto built = engine::TileMapInfo::load((out / "res" / "map" / name).string());
        ASSERT_TRUE(source && built);
        ASSERT_EQ(source->tileSets.size(), 1u);
        ASSERT_EQ(built->tileSets.size(), 1u);
        // The image paths are compared as text. Normalising folds steps such as "a/../b" into "b"
        // without looking at the disk, so a relative path in the map can equal the plain one.
        EXPECT_EQ(fs::path(source->tileSets[0].imagePath).lexically_normal(), drawnTiles);
        EXPECT_EQ(fs::path(built->tileSets[0].imagePath).lexically_normal(), (out / "res" / "map" / "tiles.png").lexically_normal());
        ASSERT_EQ(source->layers.size(), built->layers.size());
        // Both lists have the same length by the assertion before, which keeps the index valid in
        // the built map too. The objects below follow the same pattern: assert the size, then
        // compare by index.
        for (std::size_t l = 0; l < source->layers.size(); ++l) EXPECT_EQ(source->layers[l].gids, built->layers[l].gids);
        ASSERT_EQ(source->objectGroups.size(), built->objectGroups.size());
        for (std::size_t g = 0; g < source->objectGroups.size(); ++g) {
            const auto& a = source->objectGroups[g].objects;
            const auto& b = built->objectGroups[g].objects;
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t o = 0; o < a.size(); ++o) {
                EXPECT_EQ(a[o].values, b[o].values);
                EXPECT_EQ(a[o].points, b[o].points);
            }
        }
    }
}

}   // namespace
