#pragma once
#include <optional>

#include "battle/VqFightView.h"

namespace desktop {

// Where the built-in player casts its skills, read from the fight's view alone.
struct SkillTarget {
    engine::Vec2 point;
    int monsters = 0;   // how many the circle holds
};

// Among the places monsters will stand `leadSeconds` from now, the one whose circle of `reach`
// holds the most of them (ties: the one nearest the post), lifted above the strip where a skill
// let go is cancelled; nothing when no monster can be hit.
std::optional<SkillTarget> thickestCluster(const VqFightView& view, float reach, float leadSeconds);

// Where the finger burns the monster nearest the post; nothing when no monster can be hit.
std::optional<engine::Vec2> nearestBurnPoint(const VqFightView& view);

}   // namespace desktop
