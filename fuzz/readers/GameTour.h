#pragma once

// The game played from launch, headless, for a short fixed tour, as a player would: the runs that
// change what the game reads (tables, the save, a map) take it to reach the screens and the fight
// that read it. Each ends with forgetAllButTables(), so the next starts from a fresh game on the
// tables loaded (a run that changes a table forgets them first).
namespace fuzzing {

// From the home screen: start, the world map, a chapter, a gate, the pre-game screen and back,
// tapping where those screens have their buttons, drawing now and then.
void tourTheMenus();
// The fight of `gateId` as the launch with --gate starts it, without the menus beneath, the
// built-in player firing, for `frames` frames.
void fightGate(unsigned gateId, int frames);

}   // namespace fuzzing
