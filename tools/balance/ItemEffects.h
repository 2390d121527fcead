#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "balance/BalanceCampaign.h"
#include "balance/BalanceRun.h"

// What each upgrade item does at level 10 against level 1: the earned profile of a few gates with
// every item at level 1, then one item at level 10; the same seeds, the figure of the item's own:
// what the strike, the bomb and the line took from the monsters, the blows at the post dodged or absorbed,
// and the line took, the critical shots, shots a second of fire for the fire rate, the extra gold,
// and the post's hit points left for the hit points.
namespace balance {

// Where an item is measured: the last ordinary gate of each area (the post is pressed, so what
// helps shows); the boss gates (the bomb's first level already fells every ordinary monster in
// its blast, so its power shows on a boss); or the last five ordinary gates of each area (the
// blows at the post are few, so dodge and absorb need many fights).
enum class ItemGates { LastOrdinary, Bosses, LateOrdinary };

struct ItemFigure {
    int item = 0;         // 1 to 9, as the upgrade screen counts them
    std::string figure;   // what is measured, in words
    ItemGates where = ItemGates::LastOrdinary;
    double figureOf(const Outcome& outcome) const;
};
// The nine items and their figures, in item order.
const std::vector<ItemFigure>& itemFigures();

struct ItemEffect {
    ItemFigure figure;
    double atOne = 0, atTen = 0;   // means over the fights
    double change() const;         // the share by which level 10 moves the figure
};

// The gates (indices, in play order) of one kind.
std::vector<std::size_t> itemGates(const std::vector<Gate>& gates, ItemGates where);

// The profile for `gates[index]` with every item at 1 and `item` (0: none) at 10. The registry
// must hold the tables.
PLAYER_LOCAL_INFO itemProfile(const std::vector<Gate>& gates, std::size_t index, int item);

// The fights of each item (0: every item at level 1) at each gate, one a seed.
using ItemRuns = std::map<std::pair<int, std::size_t>, std::vector<Outcome>>;
// The runs every figure needs: each item at its gates, and item 0 at all of them.
std::vector<std::pair<int, std::size_t>> itemRunsNeeded(const std::vector<Gate>& gates);
// Sums the runs up, one effect an item.
std::vector<ItemEffect> itemEffects(const std::vector<Gate>& gates, const ItemRuns& runs);

}   // namespace balance
