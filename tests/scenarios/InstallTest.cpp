/*
 * Installs the build under a temporary prefix and examines the result as a user's system would see
 * it. The installation is made once for the whole suite and shared by the tests, so a test that
 * changes it has to restore it. Commands go through a helper that collects output and exit code in
 * the scratch directory. The checks cover a played fight, the installed files, the validity of the
 * desktop metadata and the screenshots it names.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/VqResourcePaths.h"
#include "support/HostProcess.h"

using host_process::shellQuoted;
namespace fs = std::filesystem;

namespace {

struct Shell {
    // Stays at -1 unless the command ended by itself with an exit code.
    int exitCode = -1;
    std::string out;
};

Shell shell(const std::string& command, const fs::path& scratch)
{
    const fs::path out = scratch / "shell.txt";
    // The order of redirections matters: output goes to the file first, then errors follow it
    // there, so both are collected together. In a chain such as "cd x && game" they apply to the
    // last command only.
    const int status = std::system((command + " >" + shellQuoted(out.string()) + " 2>&1").c_str());
    // A command killed by a signal has no exit code and is reported as -1. The file is read at
    // once, because the next call in the same scratch directory overwrites it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, host_process::readFile(out)};
}

bool onPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null").c_str()) == 0;
}

// The build installed under a scratch prefix, as a distribution or a player would install it.
class Install : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // installation.
        prefix = fs::path(::testing::TempDir()) / ("outpost-install-" + std::to_string(getpid()));
        fs::remove_all(prefix);
        const int status = std::system(
            ("'" OUTPOST_CMAKE_COMMAND "' --install '" OUTPOST_BINARY_DIR "' --prefix " + shellQuoted(prefix.string()) + " >/dev/null")
                .c_str());
        // Only remembered here; SetUp asserts it, so each test fails with a clear message instead
        // of looking for files that are not there.
        installed = status == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    void SetUp() override
    {
        ASSERT_TRUE(installed) << "cmake --install failed";
        scratch = host_process::scratchDirectory();
    }

    // The installed game, started from the scratch directory with no content named.
    Shell play(const std::vector<std::string>& args)
    {
        // Changing directory and unsetting OUTPOST_RESOURCES keeps the caller's folder and
        // environment from pointing the game at other content.
        std::string command = "cd " + shellQuoted(scratch.string()) + " && env -u OUTPOST_RESOURCES SDL_VIDEODRIVER=dummy " +
                              "SDL_AUDIODRIVER=dummy " + shellQuoted((prefix / "bin/outpost").string());
        for (const std::string& arg : args) command += " " + shellQuoted(arg);
        return shell(command, scratch);
    }

    static inline fs::path prefix;
    static inline bool installed = false;
    fs::path scratch;
};

TEST_F(Install, TheInstalledGamePlaysAFightFromItsOwnContent)
{
    const Shell run = play({"--headless", "--frames", "3600", "--gate", "19201", "--autoplay", "--save-dir", (scratch / "save").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Output and errors are merged, so other lines may come first; the JSON is taken from the last
    // one.
    const auto line = nlohmann::json::parse(host_process::lines(run.out).back(), nullptr, false);
    EXPECT_EQ(line["fight"]["result"], "win") << run.out;

    // It read the install's content, not the build tree's: a file taken from the install is missed.
    const fs::path content = prefix / "share/outpost";
    const fs::path table = content / "data/gate_binary";
    // A rename cannot cross file systems, so the scratch directory must be on the same one as the
    // prefix.
    fs::rename(table, scratch / "gate_binary");
    const Shell broken = play({"--headless", "--frames", "10"});
    // Put back before anything is checked, so that a failing expectation cannot leave the shared
    // installation incomplete for other tests.
    fs::rename(scratch / "gate_binary", table);
    // Incomplete content gives code 1, unlike the 2 that stands for bad flags or input.
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out, "outpost: the content folder " + content.string() + " is incomplete (first missing file: data/gate_binary)\n");
}

TEST_F(Install, TheDesktopFindsTheEntryTheIconsAndTheManualPages)
{
    const fs::path share = prefix / "share";
    EXPECT_TRUE(fs::is_regular_file(share / "applications/com.outpost.game.desktop"));
    EXPECT_TRUE(fs::is_regular_file(share / "metainfo/com.outpost.game.metainfo.xml"));
    EXPECT_TRUE(fs::is_regular_file(share / "man/man6/outpost.6.gz"));
    EXPECT_TRUE(fs::is_regular_file(share / "man/man1/outpost-tool.1.gz"));
    for (const char* notice : {"LICENSE", "NOTICES.md", "copyright"})
        EXPECT_TRUE(fs::is_regular_file(share / "doc/outpost" / notice)) << notice;
    // Each size has its own folder; a size of 48, for example, would be looked up under 48x48.
    for (int size : VqResourcePaths::kIconSizes) {
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor" / dir / "apps/com.outpost.game.png")) << dir;
    }
    EXPECT_FALSE(fs::exists(share / "outpost/contact-sheet.png")) << "a developer's sheet is not for players";
}

TEST_F(Install, TheDesktopEntryAndTheMetainfoValidate)
{
    if (!onPath("desktop-file-validate") || !onPath("appstreamcli")) GTEST_SKIP() << "scripts/deps installs the validators";
    const Shell entry =
        shell("desktop-file-validate " + shellQuoted((prefix / "share/applications/com.outpost.game.desktop").string()), scratch);
    EXPECT_EQ(entry.exitCode, 0) << entry.out;
    const Shell metainfo =
        shell("appstreamcli validate --no-net " + shellQuoted((prefix / "share/metainfo/com.outpost.game.metainfo.xml").string()), scratch);
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out;
}

// The software centre's screenshots are the gallery's: each one names a shot the gallery takes.
TEST_F(Install, TheMetainfoShowsShotsOfTheGallery)
{
    std::set<std::string> shots;
    std::ifstream plan(OUTPOST_SOURCE_DIR "/tools/gallery/shots.txt");
    // Captures the word after the number: "shot 3 home" would give "home". Lines of any other form
    // are skipped.
    const std::regex shotLine(R"(^\s*shot\s+\d+\s+(\S+))");
    for (std::string line; std::getline(plan, line);)
        if (std::smatch m; std::regex_search(line, m, shotLine)) shots.insert(m[1]);
    // An unreadable or empty plan stops the test here, before each screenshot is reported as
    // unknown.
    ASSERT_FALSE(shots.empty());

    const std::string metainfo = host_process::readFile(prefix / "share/metainfo/com.outpost.game.metainfo.xml");
    // Excluding < keeps a match inside one image element, so two neighbouring entries cannot merge
    // into one name.
    const std::regex image(R"(/screenshots/([^<]+)\.png</image>)");
    int named = 0;
    for (std::sregex_iterator it(metainfo.begin(), metainfo.end(), image), end; it != end; ++it, ++named)
        EXPECT_TRUE(shots.count((*it)[1])) << (*it)[1] << " is not a shot of tools/gallery/shots.txt";
    // Without a match the loop above checks nothing and would pass, so at least one screenshot is
    // required.
    EXPECT_GT(named, 0);
}

}   // namespace
