// outpost-tool reads the game's content through the game's own classes but never runs the game,
// so its answers to the game's host requests are the quiet ones.
#include "app/VqHostBridge.h"

extern "C" {

void androidExit()
{
}
void androidAbout()
{
}
bool androidMoreGame()
{
    return false;
}
bool androidMusic()
{
    return false;
}
bool androidAsksBeforeExit()
{
    return false;
}
bool androidHasKeyboard()
{
    return false;
}
bool androidHasWindow()
{
    return false;
}
bool androidIsFullscreen()
{
    return false;
}
void androidSetFullscreen(bool)
{
}
}
