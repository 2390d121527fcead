#pragma once

// The player's three skills by number: ids of the skill table (content/tables/skill.json).
namespace VqSkillId {

constexpr int kStrike = 13001;   // the air strike button's
constexpr int kLine = 13002;     // the line button's
constexpr int kBomb = 13003;     // the nuclear bomb's
constexpr int kLineBurn = 13017; // the line's burn on a monster under the finger

}   // namespace VqSkillId
