#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/VqRecords.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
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
    const fs::path copy = fs::temp_directory_path() / ("outpost-validate-resources-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(OUTPOST_RESOURCES, copy, fs::copy_options::recursive);
    replaceInFile(copy / "res/monster/12001/12001_walk_0.plist", "<key>12001_walk_0_03.png</key>", "<key>renamed.png</key>");
    replaceInFile(copy / "res/map/1.tmx", "<property name=\"roadId\" value=\"1\"/>", "<property name=\"roadId\" value=\"5\"/>");
    std::ofstream(copy / "ccb/broken.ccbi") << "VqHomeUi\n  Gizmo pos=1,2\n";
    // Families named outright by the game, not through a record: a banner picture, a boss's muzzle
    // flash, a frame of the blood stains, an effect the home screen plays by number and a weapon's
    // shot sound.
    fs::remove(copy / "res/qita/jls.png");
    fs::remove(copy / "res/boss/12118_huohua_00.png");
    replaceInFile(copy / "res/effect/xue.plist", "<key>xue_02.png</key>", "<key>stain.png</key>");
    const std::string effect42004 = {'\x14', '\xa4', 0, 0, '\x14', '\xa4', 0, 0};   // mId and mResId, little-endian
    replaceInFile(copy / "data/eff_binary", effect42004, std::string{'\xf7', '\xa7', 0, 0, '\x14', '\xa4', 0, 0});
    // An effect that claims more frames than its sheet holds (the builder would have looped on them).
    std::string effects = host_process::readFile(copy / "data/eff_binary");
    for (std::size_t at = 0; at + sizeof(EFF_LOCAL_INFO) <= effects.size(); at += sizeof(EFF_LOCAL_INFO)) {
        EFF_LOCAL_INFO record;
        std::memcpy(&record, effects.data() + at, sizeof record);
        if (record.mId != 42003) continue;
        record.mFrameNum = 4294967295u;
        std::memcpy(effects.data() + at, &record, sizeof record);
    }
    std::ofstream(copy / "data/eff_binary", std::ios::binary) << effects;
    // The rifle's shot, 80014 plus its mSoundIdx 2, loses its record (the id first, then the file).
    const std::string rifleShot = std::string{'\x90', '\x38', '\x01', 0} + "80016.ogg";
    replaceInFile(copy / "data/sound_binary", rifleShot, std::string{'\x78', '\x3c', '\x01', 0} + "80016.ogg");
    // An English picture of a name the game does not have, and a catalogue cut short.
    fs::copy_file(copy / "lang/en" / VqResourcePaths::kWinTitle, copy / "lang/en/res/ui/result/won.png");
    fs::resize_file(copy / "locale/en.mo", 40);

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
             "res/effect/42003.plist: effect 42003 claims 4294967295 frames, the sheet holds ",
             "weapon 10002: mSoundIdx 2 names sound 80016, which the sound table does not hold\n",
             "lang/en/res/ui/result/won.png: takes the place of no picture of the game (res/ui/result/won.png)\n",
             "locale/en.mo: not a compiled catalogue\n",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << "missing: " << line << "in:\n" << run.out;
}

// The validator walks the game's own lists: with every name in them gone from a copy of the
// resources, each one is reported, and so are the pictures the patterns make from records.
TEST(Validate, EveryNameTheGameUsesIsReportedWhenMissing)
{
    namespace paths = VqResourcePaths;
    const fs::path copy = fs::temp_directory_path() / ("outpost-validate-resources-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(OUTPOST_RESOURCES, copy, fs::copy_options::recursive);
    std::vector<std::string> expected;
    auto gone = [&](const std::string& path, const std::string& line) {
        EXPECT_TRUE(fs::remove(copy / path)) << path << " was not in the built resources";
        expected.push_back(line + "\n");
    };
    for (const char* path : paths::kFixedPictures) gone(path, std::string(path) + ": missing or unreadable (named by the game)");
    for (const char* path : paths::kFixedSheets) gone(path, std::string(path) + ": missing or unreadable sheet (named by the game)");
    for (const char* path : paths::kBitmapFonts) gone(path, std::string(path) + ": missing or unreadable bitmap font");
    for (const char* path : paths::kTextFonts) gone(path, std::string(path) + ": missing (a text labels' font)");
    for (const char* path : paths::kLayouts) gone(path, std::string(path) + ": missing (named by the game)");
    gone(paths::weaponSmallIcon(10002), paths::weaponSmallIcon(10002) + ": missing or unreadable (weapon 10002)");
    gone(paths::helpPage(3), paths::helpPage(3) + ": missing or unreadable (the help dialog)");

    // Each sound the game plays loses its record: its id moves out of the way (records are 36 bytes,
    // the id first, little-endian).
    std::string sounds = host_process::readFile(copy / "data/sound_binary");
    ASSERT_EQ(sounds.size() % 36, 0u);
    for (std::size_t at = 0; at < sounds.size(); at += 36) {
        uint32_t id = 0;
        std::memcpy(&id, sounds.data() + at, sizeof id);
        if (std::find(std::begin(VqSound::kAllUsed), std::end(VqSound::kAllUsed), id) == std::end(VqSound::kAllUsed)) continue;
        const uint32_t moved = id + 1000;
        std::memcpy(sounds.data() + at, &moved, sizeof moved);
        expected.push_back("data/sound_binary: no record for sound " + std::to_string(id) + " (played by the game)\n");
    }
    std::ofstream(copy / "data/sound_binary", std::ios::binary) << sounds;
    ASSERT_GE(expected.size(), std::size(VqSound::kAllUsed));

    const host_process::Result run = validate(copy);
    fs::remove_all(copy);
    EXPECT_EQ(run.exitCode, 1);
    for (const std::string& line : expected) EXPECT_NE(run.out.find(line), std::string::npos) << "missing: " << line << "in:\n" << run.out;
}

TEST(Validate, RefusesAMissingFolder)
{
    EXPECT_EQ(validate("/nonexistent/resources").exitCode, 2);
}

}   // namespace
