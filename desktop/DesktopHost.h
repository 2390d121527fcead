#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "FrameClock.h"
#include "InputScript.h"

union SDL_Event;
struct SDL_Window;

namespace engine {
class Application;
class Node;
class Scene;
}

namespace desktop {

// One input event to the game, as a finger or the back key: through the director's touch and
// keypad dispatchers, the one path of every input (mouse, script, built-in player).
void deliverInput(const InputEvent& event);

// The running scene's root layer: its first layer child, else its first child (null without one).
engine::Node* rootLayerOf(engine::Scene* scene);

// Runs the game on the desktop: in a resizable window with the real clock (mouse = finger,
// Escape = back, F11 = full screen), or headless for N fixed ticks. Owns the window, the
// application it launched, the input script, the input recorder and the built-in player; the engine's singletons
// (director, audio engine, files) are only configured.
class DesktopHost {
public:
    DesktopHost(Options options, InputScript input);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    int run();   // the process exit code

    // The window loop in steps, for a host whose loop belongs to someone else (a browser's frames):
    // start once (nothing, or the exit code of a run that cannot start); step while not finished
    // (each step returns the milliseconds the caller may wait before the next, 0 to go on at once);
    // finish once for the exit code.
    std::optional<int> startInWindow();
    int stepWindow();
    bool isFinished() const;
    int finishWindow();
    unsigned long ticksRun() const { return m_frame; }

private:
    std::optional<int> prepare();   // the exit code when the command line's run cannot start
    void configureEngine();
    bool launch();
    int runHeadless();
    int runWindow();
    bool startWindow();
    bool openWindow();
    void closeWindow();

    void runFrame();                          // due input, one tick, due frame files
    void deliver(const InputEvent& event);
    void writeFrameFiles();
    void reportFilesNotReached();
    bool isScreenshotDue() const;
    void handleEvent(const SDL_Event& event);
    void liveEvent(InputEvent::Type type, int windowX, int windowY);
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void writeExitLine(std::FILE* out) const;

    Options m_options;
    InputScript m_input;
    InputRecorder m_recorder;
    AutoPlayer m_bot;                    // plays when --autoplay is given
    std::unique_ptr<engine::Application> m_application;
    SDL_Window* m_window = nullptr;
    FrameClock m_clock;
    uint64_t m_lastCounter = 0;          // the performance counter at the last window step
    unsigned long m_frame = 0;           // ticks run so far; frame numbers count from 1
    bool m_fingerDown = false;
    float m_lastFingerX = 0, m_lastFingerY = 0;
    bool m_inBackground = false;
    bool m_needsRedraw = false;
    bool m_quit = false;
    bool m_fileFailed = false;
};

} // namespace desktop
