#pragma once
#include "engine/platform/Application.h"

// The game's life cycle: sets the canvas and the sound switches at launch, runs the menu scene,
// and freezes the frame loop and the sound while the host keeps the game in the background.
// With a launch gate set, that gate's fight runs over the menu scene straight after launch.
class VqAppDelegate : public engine::Application {
public:
    void setLaunchGate(unsigned gateId) { m_launchGate = gateId; }   // 0: start on the home screen

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    unsigned m_launchGate = 0;
};
