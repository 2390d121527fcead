#pragma once

// The three scene changes of the game, in one place so that the menu, the pre-game scene and the
// battle never include each other: the menu scene stays beneath the pre-game and battle scenes,
// which replace one another above it.
namespace VqSceneFlow {

void openPreGame(unsigned gateId);   // from the gate screen: a pre-game scene pushed over the menu
void startFight();                   // from the pre-game scene: the battle of the fight state's gate replaces it
void openPreGameAgain();             // from a result screen: a new pre-game scene for the fight state's gate
void backToMenu();                   // back to the menu scene, which still shows the gate screen
void startFightFromLaunch(unsigned gateId);   // the menu scene shows that gate's screen; its fight runs above

} // namespace VqSceneFlow
