#pragma once
#include <map>
#include <string>
#include <vector>

#include "balance/BalanceCampaign.h"
#include "balance/BalanceRun.h"

// Where each weapon is the best choice: the earned profile fights the last gate of each chapter
// (the boss gates among them) with one weapon alone in hand, each weapon open in the gate's area in
// turn, the same seeds; the weapon that wins most, then keeps the post highest, then ends soonest
// is that gate's best.
namespace balance {

// Gold a comparison profile holds beside its own, so that a weapon that costs gold a pull never
// runs dry: what its shots cost is shown apart.
constexpr int kComparisonPurse = 20000;

// The gates compared at, in play order: the last of each chapter.
std::vector<std::size_t> comparisonGates(const std::vector<Gate>& gates);
// The weapons compared at gates[index]: every weapon of the areas up to its own, and the premium
// weapons, which every profile owns from the start. The registry must hold the tables.
std::vector<unsigned> weaponsAt(const std::vector<Gate>& gates, std::size_t index);
// The earned profile of gates[index] with `weapon` alone carried and kComparisonPurse more gold.
PLAYER_LOCAL_INFO weaponProfile(const std::vector<Gate>& gates, std::size_t index, unsigned weapon);

// One weapon at one gate over its seeds (failed runs left out).
struct WeaponAtGate {
    unsigned weapon = 0;
    std::size_t gate = 0;
    int fights = 0;
    double winRate = 0;
    double lowest = 0;    // the post's lowest hit points, a share of its total (0 for a loss)
    double seconds = 0;   // of fighting
    double shotGold = 0;  // a fight
};
WeaponAtGate summarizeWeapon(unsigned weapon, std::size_t gate, const std::vector<Outcome>& outcomes);
// Wins more, else keeps the post higher (by a point or more), else ends sooner.
bool betterAtGate(const WeaponAtGate& a, const WeaponAtGate& b);

// Each weapon compared, in id order, with the gates (indices, in play order) it is the best at.
std::map<unsigned, std::vector<std::size_t>> bestAtGates(const std::vector<WeaponAtGate>& rows);

// The report's section: a table a gate, its best weapon first, and each weapon's gates won.
std::string weaponMarkdown(const std::vector<Gate>& gates, const std::vector<WeaponAtGate>& rows);

}   // namespace balance
