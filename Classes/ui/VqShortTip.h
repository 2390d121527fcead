#pragma once

// A short tip: a picture over the middle of the running scene that stays a moment, fades and
// removes itself. It takes no touch, so the screen under it stays usable; a newer tip replaces it.
// The scene owns it; nothing happens without a running scene.
constexpr int kVqShortTipTag = 7301;
void vqShowShortTip(const char* picture);
