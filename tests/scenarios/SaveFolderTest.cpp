// Where the built game keeps the profile, and what it does when the machine is against it: a
// second game on the folder, a profile that cannot be read, a file-size limit, a folder that
// cannot be made, no home.
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveFolder.h"
#include "UserFolders.h"
#include "support/HostProcess.h"
#include "support/ProfileFiles.h"

namespace fs = std::filesystem;

namespace {

using json = nlohmann::json;

const std::string kGame = OUTPOST_BINARY_DIR "/desktop/outpost";

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    fs::path save() const { return scratch / "save"; }
    fs::path profile() const { return save() / "user.sys"; }
    std::vector<std::string> headless(int frames) const
    {
        return {"--headless", "--frames", std::to_string(frames), "--save-dir", save().string(), "--date", "2026-03-01"};
    }
    // A player who has won the first nine gates.
    void writeEarnedProfile() const
    {
        writeNewPlayerProfile(profile(), [](PLAYER_LOCAL_INFO& info) {
            info.mNextGateId = 19210;
            info.mGold = 54321;
            for (uint32_t gate = 19201; gate < 19210; ++gate) info.mGateScores[gate] = 1;
        });
    }
    json savedProfile() const
    {
        const auto dump = host_process::runTool({"save", "dump", profile().string()}, scratch);
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        return json::parse(dump.out, nullptr, false);
    }

    // The game started in the background with these arguments; its output goes to `name`.txt.
    pid_t startGame(const std::vector<std::string>& args, const std::string& name) const
    {
        std::string command = "exec " + host_process::shellQuoted(kGame);
        for (const std::string& arg : args) command += " " + host_process::shellQuoted(arg);
        command += " >" + host_process::shellQuoted((scratch / (name + ".txt")).string()) + " 2>&1";
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
    static int exitCodeOf(pid_t pid)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Whether some process holds the save folder, read from the kernel's list of locks: taking
    // the lock to see would race the game that is about to take it.
    bool folderIsHeld() const
    {
        struct stat folder {};
        if (stat(save().c_str(), &folder) != 0) return false;
        char device[64];
        std::snprintf(device, sizeof device, " %02x:%02x:%llu ", major(folder.st_dev), minor(folder.st_dev),
                      static_cast<unsigned long long>(folder.st_ino));
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);)
            if (line.find("FLOCK") != std::string::npos && line.find(device) != std::string::npos) return true;
        return false;
    }
    bool waitUntilHeld() const
    {
        for (int i = 0; i < 1000 && !folderIsHeld(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return folderIsHeld();
    }

    fs::path scratch;
};

// A second game on a folder a game is playing on says so in one line and quits without reading or
// writing anything there; the first plays on and keeps all it did. The kernel lets go of the
// folder when a game ends, also when it is killed.
TEST_F(SaveFolderTest, ASecondGameOnOneFolderQuitsAndTheFirstKeepsItsProgress)
{
    std::vector<std::string> first = headless(1000000);   // a few seconds: it outlives the second game
    first.insert(first.end(), {"--gate", "19201", "--autoplay"});
    // A save in progress of a living process (this test's), as another game's would be.
    const fs::path inProgress = save() / ("user.sys.tmp-" + std::to_string(getpid()) + "-7");
    std::ofstream(inProgress) << "half a profile";
    const pid_t playing = startGame(first, "first");
    ASSERT_TRUE(waitUntilHeld());

    const auto second = host_process::run(headless(600), scratch);
    ASSERT_EQ(waitpid(playing, nullptr, WNOHANG), 0) << "the first game still plays";
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "") << "no exit line: the second game did not play";
    ASSERT_EQ(host_process::lines(second.err).size(), 1u) << second.err;
    EXPECT_NE(second.err.find("another game is running on the save folder " + save().string()), std::string::npos) << second.err;

    EXPECT_EQ(exitCodeOf(playing), 0) << host_process::readFile(scratch / "first.txt");
    EXPECT_NE(host_process::readFile(scratch / "first.txt").find("\"result\":\"win\""), std::string::npos);
    EXPECT_EQ(savedProfile()["mNextGateId"], 19202) << "the first game's win is kept";
    EXPECT_TRUE(fs::exists(inProgress)) << "a living process's save is not swept";

    const pid_t killed = startGame(headless(1000000), "killed");
    ASSERT_TRUE(waitUntilHeld());
    kill(killed, SIGKILL);
    exitCodeOf(killed);
    const fs::path cutShort = save() / ("user.sys.tmp-" + std::to_string(killed) + "-3");
    std::ofstream(cutShort) << "half a profile";
    const auto after = host_process::run(headless(60), scratch);
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(savedProfile()["mNextGateId"], 19202);
    EXPECT_FALSE(fs::exists(cutShort)) << "the killed game's save is swept";
    EXPECT_TRUE(fs::exists(inProgress));
}

// Whatever stands in the profile's place and cannot be read stays as it is: a headless run
// refuses to play with one line, a window plays on with a notice that names the file.
TEST_F(SaveFolderTest, AProfileThatCannotBeReadIsKeptAndAHeadlessRunRefusesWithOneLine)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> unchanged;
    };
    std::vector<uint8_t> oversized;
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(profile() / "kept"); }, [&] { return fs::is_directory(profile() / "kept"); }},
        {"a pipe", [&] { mkfifo(profile().c_str(), 0600); }, [&] { return fs::is_fifo(profile()); }},
        {"a profile far too large",
         [&] {
             writeEarnedProfile();
             std::ofstream(profile(), std::ios::app | std::ios::binary) << std::string(70000, '\0');
             const std::string text = host_process::readFile(profile());
             oversized.assign(text.begin(), text.end());
         },
         [&] {
             const std::string text = host_process::readFile(profile());
             return std::vector<uint8_t>(text.begin(), text.end()) == oversized;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(save());
        fs::create_directories(save());
        c.make();
        const auto run = host_process::run(headless(60), scratch);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        ASSERT_EQ(host_process::lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("the profile " + profile().string() + " cannot be read"), std::string::npos) << run.err;
        EXPECT_TRUE(c.unchanged());
        EXPECT_EQ(std::distance(fs::directory_iterator(save()), {}), 1) << "nothing written beside it";
    }

    // In a window the game plays on, says so on screen, and still writes nothing over it.
    const auto window = host_process::run(
        {"--frames", "30", "--save-dir", save().string(), "--dump-tree", (scratch / "tree.json").string() + "@30"}, scratch);
    EXPECT_EQ(window.exitCode, 0) << window.err;
    const std::string tree = host_process::readFile(scratch / "tree.json");
    EXPECT_NE(tree.find("存档无法读取"), std::string::npos);
    EXPECT_NE(tree.find(profile().string()), std::string::npos) << "the notice says where the file is";
    EXPECT_TRUE(cases[2].unchanged());
}

// A write past the file-size limit fails as a full disk does: the victory is shown, the game
// goes on, and the last good profile stays.
TEST_F(SaveFolderTest, AFileSizeLimitFailsTheSaveInsteadOfKillingTheGame)
{
    writeEarnedProfile();
    const std::string before = host_process::readFile(profile());
    std::string command = "ulimit -f 0; exec " + host_process::shellQuoted(kGame);
    std::vector<std::string> args = headless(6000);
    args.insert(args.end(), {"--gate", "19201", "--autoplay", "--mute"});
    for (const std::string& arg : args) command += " " + host_process::shellQuoted(arg);
    command += " 2>&1";   // through a pipe, which the limit does not cover
    std::FILE* game = popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string output;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, game)) output.append(buffer, got);
    const int status = pclose(game);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal: " << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("\"result\":\"win\""), std::string::npos) << output;
    EXPECT_NE(output.find("cannot save " + profile().string() + ": File too large"), std::string::npos) << output;
    EXPECT_EQ(host_process::readFile(profile()), before);
}

// Without --save-dir the profile goes to the data folder of the convention; a folder that cannot
// be made is one line, and no profile is written anywhere else.
TEST_F(SaveFolderTest, TheDefaultFolderFollowsTheConventionAndAnUnusableOneIsOneLine)
{
    fs::create_directories(scratch / "cwd");
    fs::create_directories(scratch / "home");
    std::ofstream(scratch / "plain") << "a file, not a folder";
    auto runWith = [&](const std::string& data) {
        const std::string launcher = "cd " + host_process::shellQuoted((scratch / "cwd").string()) +
                                     " && HOME=" + host_process::shellQuoted((scratch / "home").string()) +
                                     " XDG_CONFIG_HOME=" + host_process::shellQuoted((scratch / "config").string()) +
                                     " XDG_DATA_HOME=" + host_process::shellQuoted(data) + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
        return host_process::runProgram("desktop/outpost", {"--headless", "--frames", "30"}, scratch, launcher);
    };
    auto profilesUnder = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(scratch))
            if (entry.path().filename() == "user.sys") found.push_back(fs::relative(entry.path(), scratch).string());
        return found;
    };

    const auto unusable = runWith((scratch / "plain").string());
    EXPECT_EQ(unusable.exitCode, 1);
    ASSERT_EQ(host_process::lines(unusable.err).size(), 1u) << unusable.err;
    EXPECT_NE(unusable.err.find("cannot keep the profile in " + (scratch / "plain" / "Outpost").string()), std::string::npos)
        << unusable.err;
    EXPECT_TRUE(profilesUnder().empty());

    const auto relative = runWith("relative/data");   // ignored, as the convention says
    EXPECT_EQ(relative.exitCode, 0) << relative.err;
    EXPECT_EQ(profilesUnder(), std::vector<std::string>{"home/.local/share/Outpost/user.sys"});

    // A user the password database does not know, without HOME: nowhere to keep a profile. The
    // current folder is open to that user, so a profile written there would be seen.
    if (geteuid() != 0 || !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "needs root, to run as an unknown user";
    fs::remove_all(scratch / "home");
    fs::permissions(scratch / "cwd", fs::perms::all);
    const std::string launcher = "cd " + host_process::shellQuoted((scratch / "cwd").string()) +
                                 " && setpriv --reuid 4242 --regid 4242 --clear-groups env -u HOME -u XDG_DATA_HOME" +
                                 " XDG_CONFIG_HOME=" + host_process::shellQuoted((scratch / "config").string()) +
                                 " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
    const auto homeless = host_process::runProgram("desktop/outpost", {"--headless", "--frames", "30"}, scratch, launcher);
    EXPECT_EQ(homeless.exitCode, 1);
    EXPECT_EQ(homeless.err, "outpost: no home folder to keep the profile in: set HOME or give --save-dir\n");
    EXPECT_TRUE(profilesUnder().empty());
}

// The folder of earlier builds ("Outpost/outpost") is used where it is as long as it alone holds a
// profile; without HOME the password database says where the home is.
TEST_F(SaveFolderTest, AProfileOfEarlierBuildsIsReadWhereItIsAndTheHomeComesFromThePasswordDatabase)
{
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const fs::path data = scratch / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path current = data / "Outpost", earlier = data / "Outpost" / "outpost";
    struct Case {
        const char* what;
        std::vector<fs::path> profiles;
        fs::path expected;
    };
    const Case cases[] = {
        {"a first start", {}, current},
        {"only the earlier folder", {earlier}, earlier},
        {"both", {earlier, current}, current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data);
        for (const fs::path& folder : c.profiles) {
            fs::create_directories(folder);
            std::ofstream(folder / "user.sys") << "a profile";
        }
        EXPECT_EQ(desktop::SaveFolder::defaultPath(), c.expected.string());
    }

    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    const std::string passwdHome = getpwuid(getuid())->pw_dir;
    EXPECT_EQ(desktop::UserFolders::dataHome(), passwdHome + "/.local/share");
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/a", 1);
    EXPECT_EQ(desktop::UserFolders::dataHome(), "/home/a/.local/share");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

}   // namespace
