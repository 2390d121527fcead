#pragma once
#include <optional>

#include "battle/VqFightView.h"

namespace desktop {

// The geometry of a shot, shared by the built-in players: where a bullet meets a walking monster
// and where a finger must touch to send it there.

// The earliest time t >= 0 at which a bullet leaving `origin` at `speed` meets a target now at
// `position` moving at `velocity`: |position + velocity t - origin| = speed t. Nothing when the
// target outruns the bullet.
std::optional<double> interceptTime(engine::Vec2 origin, engine::Vec2 position, engine::Vec2 velocity, float speed);

// Where `monster` will be when a bullet of the weapon in hand reaches it, allowing for `leadShare`
// of its walk meanwhile (1: all of it).
engine::Vec2 leadPoint(const VqFightView& view, const VqFightView::Monster& monster, double leadShare = 1);

// The bullet flies along the ray from the post through the touch, so a touch may slide along that
// ray freely: onto the canvas, and above the strip at the bottom where touches do not aim.
engine::Vec2 touchOnRay(engine::Vec2 origin, engine::Vec2 target);

// Touches below this height do not aim (the bottom strip of the player and the HUD).
constexpr float kLowestAim = 61;

}   // namespace desktop
