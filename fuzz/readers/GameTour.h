#pragma once

// The game played from launch, headless, for a short fixed tour, as a player would: the runs that
// change what the game reads (tables, the save, a map) take it to reach the screens and the fight
// that read it. Each ends with forgetGame(), so the next starts from a fresh game.
namespace fuzzing {

// From the home screen: start, the world map, a chapter, a gate, the pre-game screen and back,
// tapping where those screens have their buttons, drawing now and then.
void tourTheMenus();
// The fight of `gateId` straight from launch, the built-in player firing, for `frames` frames.
void fightGate(unsigned gateId, int frames);

} // namespace fuzzing
