#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "Finger.h"
#include "FolderLock.h"
#include "FrameClock.h"
#include "GameApplication.h"
#include "InputScript.h"
#include "KeyboardMouse.h"
#include "PadControls.h"
#include "SettingsFile.h"

union SDL_Event;
struct SDL_Window;

namespace engine {
class Application;
}

namespace desktop {

// One input event to the game, as a finger or the back key: through the director's touch and
// keypad dispatchers, the one path of every input (mouse, script, built-in player).
void deliverInput(const InputEvent& event);

// The running scene's root layer: its first layer child, else its first child (null without one).
engine::Node* rootLayerOf(engine::Scene* scene);

// Runs the game on the desktop: in a resizable window with the real clock, or headless for N fixed
// ticks. The mouse, the keys and game controllers all move one finger (and press the back key),
// which is recorded and delivered as the input script's events are. A window remembers the sound
// switches, the language and its own size, place and full screen in the settings file; a headless
// run neither reads nor writes it. Holds the save folder for its life (one game a folder). Owns the
// window, the application it launched, the input script, the input recorder, the controls and the
// built-in player; the engine's singletons (director, audio engine, files) are only configured.
class DesktopHost {
public:
    DesktopHost(Options options, InputScript input);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    int run();   // the process exit code: start, the frames until the end, finish

    // The same steps one by one, for a driver of its own (a test that plays with keys and pads):
    int start();                  // 0 when the game runs, else the exit code
    void handlePendingEvents();   // every SDL event waiting, as the window loop takes them
    void handleEvent(const SDL_Event& event);
    void runFrame();   // due input, the controls, one tick, due frame files
    bool isFinished() const;
    int finish();   // the exit line (headless), the settings saved; the exit code
    // One turn of the window loop, for a loop that belongs to someone else (a browser's frames):
    // events, the ticks the real clock has made due, a picture; the milliseconds the caller may
    // wait before the next turn (0: go on at once).
    int stepWindow();
    unsigned long ticksRun() const { return m_frame; }
    // A page that asks to be turned (a portrait browser window) hides the game: it waits as behind
    // a window that lost its focus, until the page is turned back.
    void setTurnedAway(bool turned);
    bool isInBackground() const { return m_inBackground; }

    const PadControls& pads() const { return m_pads; }

private:
    void configureEngine();
    int holdSaveFolder();   // 0 when the save folder is this game's, else the exit code
    bool launch();
    bool openWindow();
    void closeWindow();
    void runWindowLoop();

    void deliver(const InputEvent& event);
    void send(const InputEvent& event);   // recorded, then delivered
    void sendBack();
    void writeFrameFiles();
    void reportFilesNotReached();
    bool isScreenshotDue() const;
    void handleWindowEvent(const SDL_Event& event);
    bool botHasTheFinger() const { return m_options.autoplay && !m_bot.isFinished(); }
    void followBackground();   // into the background or out of it, as the window and the page stand
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void setFullscreen(bool on);
    void rememberSoundSwitches();   // and the volumes
    void rememberLanguage();
    void writeExitLine(std::FILE* out) const;

    Options m_options;
    InputScript m_input;
    InputRecorder m_recorder;
    AutoPlayer m_bot;   // plays when --autoplay is given
    std::unique_ptr<engine::Application> m_application;
    SDL_Window* m_window = nullptr;
    unsigned long m_frame = 0;    // ticks run so far; frame numbers count from 1
    FrameClock m_clock;           // the window's ticks from the real clock
    uint64_t m_lastCounter = 0;   // the performance counter at the last window turn (0: none yet)
    Finger m_finger;
    KeyboardMouse m_keyboardMouse;
    PadControls m_pads;
    SettingsFile m_settingsFile;       // no path in a headless run
    DesktopSettings m_settings;        // as they stand now
    DesktopSettings m_savedSettings;   // as the file holds them
    SoundSwitches m_switches;          // the game's, as last seen
    std::string m_language;            // the game's, as last seen
    bool m_pretendsFullscreen = false;   // headless with --window: the switch of a window not shown
    bool m_inBackground = false;
    bool m_windowAway = false;   // the window lost its focus or was minimised
    bool m_turnedAway = false;
    bool m_needsRedraw = false;
    bool m_quit = false;
    bool m_fileFailed = false;
    FolderLock m_saveLock;   // the save folder, this game's alone while it runs
};

}   // namespace desktop
