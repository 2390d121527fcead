// The window's place across launches under a window manager: the manager puts the frame where the
// window asks and reports the client area inside it; what the game remembers must bring the
// window back exactly where it was left, launch after launch.
#include <gtest/gtest.h>

#include "WindowFrame.h"

namespace {

// A window manager of that frame: where the client area of a window that asked for `asked` ends up.
desktop::WindowPoint clientPlacedAt(desktop::WindowPoint asked, const desktop::WindowBorders& frame)
{
    return {asked.x + frame.left, asked.y + frame.top};
}

TEST(HostWindowPlace, TheWindowComesBackWhereItWasLeftLaunchAfterLaunch)
{
    const desktop::WindowBorders frames[] = {{20, 1, 1, 1}, {28, 4, 4, 4}, {0, 0, 0, 0}};   // two managers, and none
    for (const desktop::WindowBorders& frame : frames) {
        const desktop::WindowPoint left{300, 200};   // where the player left the frame
        desktop::WindowPoint remembered = desktop::framePlaceOf(clientPlacedAt(left, frame), frame);
        for (int launch = 0; launch < 5; ++launch) {
            const desktop::WindowPoint client = clientPlacedAt(remembered, frame);
            remembered = desktop::framePlaceOf(client, frame);
        }
        EXPECT_EQ(remembered, left) << "borders " << frame.top << "/" << frame.left << ": the window crept to " << remembered.x << ","
                                    << remembered.y;
    }
}

}   // namespace
