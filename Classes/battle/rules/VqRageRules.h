#pragma once

// Rage is earned by kills: every kill adds its points, a headshot kill twice as many, up to a full
// bar. While rage mode runs no rage is earned (content/tables/README.md, "Rage").
constexpr int kVqRageFull = 80;
constexpr int kVqRagePerKill = 6;
constexpr int kVqRagePerHeadshot = 12;

// The rage points after one more kill, never above a full bar.
int vqRageAfterKill(int points, bool headshot);
// The share of the bar that `points` fill, 0 to 1: points / 80 in double precision, rounded to float.
float vqRageShare(int points);
