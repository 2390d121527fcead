// The desktop host's answers to the game's host requests.
#include "app/VqHostBridge.h"

#include "HostMusic.h"
#include "HostWindow.h"
#include "engine/scene/Director.h"

extern "C" {

void androidExit()
{
    engine::Director::shared()->end();   // the window loop (or the headless run) ends after this tick
}

void androidAbout()
{
}

// The desktop has no page of other games; the home screen says so itself.
bool androidMoreGame()
{
    return false;
}

bool androidMusic()
{
    return desktop::isHostMusicOn();
}

bool androidHasWindow()
{
    return bool(desktop::hostWindowControls().setFullscreen);
}

bool androidIsFullscreen()
{
    const auto& controls = desktop::hostWindowControls();
    return controls.isFullscreen && controls.isFullscreen();
}

void androidSetFullscreen(bool on)
{
    if (const auto& controls = desktop::hostWindowControls(); controls.setFullscreen) controls.setFullscreen(on);
}

// The desktop and the browser play with the keys, the mouse and a pad too.
bool androidHasKeyboard()
{
    return true;
}

// Esc is easily pressed once too often on a keyboard: the desktop and the browser ask first.
bool androidAsksBeforeExit()
{
    return true;
}
}
