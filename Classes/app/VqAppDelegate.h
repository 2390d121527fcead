#pragma once
#include "engine/platform/Application.h"

// The game's life cycle: sets the canvas and the sound switches at launch, runs the menu scene,
// and freezes the frame loop and the sound while the host keeps the game in the background.
class VqAppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
