#pragma once
#include <string>

// What the tool's commands use when they are not told: the game's content (OUTPOST_RESOURCES, else
// the install's beside the tool, else the build tree's) and the game program (beside the tool when
// installed, else the build tree's).
std::string defaultResources();
std::string defaultGame();
