#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/VqFightView.h"   // the fight's read-only view: the one game type the host reads

namespace engine {
class Application;
class Node;
class Scene;
}   // namespace engine

namespace desktop {

// The seam between the host and what it runs: the application the host launches, and what the
// host reads of it (which screen a root layer shows, whether a gate exists, the fight in progress).
// Only this seam knows the game's classes.
std::unique_ptr<engine::Application> createGameApplication(unsigned launchGate = 0);   // 0: the home screen
bool isKnownGate(unsigned gateId);                                                     // the gate table holds it
std::vector<unsigned> campaignGates();                                                 // every gate of the gate table, in its order
// Leaves the fight (its result screen, if it shows one) and starts the fight of `gateId` as a player
// does with the result screen's go-on button and then the pre-game scene's start button. The scene
// changes at the next tick.
void startAnotherFight(unsigned gateId);
engine::Node* currentScreenOf(engine::Node& rootLayer);                // null when the root shows no separate screens
std::optional<VqFightView> fightViewOf(engine::Scene* runningScene);   // nothing outside a battle
// The fight when one runs and takes input: its phase lets a finger aim, and no guide, dialog or
// result lies over it.
std::optional<VqFightView> liveFightOf(engine::Scene* runningScene);
bool showsChapterCarousel(engine::Scene* runningScene);   // the chapter carousel is the screen in front

// The game's music and effects switches, as the settings screen leaves them.
struct SoundSwitches {
    bool music = true;
    bool effects = true;
    bool operator==(const SoundSwitches& other) const { return music == other.music && effects == other.effects; }
    bool operator!=(const SoundSwitches& other) const { return !(*this == other); }
};
// A window's frames never wait for the disk: the victory's save runs on a thread of its own, and
// its screen shows once the save has landed. Headless runs keep every save in its frame.
void setSavesInBackground(bool background);   // off again waits for the writes handed over
// A window's fights load what they will show during the countdown; headless fights, with no frame
// to spare, load on first use.
void setPreloadsFights(bool preload);

SoundSwitches soundSwitches();
// The game's language ("zh", "en"): set before launch, then as the settings screen leaves it.
std::string gameLanguage();
void setGameLanguage(const std::string& code);
void setSoundSwitches(SoundSwitches switches);   // straight after launch, before a sound plays

}   // namespace desktop
