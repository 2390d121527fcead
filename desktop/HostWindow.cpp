/*
 * Holds the process's one set of window controls, empty until a host hands some over.
 */
#include "HostWindow.h"

namespace desktop {

namespace {
HostWindowControls& controls()
{
    static HostWindowControls held;
    return held;
}
}   // namespace

void setHostWindowControls(HostWindowControls given)
{
    controls() = std::move(given);
}
const HostWindowControls& hostWindowControls()
{
    return controls();
}

}   // namespace desktop
