// The Android start-up: the same host loop as the desktop in a full-screen window, with the
// resources the activity unpacked into internal storage and the save file beside them. Standard
// output and error (the host's one-line faults and the engine's log lines) go to the Android log.
#include <android/log.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "DesktopHost.h"
#include "HostMusic.h"
#include "app/VqHostBridge.h"

namespace {

constexpr const char* kLogTag = "Outpost";

// A pipe in place of both streams, read line by line into the log by a thread of its own: it only
// copies text, and never touches the game.
void sendOutputToAndroidLog()
{
    int ends[2];
    if (pipe(ends) != 0) return;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    std::thread([readEnd = ends[0]] {
        std::FILE* in = fdopen(readEnd, "r");
        if (!in) return;
        char line[1024];
        while (std::fgets(line, sizeof line, in)) {
            line[std::strcspn(line, "\n")] = '\0';
            __android_log_write(ANDROID_LOG_INFO, kLogTag, line);
        }
    }).detach();
}

}   // namespace

extern "C" int SDL_main(int, char**)
{
    sendOutputToAndroidLog();
    const char* internal = SDL_AndroidGetInternalStoragePath();
    const std::string storage = internal ? internal : ".";
    desktop::Options options;
    options.resources = storage + "/Resources";
    options.saveDir = storage;
    options.fullscreen = true;
    options.mute = !androidMusic();
    desktop::setHostMusicOn(!options.mute);
    desktop::DesktopHost host(std::move(options), desktop::InputScript());
    return host.run();
}
