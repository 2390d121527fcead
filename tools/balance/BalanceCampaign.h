#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/VqRecords.h"
#include "profile/VqPlayerInfo.h"

// The campaign as the balance report sees it: the gates in play order with what the tables say they
// send and pay, and the three standard player profiles made from it.
namespace balance {

struct Gate {
    unsigned id = 0;
    int area = 0;          // the area's rank in play order, 0 for the first
    bool boss = false;     // one of its waves brings a boss
    int monsters = 0;      // monsters it sends, every road and spawn area counted
    int killGold = 0;      // what those monsters pay by their records
    double waveTime = 0;   // seconds of its waves' timers added up
};

// Every gate of the gate table, from the registry and the battle maps under the resource search path.
std::vector<Gate> readCampaign();

// Every run believes the same day, so the daily features never make two reports differ.
constexpr const char* kRunDate = "2026-03-01T20:00:00";

// Seconds a run may take past its gate's waves: the countdown and a minute for the last monsters'
// walk, the end delay and a boss's fall.
constexpr int kSecondsPastWaves = 63;
// Frames a run of the gate may take: its waves' time and kSecondsPastWaves.
unsigned long frameCapOf(const Gate& gate);

// The weapons of the areas up to `area`, in table order (each area's after the one before).
std::vector<const WEAPON_LOCAL_INFO*> weaponsUpTo(int area);
// Damage a second on the one monster a player aims at: volleys × damage ÷ interval. Of a spread,
// one bullet strikes it and the others fly past, so a player who fights for a gate holds what
// kills the monster in front.
double damageOnOneMonster(const WEAPON_LOCAL_INFO& weapon);

// A gate's win with a B grade pays its kills and this prize: the pace the tables are made for.
constexpr int kMiddlingPrize = 200;
// The gold a player who won every gate before `index` once, with a B grade, has earned on top of
// the new player's purse.
int earnedBefore(const std::vector<Gate>& gates, std::size_t index);

// The upgrade items the earned profile buys: hit points, fire rate, the air strike, the line and the
// bomb's power (item numbers 1 to 9 as the upgrade screen counts them). The four chance items stay.
constexpr int kFightingItems[] = {4, 8, 1, 2, 3};
// Spends `gold` on upgrade levels: always the cheapest next level of the fighting items, ties in the
// order above, until the cheapest costs more than is left. Returns what is left.
int buyUpgrades(int gold, int32_t (&levels)[9]);

enum class Profile { New, Earned, Maxed };
inline constexpr Profile kProfiles[] = {Profile::New, Profile::Earned, Profile::Maxed};
const char* profileName(Profile profile);   // "new", "earned", "maxed"
std::optional<Profile> profileByName(const std::string& name);

constexpr int kMaxedGold = 999999;
constexpr int kMaxedBombs = 10;

// The profile that fights the gate at `index`:
// - new: the game's new player (2 000 gold, the two starting weapons, every item at level 1);
// - earned: the new player plus earnedBefore(index) spent by buyUpgrades, every gate before won
//   with B, the weapons of every area reached owned, the five with the most damage a second on one
//   monster (volleys × damage ÷ interval: one bullet of a spread strikes it) carried, the strongest
//   of them that costs no gold a pull in hand; bombs are bought with diamonds, so none;
// - maxed: every item at level 10, every weapon owned, the five strongest carried and the strongest
//   in hand, kMaxedGold gold and kMaxedBombs bombs, every gate before won with S.
// The registry must hold the tables.
PLAYER_LOCAL_INFO makeProfile(Profile profile, const std::vector<Gate>& gates, std::size_t index);

}   // namespace balance
