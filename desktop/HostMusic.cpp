/*
 * Keeps one process-wide music flag, on until the host changes it.
 */
#include "HostMusic.h"

namespace desktop {

namespace {
bool& musicOn()
{
    static bool on = true;
    return on;
}
}   // namespace

void setHostMusicOn(bool on)
{
    musicOn() = on;
}
bool isHostMusicOn()
{
    return musicOn();
}

}   // namespace desktop
