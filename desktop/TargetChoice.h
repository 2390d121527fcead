#pragma once
#include "battle/VqFightView.h"

namespace desktop {

// Which monster a player who thinks shoots at: a boss within reach before anything (it alone ends
// its gate); else, while no monster presses the post, the nearest thrower or tough monster (the
// throws wear the post down from afar, and a brute takes longest to fell, so both are best begun
// early); else the monster nearest the post. Null when no monster can be shot.
const VqFightView::Monster* chooseTarget(const VqFightView& view);

// A monster this near the post strikes it within moments: it is shot first.
constexpr float kPressingDistance = 190;

}   // namespace desktop
