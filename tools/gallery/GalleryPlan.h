#pragma once
#include <istream>
#include <string>
#include <vector>

// The screen gallery's plan: runs of the game, each with the taps that lead it from screen to
// screen and the screenshots taken on the way. Plain data, read from tools/gallery/shots.txt.
namespace gallery {

// A screenshot of one run: the frame it is taken after, its file name (without ".png"), the game
// class that must be on screen then (so a tap that missed fails the gallery) and its caption.
struct Shot {
    int frame = 0;
    std::string name;
    std::string screen;
    std::string caption;
};

// Which profile a run starts from: the game's new player, or a veteran the gallery writes (every
// area reached, the gates up to the last one won with mixed grades, every weapon owned).
enum class Profile { NewPlayer, Veteran };

struct Run {
    std::string name;
    std::string title;
    Profile profile = Profile::NewPlayer;
    std::vector<std::string> args;    // more game arguments (--gate 19201 --autoplay)
    std::vector<std::string> input;   // lines of the game's input file, frames never going back
    std::vector<Shot> shots;
    int frames = 0;         // how long it runs: a few frames past its last shot and event
    int windowWidth = 0;    // a window of another shape: its shots show the canvas in it,
    int windowHeight = 0;   // at its own size, with the bars the window has
};

struct Plan {
    std::vector<Run> runs;
};

// Reads a plan; on a malformed line returns false with "NAME:LINE: what is wrong" in `error`.
bool parsePlan(std::istream& in, const std::string& name, Plan& plan, std::string& error);

}   // namespace gallery
