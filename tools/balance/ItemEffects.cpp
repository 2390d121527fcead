/*
 * Measures how far an upgrade item moves its own figure between level 1 and level 10. itemFigures
 * ties an item to a figure and a kind of gate, itemGates finds those gates, and itemRunsNeeded
 * lists the fights to play there, with item 0 as the common baseline. itemProfile sets up a
 * fight's player; once the outcomes are gathered under the same item and gate keys, itemEffects
 * averages them into pairs that ItemEffect::change compares.
 */
#include "balance/ItemEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Ptr.h"

namespace balance {
namespace {

constexpr int kItems = 9;
constexpr int kMaxLevel = 10;
// Index 16 is the 17th gate of an area. With kLateGates the late range is 12 to 16.
constexpr int kLastOrdinaryInArea = 16;   // of an area's 18 gates, counted from 0
constexpr int kLateGates = 5;             // the last ordinary gates of an area that count as late

}   // namespace

double ItemFigure::figureOf(const Outcome& o) const
{
    switch (item) {
    case 1: return o.strikeDamage;
    case 2: return o.lineDamage;
    case 3: return o.bombDamage;
    case 5: return o.blowsDodged;
    case 6: return o.blowsAbsorbed;
    case 7: return o.criticalShots;
    // 60.0 turns frames into seconds and keeps the division from truncating: 30 shots over 120
    // firing frames are 15 a second.
    case 8: return o.firingFrames > 0 ? o.shots * 60.0 / o.firingFrames : 0;
    case 9: return o.bonusGold;
    default: return o.hp;
    }
}

const std::vector<ItemFigure>& itemFigures()
{
    static const std::vector<ItemFigure> figures = {
        {1, "strike damage a fight"},
        {2, "line damage a fight"},
        {3, "bomb damage at a boss gate", ItemGates::Bosses},
        {4, "hit points left"},
        {5, "blows dodged a fight", ItemGates::LateOrdinary},
        {6, "blows absorbed a fight", ItemGates::LateOrdinary},
        {7, "critical shots a fight"},
        {8, "shots a second of fire"},
        {9, "bonus gold a fight"},
    };
    return figures;
}

double ItemEffect::change() const
{
    // From a zero baseline no ratio exists, so any other figure at level 10 counts as a change of
    // 1 (100%). Otherwise 8 to 10 gives 0.25, and a drop gives a negative share.
    if (atOne == 0) return atTen == 0 ? 0 : 1;
    return (atTen - atOne) / std::fabs(atOne);
}

std::vector<std::size_t> itemGates(const std::vector<Gate>& gates, ItemGates where)
{
    std::vector<std::size_t> chosen;
    int area = -1, inArea = 0;
    for (std::size_t i = 0; i < gates.size(); ++i) {
        // The position restarts whenever the area changes, so an area's gates must stand together
        // in `gates`.
        if (gates[i].area != area) area = gates[i].area, inArea = 0;
        const int at = inArea++;
        const bool taken = where == ItemGates::Bosses         ? gates[i].boss
                           : where == ItemGates::LastOrdinary ? at == kLastOrdinaryInArea
                                                              : !gates[i].boss && at > kLastOrdinaryInArea - kLateGates && at <= kLastOrdinaryInArea;
        if (taken) chosen.push_back(i);
    }
    return chosen;
}

PLAYER_LOCAL_INFO itemProfile(const std::vector<Gate>& gates, std::size_t index, int item)
{
    PLAYER_LOCAL_INFO info = makeProfile(Profile::Earned, gates, index);
    // Slot i belongs to item i + 1, so item 0 matches no slot and leaves all nine at level 1.
    for (int i = 0; i < kItems; ++i) info.mUpLevels[i] = i + 1 == item ? kMaxLevel : 1;
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    *player->getLocalInfo() = info;
    player->updateInfo();
    // Reads the profile back from the player instead of returning `info`, so that what updateInfo
    // changed is included.
    return *player->getLocalInfo();
}

std::vector<std::pair<int, std::size_t>> itemRunsNeeded(const std::vector<Gate>& gates)
{
    std::vector<std::pair<int, std::size_t>> needed;
    auto need = [&](int item, std::size_t gate) {
        // Items measured at the same gates share the baseline, so (0, gate) comes up repeatedly
        // but is listed once, at its first place.
        if (std::find(needed.begin(), needed.end(), std::make_pair(item, gate)) == needed.end()) needed.emplace_back(item, gate);
    };
    for (const ItemFigure& figure : itemFigures())
        for (std::size_t gate : itemGates(gates, figure.where)) {
            need(0, gate);
            need(figure.item, gate);
        }
    return needed;
}

std::vector<ItemEffect> itemEffects(const std::vector<Gate>& gates, const ItemRuns& runs)
{
    std::vector<ItemEffect> effects;
    for (const ItemFigure& figure : itemFigures()) {
        auto mean = [&](int item) {
            double sum = 0;
            int counted = 0;
            for (std::size_t gate : itemGates(gates, figure.where)) {
                const auto found = runs.find({item, gate});
                if (found == runs.end()) continue;
                for (const Outcome& o : found->second)
                    if (o.result != Outcome::Result::Failed) sum += figure.figureOf(o), ++counted;
            }
            return counted ? sum / counted : 0;
        };
        effects.push_back({figure, mean(0), mean(figure.item)});
    }
    return effects;
}

}   // namespace balance
