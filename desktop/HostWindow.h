#pragma once
#include <functional>

namespace desktop {

// The window the game runs in, as the game's host requests reach it: whether there is one (a
// headless run has none) and its full-screen switch. The host that opens a window hands these
// over and takes them back when it closes it.
struct HostWindowControls {
    std::function<bool()> isFullscreen;
    std::function<void(bool)> setFullscreen;
};

void setHostWindowControls(HostWindowControls controls);   // empty controls: no window
const HostWindowControls& hostWindowControls();

}   // namespace desktop
