#pragma once
#include <optional>

#include "battle/VqFightView.h"

namespace desktop {

// The standing prop whose blast holds the most active monsters, at least two, while no monster is
// close enough to the post to strike it soon: a few shots at it hurt them all at once. Nothing
// otherwise, and the built-in player shoots the monsters themselves.
std::optional<engine::Vec2> propWorthShooting(const VqFightView& view);

}   // namespace desktop
