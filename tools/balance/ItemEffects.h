#pragma once
#include <functional>
#include <string>
#include <vector>

#include "balance/BalanceCampaign.h"
#include "balance/BalanceRun.h"

// What each upgrade item does at level 10 against level 1: the earned profile of the last ordinary
// gate of each area, every item at level 1, then one item at level 10; the same seeds, the figure
// of the item's own: what the strike and the bomb took from the monsters, the blows at the post
// dodged or absorbed, the critical shots, shots a second for the fire rate, the extra gold, and
// the post's hit points left for the hit points and the line.
namespace balance {

struct ItemFigure {
    int item = 0;         // 1 to 9, as the upgrade screen counts them
    std::string figure;   // what is measured, in words
    double figureOf(const Outcome& outcome) const;
};
// The nine items and their figures, in item order.
const std::vector<ItemFigure>& itemFigures();

struct ItemEffect {
    ItemFigure figure;
    double atOne = 0, atTen = 0;   // means over the fights
    double change() const;         // the share by which level 10 moves the figure
};

// The gates the items are measured at: the last ordinary gate of each area.
std::vector<std::size_t> itemGates(const std::vector<Gate>& gates);

// The profile for `gates[index]` with every item at 1 and `item` (0: none) at 10. The registry
// must hold the tables.
PLAYER_LOCAL_INFO itemProfile(const std::vector<Gate>& gates, std::size_t index, int item);

// Sums up outcomes[item][run] (item 0: every item at level 1), one run a gate and seed, the same
// runs for every item.
std::vector<ItemEffect> itemEffects(const std::vector<std::vector<Outcome>>& outcomes);

}   // namespace balance
