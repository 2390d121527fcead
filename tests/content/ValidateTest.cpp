#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

host_process::Result validate(const fs::path& resources)
{
    return host_process::runTool({"validate", "--resources", resources.string()}, host_process::scratchDirectory());
}

void replaceInFile(const fs::path& path, const std::string& from, const std::string& to)
{
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Validate, TheBuiltResourcesAreComplete)
{
    const host_process::Result run = validate(OUTPOST_RESOURCES);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, "");
}

TEST(Validate, ABrokenCopyFailsWithOneLinePerFault)
{
    const fs::path copy = fs::temp_directory_path() / "outpost-validate-broken";
    fs::remove_all(copy);
    fs::copy(OUTPOST_RESOURCES, copy, fs::copy_options::recursive);
    replaceInFile(copy / "res/monster/12001/12001_walk_0.plist", "<key>12001_walk_0_03.png</key>", "<key>renamed.png</key>");
    replaceInFile(copy / "res/map/1.tmx", "<property name=\"roadId\" value=\"1\"/>", "<property name=\"roadId\" value=\"5\"/>");
    std::ofstream(copy / "ccb/broken.ccbi") << "VqHomeUi\n  Gizmo pos=1,2\n";
    // Families named outright by the game, not through a record: a banner picture, a boss's muzzle
    // flash, a frame of the blood stains, and an effect the home screen plays by number.
    fs::remove(copy / "res/qita/jls.png");
    fs::remove(copy / "res/boss/12118_huohua_00.png");
    replaceInFile(copy / "res/effect/xue.plist", "<key>xue_02.png</key>", "<key>stain.png</key>");
    const std::string effect42004 = {'\x14', '\xa4', 0, 0, '\x14', '\xa4', 0, 0};   // mId and mResId, little-endian
    replaceInFile(copy / "data/eff_binary", effect42004, std::string{'\xf7', '\xa7', 0, 0, '\x14', '\xa4', 0, 0});

    const host_process::Result run = validate(copy);
    fs::remove_all(copy);
    EXPECT_EQ(run.exitCode, 1);
    for (const char* line : {
             "res/monster/12001/12001_walk_0.plist: no frame 12001_walk_0_03.png (monster 12001)\n",
             "res/map/1.tmx: \"road\" ids are not 0 to 2 (missing 1)\n",
             "layout ccb/broken.ccbi:2: unknown class \"Gizmo\"; its subtree is skipped\n",
             "res/qita/jls.png: missing or unreadable (named by the game)\n",
             "res/boss/12118_huohua_00.png: missing or unreadable (monster 12018)\n",
             "res/effect/xue.plist: no frame xue_02.png (blood on the screen)\n",
             "data/eff_binary: no record for effect 42004 (played by number)\n",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << "missing: " << line << "in:\n" << run.out;
}

TEST(Validate, RefusesAMissingFolder)
{
    EXPECT_EQ(validate("/nonexistent/resources").exitCode, 2);
}

} // namespace
