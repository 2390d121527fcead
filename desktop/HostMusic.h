#pragma once

namespace desktop {

// The host's answer to "should the game start with sound on?" (off with --mute).
void setHostMusicOn(bool on);
bool isHostMusicOn();

}   // namespace desktop
