#pragma once

// The three scene changes of the game, in one place so that the menu, the pre-game scene and the
// battle never include each other: the menu scene stays beneath the pre-game and battle scenes,
// which replace one another above it.
class VqMainUi;

namespace VqSceneFlow {

void openPreGame(unsigned gateId);   // from the gate screen: a pre-game scene pushed over the menu
// From the pre-game scene: the battle of the fight state's gate replaces it. When the gate's
// battle map cannot be read the fight is refused with a tip, and false.
bool startFight();
void openPreGameAgain();   // from a result screen: a new pre-game scene for the fight state's gate
void backToMenu();         // back to the menu scene, which still shows the gate screen
// When the menu shows the gate screen of the chapter before the fight state's gate (a victory's
// "next" went on into the next chapter or area), the way to that gate's screen replaces it, so
// that "back" lands where the marker stands on the gate about to be played.
void showChapterOfChosenGate(VqMainUi* root);
// The menu scene shows that gate's screen; its fight runs above (its pre-game screen, with the
// tip, when the battle map cannot be read).
void startFightFromLaunch(unsigned gateId);

}   // namespace VqSceneFlow
