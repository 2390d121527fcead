#pragma once

// The battle's drawing order, defined once. On the battlefield (the game node) the monsters sort
// by depth, 1000 less the height of their feet; over them come, in this order:
namespace VqBattleZ {
constexpr int kBoss = 1001;       // a boss, left there by the depth sort
constexpr int kCover = 1023;      // the map's pictures in front of the field
constexpr int kDropping = 1024;   // props and allies while they come down
constexpr int kSkill = 1026;      // skills, their effects and the tips over the field
constexpr int kBullet = 1028;     // bullets, over everything on the field
// On the HUD and the battle layer:
constexpr int kRageCutIn = 1024;   // the rage cut-in over the HUD's buttons
constexpr int kOverFight = 1028;   // the result and pause screens
}   // namespace VqBattleZ

// The tag of a monster's or a boss's colour action (a hit's flash, a freeze's tint): a new one
// replaces the one running.
constexpr int kVqTintActionTag = 255;
