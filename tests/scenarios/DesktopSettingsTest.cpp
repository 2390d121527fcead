// What the desktop remembers between runs: the sound switches the settings screen leaves and the
// window as it was left, in a settings file under the user's configuration directory (here a
// scratch directory), which a damaged file cannot break.
#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DesktopHost.h"
#include "GameApplication.h"
#include "HostMusic.h"
#include "LanguageChoice.h"
#include "ScreenButtons.h"
#include "SettingsFile.h"
#include "app/VqGameManager.h"
#include "app/VqLanguageSetting.h"
#include "app/VqSoundManager.h"
#include "data/VqDBManager.h"
#include "engine/base/Log.h"
#include "engine/platform/DiskCalls.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/VqSaveFile.h"
#include "support/HostProcess.h"
#include "ui/VqAnimateFactory.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Checks the settings file from two sides: through whole runs of the game, in this process or a
// child one, and through SettingsFile alone on files the tests prepare. A run in this process is a
// DesktopHost in its own block, ended by finish and destroyed before resetGame clears the game's
// singletons, so what the next host knows has to come from disk. The log sink, the DiskCalls
// table, the persist hook and the environment are shared by the whole process, so a test that
// changes one must put it back or rely on SetUp to set it again.
class DesktopSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch = host_process::scratchDirectory();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        // The sink holds `this`, so it must not outlive the fixture; TearDown takes it out. Each
        // logged line becomes one entry, which lets tests count the lines.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(nullptr);
        resetGame();
    }

    // Each run of the game in this process starts as a new process would.
    static void resetGame()
    {
        // These singletons outlive a DesktopHost. Without the resets a second run could find the
        // first run's sound state in memory, and a test of what was remembered would pass without
        // the file.
        VqSoundManager::reset();
        VqGameManager::reset();
        VqSaveFile::reset();
        VqDBManager::reset();
        VqAnimateFactory::reset();
        // The language is process state too, so a run that switched to English would otherwise
        // pass it on to the next.
        VqLanguageSetting::apply(VqLanguage::Chinese);
    }

    // Headless stays at its default here, as these tests need the windowed game. Each call returns
    // a fresh copy, so a test can add mute, a size or a language for one run alone.
    desktop::Options windowed() const
    {
        desktop::Options options;
        options.resources = OUTPOST_RESOURCES;
        options.saveDir = (scratch / "save").string();
        options.seed = 1;
        std::tm date{};
        date.tm_year = 126, date.tm_mon = 2, date.tm_mday = 1, date.tm_hour = 12;
        options.date = date;
        return options;
    }

    // Follows from the XDG_CONFIG_HOME given in SetUp and must stay in step with the path
    // SettingsFile::defaultPath builds.
    fs::path settingsPath() const { return scratch / "config" / "Outpost" / "settings.json"; }
    // The last argument turns parse exceptions off, so unparsable text gives a discarded json
    // value instead of throwing.
    json settingsOnDisk() const { return json::parse(host_process::readFile(settingsPath()), nullptr, false); }

    // A click on the front button with that handler, as the mouse makes it on the 800 x 480 window.
    static bool click(desktop::DesktopHost& host, const std::string& handler)
    {
        for (const desktop::ScreenButton& button : desktop::frontButtons(engine::Director::shared()->getRunningScene())) {
            if (button.handler != handler) continue;
            SDL_Event event{};
            event.button.button = SDL_BUTTON_LEFT;
            // centre() is in design units with y up, so y is turned over for SDL: a centre at y
            // 100 is clicked at 380.
            event.button.x = int(button.centre().x), event.button.y = int(480 - button.centre().y);
            event.type = SDL_MOUSEBUTTONDOWN;
            host.handleEvent(event);
            // The press gets a frame of its own before the release, as it would from a real mouse.
            host.runFrame();
            event.type = SDL_MOUSEBUTTONUP;
            host.handleEvent(event);
            host.runFrame();
            // Returns at once, because the click may have changed which buttons are in front. A
            // handler with no front button gives false, and the callers assert on that.
            return true;
        }
        return false;
    }

    static void runFrames(desktop::DesktopHost& host, int count)
    {
        for (int i = 0; i < count; ++i) {
            host.handlePendingEvents();
            host.runFrame();
        }
    }

    // Tells the host about a change without touching the real window. a and b are width and height
    // for the size events, and x and y for a move.
    static void windowEvent(desktop::DesktopHost& host, Uint8 kind, int a, int b)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.data1 = a, event.window.data2 = b;
        host.handleEvent(event);
    }

    fs::path scratch;
    std::vector<std::string> logLines;
};

TEST_F(DesktopSettingsTest, MusicTurnedOffInTheSettingsStaysOffAfterARestartWhileMuteHasOnlyItsRun)
{
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        runFrames(host, 30);
        ASSERT_TRUE(click(host, "onSetEvent")) << "the home screen's settings button";
        runFrames(host, 10);
        ASSERT_TRUE(click(host, "onOpenMusicEvent")) << "the music switch, on";
        runFrames(host, 2);
        // Read before finish, so the write must come from the switch itself and not from the
        // shutdown.
        EXPECT_EQ(settingsOnDisk()["music"], false) << "remembered as soon as it changes";
        EXPECT_EQ(host.finish(), 0);
    }
    resetGame();
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_FALSE(desktop::isHostMusicOn()) << "the host's answer to the game";
        EXPECT_FALSE(desktop::soundSwitches().music);
        EXPECT_TRUE(desktop::soundSwitches().effects) << "the effects were left on";
        EXPECT_EQ(host.finish(), 0);
    }
    resetGame();
    {
        desktop::Options muted = windowed();
        muted.mute = true;
        desktop::DesktopHost host(muted, desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_FALSE(desktop::soundSwitches().effects) << "--mute silences this run";
        runFrames(host, 5);
        EXPECT_EQ(host.finish(), 0);
    }
    // The muted run has finished by now, so this also shows that its shutdown did not write the
    // silenced effects over the stored choice.
    EXPECT_EQ(settingsOnDisk()["effects"], true) << "--mute is not remembered";
    EXPECT_EQ(settingsOnDisk()["music"], false);
}

TEST_F(DesktopSettingsTest, AResizedWindowComesBackAtThatSizeAndPlaceUnlessWindowIsGiven)
{
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(engine::Director::shared()->getFrameSize(), engine::Size(800, 480)) << "the first window";
        // SDL reports a user's resize as SIZE_CHANGED followed by RESIZED, so both are sent, in
        // that order.
        windowEvent(host, SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 600);
        windowEvent(host, SDL_WINDOWEVENT_RESIZED, 1000, 600);
        windowEvent(host, SDL_WINDOWEVENT_MOVED, 40, 30);
        runFrames(host, 2);
        EXPECT_EQ(host.finish(), 0);
    }
    resetGame();
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(engine::Director::shared()->getFrameSize(), engine::Size(1000, 600)) << "the window as it was left";
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.sym = SDLK_F11;
        host.handleEvent(f11);
        runFrames(host, 2);
        EXPECT_EQ(host.finish(), 0);
    }
    EXPECT_EQ(settingsOnDisk()["window"]["fullscreen"], true) << "F11 is remembered";
    resetGame();
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        // The host's window is the first and only one since SDL started again.
        EXPECT_TRUE(SDL_GetWindowFlags(SDL_GetWindowFromID(1)) & SDL_WINDOW_FULLSCREEN_DESKTOP) << "and comes back";
        // F11 again leaves full screen, so that the last run starts from a plain window.
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.sym = SDLK_F11;
        host.handleEvent(f11);
        runFrames(host, 2);
        EXPECT_EQ(host.finish(), 0);
    }
    resetGame();
    {
        desktop::Options sized = windowed();
        // windowSizeGiven marks the size as asked for on the command line, which makes it win over
        // the stored 1000 x 600.
        sized.windowWidth = 900, sized.windowHeight = 540, sized.windowSizeGiven = true;
        desktop::DesktopHost host(sized, desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(engine::Director::shared()->getFrameSize(), engine::Size(900, 540)) << "--window has its run";
        EXPECT_EQ(host.finish(), 0);
    }
    // Three runs came after the resize, two of them switching full screen and one at 900 x 540.
    // The file must still hold the size and place from the first run.
    const json window = settingsOnDisk()["window"];
    EXPECT_EQ(window["width"], 1000);
    EXPECT_EQ(window["height"], 600);
    EXPECT_EQ(window["x"], 40);
    EXPECT_EQ(window["y"], 30);
}

// Files that are not settings: each gives the defaults and one line naming the file.
TEST_F(DesktopSettingsTest, ADamagedFileGivesTheDefaultsAndOneLine)
{
    // Besides text that is no JSON, the cases cover a wrong type, a file cut off in the middle, a
    // width without its height and an x without its y. Sizes of 99 and a width of 16385 lie
    // outside the accepted range. The last string needs its explicit length of 10, since it ends
    // in zero bytes that a plain C string would drop.
    const std::string cases[] = {
        "",
        "not json at all",
        "[true, false]",
        "{\"music\": \"off\"}",
        "{\"music\": false, \"window\": {\"wid",
        "{\"window\": {\"width\": -5, \"height\": 480}}",
        "{\"window\": {\"width\": 0, \"height\": 480}}",
        "{\"window\": {\"width\": 99, \"height\": 480}}",
        "{\"window\": {\"width\": 800, \"height\": 0}}",
        "{\"window\": {\"width\": 800, \"height\": 99}}",
        "{\"window\": {\"width\": 16385, \"height\": 480}}",
        "{\"window\": {\"width\": 1000}}",
        "{\"window\": {\"width\": 1000, \"height\": 600, \"x\": 5}}",
        "{\"window\": 7}",
        "{\"language\": 1}",
        std::string("\x89PNG\r\n\x1a\n\0\0", 10),
    };
    const fs::path path = scratch / "settings.json";
    for (const std::string& text : cases) {
        // The stream is a temporary, so the text is flushed and the file closed before load opens
        // it. Opening also empties the file left by the previous case.
        std::ofstream(path, std::ios::binary) << text;
        logLines.clear();
        bool damaged = false;
        // One bad part discards the whole file: in the cut-off case the readable music: false is
        // not kept either.
        EXPECT_EQ(desktop::SettingsFile(path.string()).load(&damaged), desktop::DesktopSettings()) << text;
        EXPECT_TRUE(damaged) << text;
        // Fatal, because the next line reads logLines[0].
        ASSERT_EQ(logLines.size(), 1u) << text;
        EXPECT_NE(logLines[0].find(path.string()), std::string::npos) << logLines[0];
    }
}

TEST_F(DesktopSettingsTest, WhatIsSavedReadsBackAndAMissingFileIsAQuietFirstRun)
{
    desktop::DesktopSettings settings;
    settings.music = false;
    settings.windowWidth = 1280, settings.windowHeight = 720;
    // A negative position must survive the round trip, unlike a negative width, which counts as
    // damage.
    settings.windowX = -20, settings.windowY = 64;
    settings.fullscreen = true;
    settings.stretch = true;
    settings.language = "en";
    // Nothing here creates the folder "deep", so save has to make it.
    const desktop::SettingsFile file((scratch / "deep" / "settings.json").string());
    ASSERT_TRUE(file.save(settings));
    EXPECT_EQ(file.load(), settings);
    for (const auto& entry : fs::directory_iterator(scratch / "deep"))
        EXPECT_EQ(entry.path().filename(), "settings.json") << "the temporary file was renamed over the old one";

    logLines.clear();
    // Starts as true, so load must actively clear it; the damage tests start from false for the
    // opposite reason.
    bool damaged = true;
    EXPECT_EQ(desktop::SettingsFile((scratch / "none.json").string()).load(&damaged), desktop::DesktopSettings());
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(DesktopSettingsTest, TheFileLivesInTheConfigurationDirectoryOfTheConvention)
{
    struct Case {
        const char* xdg;   // null: unset
        const char* home;
        std::string expected;
    };
    // getpwuid reads the account's home from the user database and not from HOME, so this holds
    // whatever the cases below set.
    const std::string passwdHome = getpwuid(getuid())->pw_dir;   // without a usable HOME
    // Only absolute paths count. A relative XDG_CONFIG_HOME gives way to HOME, and a relative or
    // unset HOME gives way to the account's home directory.
    const Case cases[] = {
        {"/tmp/cfg", "/home/a", "/tmp/cfg/Outpost/settings.json"},
        {nullptr, "/home/a", "/home/a/.config/Outpost/settings.json"},
        {"", "/home/a", "/home/a/.config/Outpost/settings.json"},
        {"relative/cfg", "/home/a", "/home/a/.config/Outpost/settings.json"},
        {nullptr, "relative/home", passwdHome + "/.config/Outpost/settings.json"},
        {nullptr, nullptr, passwdHome + "/.config/Outpost/settings.json"},
    };
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    // XDG_CONFIG_HOME needs no saving, as SetUp sets it for each test.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home ? c.home : "(no HOME)");
        if (c.xdg)
            setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(desktop::SettingsFile::defaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    setenv("HOME", savedHome.c_str(), 1);
}

// What is in the file's place but cannot be read as a file gives the defaults and one line,
// never a hang, an abort or the whole of an endless device in memory.
TEST_F(DesktopSettingsTest, AFileThatCannotBeReadGivesTheDefaultsAndOneLine)
{
    const fs::path path = scratch / "settings.json";
    // `make` puts the obstacle at `path`, and `reason` is the text that the log line must contain.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so the kind of file has
    // to be found out before any reading. The device is reached through a link, so it is the
    // link's target that must be judged.
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(path); }, "not a regular file"},
        {"a pipe", [&] { mkfifo(path.c_str(), 0600); }, "not a regular file"},
        {"an endless device", [&] { fs::create_symlink("/dev/zero", path); }, "not a regular file"},
        {"three gigabytes",
         [&] {
             // The braces matter: with parentheses this statement would declare a variable called
             // path instead of creating the file.
             std::ofstream{path};
             // 3LL << 30 is 3,221,225,472 bytes. The LL keeps the shift out of int, which cannot
             // hold that value.
             fs::resize_file(path, 3LL << 30);   // a hole, no disk space
         },
         "more than the"},
        {"a disk error",
         [&] {
             // The content is valid, so the failing read is the one thing that can make load
             // report damage.
             std::ofstream(path) << desktop::SettingsFile::format(desktop::DesktopSettings());
             // The comma sets errno and then returns -1, as a failing read does. The replacement
             // stays in force until restore is called after the load.
             engine::DiskCalls::current().read = [](int, void*, size_t) -> ssize_t { return errno = EIO, -1; };
         },
         "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the last case left, be it folder, pipe or file. For a link it removes
        // the link and not its target.
        fs::remove_all(path);
        c.make();
        logLines.clear();
        bool damaged = false;
        EXPECT_EQ(desktop::SettingsFile(path.string()).load(&damaged), desktop::DesktopSettings());
        // Comes before the assertions, since a fatal one would leave the test with the failing
        // read still in place.
        engine::DiskCalls::restore();
        EXPECT_TRUE(damaged);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(path.string() + " cannot be read"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
    }
}

// The settings are written as the profile is: a name planted where the temporary file would go
// is never followed, and the bytes reach the disk before the rename.
TEST_F(DesktopSettingsTest, ASaveFollowsNoPlantedLinkAndSyncsBeforeTheRename)
{
    const fs::path path = scratch / "settings.json";
    std::ofstream(scratch / "victim") << "someone else's";
    // The link sits at the settings path plus ".tmp" and points at the victim, so a save that
    // opened that name and followed it would overwrite the victim's text.
    fs::create_symlink(scratch / "victim", path.string() + ".tmp");
    std::vector<std::string> calls;
    // Both replacements note the call and then do the real one, so the save still works. They
    // refer to the local `calls`, so restore must run before this test returns.
    engine::DiskCalls::current().fsync = [&](int fd) { return calls.push_back("fsync"), ::fsync(fd); };
    engine::DiskCalls::current().rename = [&](const char* from, const char* to) {
        calls.push_back("rename to " + fs::path(to).filename().string());
        return std::rename(from, to);
    };
    desktop::DesktopSettings settings;
    settings.music = false;
    const bool saved = desktop::SettingsFile(path.string()).save(settings);
    engine::DiskCalls::restore();
    ASSERT_TRUE(saved);
    EXPECT_EQ(host_process::readFile(scratch / "victim"), "someone else's");
    EXPECT_EQ(desktop::SettingsFile(path.string()).load(), settings);
    // The exact list fixes the order as well: one sync before the rename, and one after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync", "rename to settings.json", "fsync"}));
}

// Where files live only as long as the process (a browser page), each saved settings file is handed
// to lasting storage with the profile; a save that did not reach the file hands nothing on.
TEST_F(DesktopSettingsTest, ASavedFileIsHandedToLastingStorage)
{
    int handedOn = 0;
    // The hook refers to the local counter, so it is cleared at the end of the test.
    engine::FileUtils::shared().setPersistHook([&] { ++handedOn; });
    desktop::DesktopSettings settings;
    settings.language = "en";
    EXPECT_TRUE(desktop::SettingsFile((scratch / "settings.json").string()).save(settings));
    EXPECT_EQ(handedOn, 1);
    // A regular file stands where the next save needs a directory, so that save must fail, and the
    // count has to stay at 1.
    std::ofstream(scratch / "a file");
    EXPECT_FALSE(desktop::SettingsFile((scratch / "a file" / "settings.json").string()).save(settings));
    EXPECT_EQ(handedOn, 1);
    engine::FileUtils::shared().setPersistHook({});
}

// The game itself, in a window: a garbage file, a folder or a pipe in the file's place costs one
// line on standard error (never an abort or a hang); a file is replaced by the defaults.
TEST_F(DesktopSettingsTest, TheGameStartsOverAFileItCannotReadWithOneLine)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        bool replaced;
    };
    // The folder holds a child, so it is not empty and a file cannot be renamed over it. A pipe
    // can be replaced that way, which is why its case expects a new file.
    const Case cases[] = {
        {"garbage", [&] { std::ofstream(settingsPath()) << "{{{ garbage"; }, true},
        {"a folder", [&] { fs::create_directories(settingsPath() / "kept"); }, false},
        {"a pipe", [&] { mkfifo(settingsPath().c_str(), 0600); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(settingsPath());
        // The child process has not run yet, so the directory may be missing and the case could
        // not be set up in it.
        fs::create_directories(settingsPath().parent_path());
        c.make();
        const auto result = host_process::run({"--frames", "5", "--save-dir", (scratch / "save").string()}, scratch);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_GE(host_process::lines(result.err).size(), 1u) << result.err;
        // With the lower bound above, a replaced file must cost exactly one line. For the folder a
        // second line is allowed.
        EXPECT_LE(host_process::lines(result.err).size(), c.replaced ? 1u : 2u) << "the read, and the save that cannot replace a folder";
        EXPECT_NE(result.err.find("settings.json"), std::string::npos) << result.err;
        if (c.replaced) {
            // Shows that the new file is valid and holds the defaults, not just that something was
            // written.
            EXPECT_EQ(desktop::SettingsFile::parse(host_process::readFile(settingsPath())), desktop::DesktopSettings());
        }
    }
}

// The language: the desktop's locale speaks first, the settings screen's switch is remembered
// over it, --lang has only its run, and a headless run speaks Chinese whatever the locale.
TEST_F(DesktopSettingsTest, TheLanguageSwitchedOnTheSettingsScreenIsRememberedOverTheLocale)
{
    // These three take precedence over LANG, so values inherited from the tester's environment
    // would decide the language in its place.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "en_US.UTF-8", 1);
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(desktop::gameLanguage(), "en") << "the locale's";
        runFrames(host, 30);
        ASSERT_TRUE(click(host, "onSetEvent"));
        runFrames(host, 10);
        // The game is in English at this point, so the switch takes it to Chinese, and the stored
        // choice now differs from the locale.
        ASSERT_TRUE(click(host, "onLanguageEvent"));
        runFrames(host, 2);
        EXPECT_EQ(desktop::gameLanguage(), "zh");
        EXPECT_EQ(settingsOnDisk()["language"], "zh") << "remembered as soon as it changes";
        EXPECT_EQ(host.finish(), 0);
    }
    resetGame();
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(desktop::gameLanguage(), "zh") << "the player's choice over the locale";
        EXPECT_EQ(host.finish(), 0);
    }
    resetGame();
    {
        desktop::Options english = windowed();
        // The request now goes against the stored "zh", so "en" can win only if the option
        // outranks the file.
        english.language = "en";
        desktop::DesktopHost host(english, desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(desktop::gameLanguage(), "en") << "--lang has its run";
        runFrames(host, 2);
        EXPECT_EQ(host.finish(), 0);
    }
    EXPECT_EQ(settingsOnDisk()["language"], "zh") << "--lang is not remembered";
    resetGame();
    {
        desktop::Options headless = windowed();
        headless.headless = true;
        headless.frames = 2;
        desktop::DesktopHost host(headless, desktop::InputScript());
        // run is used here in place of start and finish. Whatever it prints is captured and
        // dropped to keep it out of the test's output.
        testing::internal::CaptureStdout();
        EXPECT_EQ(host.run(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(desktop::gameLanguage(), "zh") << "a headless run speaks Chinese whatever the locale";
        // Taken away so that the English locale does not reach later tests in this process.
        unsetenv("LANG");
    }
}

TEST_F(DesktopSettingsTest, TheLocaleSaysChineseForZhAndEnglishForAnythingElse)
{
    // A null pointer stands for a variable that is not set.
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // LANGUAGE is asked first, then LC_ALL, LC_MESSAGES and LANG. With LC_ALL at en_GB.UTF-8 and
    // both later ones Chinese, the answer is "en". LANGUAGE may be a list, and "zh_CN:en" goes by
    // its first entry.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh"},
        {nullptr, nullptr, nullptr, "zh_TW", "zh"},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {"zh_CN:en", nullptr, nullptr, "en_US.UTF-8", "zh"},
        {"", "zh_CN.UTF-8", nullptr, "en_US.UTF-8", "zh"},
        {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "en"},
        {nullptr, nullptr, "zh_HK.UTF-8", "en_US.UTF-8", "zh"},
    };
    for (const Case& c : cases) {
        // Takes the place of getenv, so the cases run without changing the process environment.
        const auto variable = [&](const char* name) -> const char* {
            const std::string n = name;
            return n == "LANGUAGE" ? c.language : n == "LC_ALL" ? c.all : n == "LC_MESSAGES" ? c.messages : n == "LANG" ? c.lang : nullptr;
        };
        EXPECT_EQ(desktop::localeLanguage(variable), c.expected) << (c.lang ? c.lang : "(no LANG)");
        // Checked for each locale in the table, including the English ones, so a headless run's
        // language cannot depend on the machine it runs on.
        EXPECT_EQ(desktop::chooseLanguage(std::nullopt, true, std::nullopt, variable), "zh") << "headless";
        EXPECT_EQ(desktop::chooseLanguage(std::string("en"), true, std::nullopt, variable), "en") << "--lang, even headless";
    }
    desktop::DesktopSettings unknown;
    // An unknown code is dropped and the rest stands, whereas a language that is not a string, as
    // in the damaged cases, spoils the whole file.
    EXPECT_EQ(desktop::SettingsFile::parse("{\"language\": \"fr\"}"), unknown) << "a language this game does not speak is left out";
}

}   // namespace
