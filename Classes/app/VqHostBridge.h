#pragma once

// Requests from the game to the application that hosts it. Each host defines them: the Android
// host calls its Java side, the desktop host answers itself.
extern "C" {
void androidExit();             // leave the application
void androidAbout();            // the host's about page
bool androidMoreGame();         // the host's page of other games; false when the host has none
bool androidMusic();            // whether to start with sound on
bool androidAsksBeforeExit();   // whether the back key on the home screen asks before quitting
bool androidHasKeyboard();      // whether the player has keys, a mouse and maybe a pad (the help says how they play)
bool androidHasWindow();        // whether the game shows in a window it can switch to full screen
bool androidIsFullscreen();
void androidSetFullscreen(bool on);
}
