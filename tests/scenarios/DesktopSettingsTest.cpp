// What the desktop remembers between runs: the sound switches the settings screen leaves and the
// window as it was left, in a settings file under the user's configuration directory (here a
// scratch directory), which a damaged file cannot break.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DesktopHost.h"
#include "GameApplication.h"
#include "HostMusic.h"
#include "ScreenButtons.h"
#include "SettingsFile.h"
#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "data/VqDBManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/VqSaveFile.h"
#include "support/HostProcess.h"
#include "ui/VqAnimateFactory.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class DesktopSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch = host_process::scratchDirectory();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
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
        VqSoundManager::reset();
        VqGameManager::reset();
        VqSaveFile::reset();
        VqDBManager::reset();
        VqAnimateFactory::reset();
    }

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

    fs::path settingsPath() const { return scratch / "config" / "Outpost" / "settings.json"; }
    json settingsOnDisk() const { return json::parse(host_process::readFile(settingsPath()), nullptr, false); }

    // A click on the front button with that handler, as the mouse makes it on the 800 x 480 window.
    static bool click(desktop::DesktopHost& host, const std::string& handler)
    {
        for (const desktop::ScreenButton& button : desktop::frontButtons(engine::Director::shared()->getRunningScene())) {
            if (button.handler != handler) continue;
            SDL_Event event{};
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = int(button.centre().x), event.button.y = int(480 - button.centre().y);
            event.type = SDL_MOUSEBUTTONDOWN;
            host.handleEvent(event);
            host.runFrame();
            event.type = SDL_MOUSEBUTTONUP;
            host.handleEvent(event);
            host.runFrame();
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
    EXPECT_EQ(settingsOnDisk()["effects"], true) << "--mute is not remembered";
    EXPECT_EQ(settingsOnDisk()["music"], false);
}

TEST_F(DesktopSettingsTest, AResizedWindowComesBackAtThatSizeAndPlaceUnlessWindowIsGiven)
{
    {
        desktop::DesktopHost host(windowed(), desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(engine::Director::shared()->getFrameSize(), engine::Size(800, 480)) << "the first window";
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
        sized.windowWidth = 900, sized.windowHeight = 540, sized.windowSizeGiven = true;
        desktop::DesktopHost host(sized, desktop::InputScript());
        ASSERT_EQ(host.start(), 0);
        EXPECT_EQ(engine::Director::shared()->getFrameSize(), engine::Size(900, 540)) << "--window has its run";
        EXPECT_EQ(host.finish(), 0);
    }
    const json window = settingsOnDisk()["window"];
    EXPECT_EQ(window["width"], 1000);
    EXPECT_EQ(window["height"], 600);
    EXPECT_EQ(window["x"], 40);
    EXPECT_EQ(window["y"], 30);
}

// Files that are not settings: each gives the defaults and one line naming the file.
TEST_F(DesktopSettingsTest, ADamagedFileGivesTheDefaultsAndOneLine)
{
    const std::string cases[] = {
        "",
        "not json at all",
        "[true, false]",
        "{\"music\": \"off\"}",
        "{\"music\": false, \"window\": {\"wid",
        "{\"window\": {\"width\": -5, \"height\": 480}}",
        "{\"window\": {\"width\": 1000}}",
        "{\"window\": {\"width\": 1000, \"height\": 600, \"x\": 5}}",
        "{\"window\": 7}",
        std::string("\x89PNG\r\n\x1a\n\0\0", 10),
    };
    const fs::path path = scratch / "settings.json";
    for (const std::string& text : cases) {
        std::ofstream(path, std::ios::binary) << text;
        logLines.clear();
        bool damaged = false;
        EXPECT_EQ(desktop::SettingsFile(path.string()).load(&damaged), desktop::DesktopSettings()) << text;
        EXPECT_TRUE(damaged) << text;
        ASSERT_EQ(logLines.size(), 1u) << text;
        EXPECT_NE(logLines[0].find(path.string()), std::string::npos) << logLines[0];
    }
}

TEST_F(DesktopSettingsTest, WhatIsSavedReadsBackAndAMissingFileIsAQuietFirstRun)
{
    desktop::DesktopSettings settings;
    settings.music = false;
    settings.windowWidth = 1280, settings.windowHeight = 720;
    settings.windowX = -20, settings.windowY = 64;
    settings.fullscreen = true;
    settings.stretch = true;
    const desktop::SettingsFile file((scratch / "deep" / "settings.json").string());
    ASSERT_TRUE(file.save(settings));
    EXPECT_EQ(file.load(), settings);
    EXPECT_FALSE(fs::exists(file.path() + ".tmp")) << "the temporary file was renamed over the old one";

    logLines.clear();
    bool damaged = true;
    EXPECT_EQ(desktop::SettingsFile((scratch / "none.json").string()).load(&damaged), desktop::DesktopSettings());
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(DesktopSettingsTest, TheFileLivesInTheConfigurationDirectoryOfTheConvention)
{
    struct Case {
        const char* xdg;    // null: unset
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/cfg", "/home/a", "/tmp/cfg/Outpost/settings.json"},
        {nullptr, "/home/a", "/home/a/.config/Outpost/settings.json"},
        {"", "/home/a", "/home/a/.config/Outpost/settings.json"},
        {"relative/cfg", "/home/a", "/home/a/.config/Outpost/settings.json"},
        {nullptr, nullptr, ""},
    };
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        if (c.xdg) setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else unsetenv("XDG_CONFIG_HOME");
        if (c.home) setenv("HOME", c.home, 1);
        else unsetenv("HOME");
        EXPECT_EQ(desktop::SettingsFile::defaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    setenv("HOME", savedHome.c_str(), 1);
}

// The game itself, in a window: a garbage file costs one line on standard error and is replaced.
TEST_F(DesktopSettingsTest, TheGameStartsOverAGarbageFileWithOneLineAndReplacesIt)
{
    fs::create_directories(settingsPath().parent_path());
    std::ofstream(settingsPath()) << "{{{ garbage";
    const auto result = host_process::run({"--frames", "5", "--save-dir", (scratch / "save").string()}, scratch);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(host_process::lines(result.err).size(), 1u) << result.err;
    EXPECT_NE(result.err.find("settings.json"), std::string::npos) << result.err;
    EXPECT_EQ(desktop::SettingsFile::parse(host_process::readFile(settingsPath())), desktop::DesktopSettings());
}

} // namespace
