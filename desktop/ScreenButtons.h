#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace desktop {

// A button a tap could press now, as the keyboard and the gamepad find them on any screen.
struct ScreenButton {
    engine::Rect box;      // in design space
    std::string handler;   // the layout's handler name ("onStartEvent")
    engine::Vec2 centre() const { return {box.midX(), box.midY()}; }
};

// The buttons of the layer in front: menu items that are visible (with every ancestor), enabled
// and in an enabled menu, grouped by the nearest touch-taking layer above them; of the layers with
// buttons, the one the touch dispatcher asks first (lowest priority number, then the one drawn
// last) is in front. A dialog claims touches before the screen under it, so its buttons are the
// ones that answer. None when a layer without buttons that swallows touches is asked before them
// all (a guide over the screen).
std::vector<ScreenButton> frontButtons(engine::Node* root);

// The layer in front has no button but takes every touch: a guide or a tip that a tap anywhere
// closes.
bool frontWaitsForATap(engine::Node* root);

// Where a tap closes such a layer: the middle of the canvas.
constexpr engine::Vec2 kAnywhereTap{400, 240};

// The screen's main button among the front ones: the one whose handler starts, enters or goes on
// (start on the home screen, enter a chapter, start a fight, carry on after a pause or a win, try
// again after a defeat), else its only button that does not go back; nothing when there is none.
std::optional<ScreenButton> mainButton(engine::Node* root);

// From `from`, the nearest button lying in the direction (dx, dy) (one of them 0, the other ±1),
// judged from the centres; nothing when no button lies that way.
std::optional<std::size_t> buttonToward(const std::vector<ScreenButton>& buttons, engine::Vec2 from, int dx, int dy);

}   // namespace desktop
