// The Android start-up: the same host loop as the desktop in a full-screen window, with the
// resources the activity unpacked into internal storage and the save file beside them.
#include <SDL.h>

#include <string>

#include "DesktopHost.h"
#include "HostMusic.h"
#include "app/VqHostBridge.h"

extern "C" int SDL_main(int, char**)
{
    const std::string storage = SDL_AndroidGetInternalStoragePath() ? SDL_AndroidGetInternalStoragePath() : ".";
    desktop::Options options;
    options.resources = storage + "/Resources";
    options.saveDir = storage;
    options.fullscreen = true;
    options.mute = !androidMusic();
    desktop::setHostMusicOn(!options.mute);
    desktop::DesktopHost host(options, {});
    return host.run();
}
