#pragma once

namespace desktop {

// A window manager puts a new window's frame (its title bar and borders) at the place the window
// asks for, and reports the client area inside that frame as the window's place. A window that
// remembered the client's place and asked for it at the next launch would move by its borders
// every time (20 px down and 1 px right under a common manager): the place to remember is the
// frame's.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPoint {
    int x = 0, y = 0;
    bool operator==(const WindowPoint& other) const { return x == other.x && y == other.y; }
};

// Where the frame of a client area at `client` stands.
WindowPoint framePlaceOf(WindowPoint client, const WindowBorders& borders);

// The smallest window the game opens or lets the player make: the canvas at 60 %.
constexpr int kMinimumWindowWidth = 480;
constexpr int kMinimumWindowHeight = 288;

}   // namespace desktop
