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

// A gate as a player left it: the grade it won there and the gold it took home (kills, their
// bonus and the grade's prize, less what its shots cost).
struct GateResult {
    GATE_SCORE grade = GATE_SCORE_B;
    int gold = 0;
};
// Every gate before `index` won with B at the pace the tables are made for (earnedBefore).
std::vector<GateResult> middlingResults(const std::vector<Gate>& gates, std::size_t index);

// The upgrade items worth a fighter's gold, as the campaign report measures them (item numbers 1
// to 9 as the upgrade screen counts them): the post's hit points, the line, the air strike and
// the critical hit. Left at level 1: dodge and absorb, which act only on the blows at the post
// that the built-in players rarely let happen; the bomb, whose first level already fells every
// ordinary monster in its blast; the fire rate, whose ten levels fire at most a tenth more shots
// and moved no figure; and the extra gold, which wins no fight.
constexpr int kUsefulItems[] = {4, 2, 1, 7};
// Spends `gold` on upgrade levels: always the cheapest next level of the useful items, ties in the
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
// - earned: earnedProfile with every gate before won with B (middlingResults);
// - maxed: every item at level 10, every weapon owned, the five strongest carried and the strongest
//   in hand, kMaxedGold gold and kMaxedBombs bombs, every gate before won with S.
// The registry must hold the tables.
PLAYER_LOCAL_INFO makeProfile(Profile profile, const std::vector<Gate>& gates, std::size_t index);

// The player who won the gates before `index` as `before` says (one result a gate, in play order)
// and spent all it took home by buyUpgrades: the weapons of every area reached owned, the rifle
// 10002 and the four others with the most damage a second on one monster (volleys × damage ÷
// interval: one bullet of a spread strikes it) carried, the strongest of them that costs no gold
// a pull in hand; bombs are bought with diamonds, so none. The registry must hold the tables.
PLAYER_LOCAL_INFO earnedProfile(const std::vector<Gate>& gates, std::size_t index, const std::vector<GateResult>& before);

}   // namespace balance
