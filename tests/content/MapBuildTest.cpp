// The content step that checks the battle maps and copies them to res/map/.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentSteps.h"

namespace fs = std::filesystem;

namespace {

class MapBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        out = fs::temp_directory_path() / ("outpost-map-build-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
    }
    void TearDown() override { fs::remove_all(out); }

    // Runs the step and returns its error lines.
    std::vector<std::string> build(const fs::path& source, bool& ok)
    {
        ::testing::internal::CaptureStderr();
        ok = buildMaps(ContentPaths{source, out});
        std::istringstream text(::testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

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
    ASSERT_EQ(lines.size(), faults.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_NE(lines[i].find(faults[i].file), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(faults[i].what), std::string::npos) << lines[i];
    }
    EXPECT_EQ(copied(), (std::set<std::string>{"1.tmx"}));
}

TEST_F(MapBuildTest, TheCampaignMapsAllPassAndAreCopied)
{
    const fs::path content = fs::path(OUTPOST_FIXTURES).parent_path().parent_path() / "content";
    bool ok = false;
    const std::vector<std::string> lines = build(content, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    std::set<std::string> expected;
    for (int id = 1; id <= 12; ++id) expected.insert(std::to_string(id) + ".tmx");
    EXPECT_EQ(copied(), expected);
}

} // namespace
