#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/BalanceCampaign.h"

// How the campaign's player spends its gold and sets out its weapons before each fight.
namespace balance {

enum class Policy { Nothing, Sensible, Premium };
inline constexpr Policy kPolicies[] = {Policy::Nothing, Policy::Sensible, Policy::Premium};
const char* policyName(Policy policy);   // "nothing", "sensible", "premium"
std::optional<Policy> policyByName(const std::string& name);

// How the fights of an area went with each weapon in hand at their start: a player keeps what did
// best against the monsters of the area it is in.
struct WeaponRecord {
    int fights = 0;
    double score = 0;   // per fight: 1 + the post's share left for a win, the share of monsters felled for a loss
    double mean() const { return fights ? score / fights : 0; }
};
using WeaponRecords = std::map<std::pair<int, unsigned>, WeaponRecord>;   // by area and weapon
double fightScore(bool won, double hpShareLeft, double killShare);

// Sets `info` out for the fight at `gates[index]`:
// - nothing: buys no upgrade and carries the free weapons (no gold a pull) that hit hardest, the
//   strongest in hand;
// - sensible: buys upgrades as the earned player does (buyUpgrades), carries the
//   free weapons that did best in this area, then the strongest not held here yet (a weapon new in
//   the area goes into the hand at an ordinary gate once, to be tried), the best in hand;
// - premium: buys nothing and holds the premium gun, the rifle carried beside it for when the gold
//   runs out.
// The registry must hold the tables.
void prepareForFight(Policy policy, PLAYER_LOCAL_INFO& info, const std::vector<Gate>& gates, std::size_t index,
                     const WeaponRecords& records);

// The premium gun every profile owns, and the rifle every profile starts with.
constexpr unsigned kPremiumGun = 10016, kRifle = 10002;

}   // namespace balance
