/*
 * Decides what a player buys, carries and holds before a fight. prepareForFight gathers the
 * weapons open at the gate, picks an order by policy and hands it to setOut, which writes it into
 * the profile. Only the sensible policy spends gold on upgrades and looks at the records of
 * earlier fights; the caller scores those with fightScore and passes them back in.
 */
#include "balance/CampaignPolicy.h"

#include <algorithm>

#include "data/VqDBManager.h"

namespace balance {
namespace {

bool costsNothingAPull(const WEAPON_LOCAL_INFO* weapon)
{
    return weapon->mGoldCost <= 0;
}

// Takes every weapon open to the player (they cost nothing to take), carries `carried` (the first
// five) and holds `inHand`.
void setOut(PLAYER_LOCAL_INFO& info, const std::vector<const WEAPON_LOCAL_INFO*>& open, std::vector<unsigned> carried, unsigned inHand)
{
    // Adds only what is missing, so calling this before every fight leaves no duplicates.
    for (const WEAPON_LOCAL_INFO* weapon : open)
        if (std::find(info.mBuyWeapons.begin(), info.mBuyWeapons.end(), uint32_t(weapon->mId)) == info.mBuyWeapons.end())
            info.mBuyWeapons.push_back(uint32_t(weapon->mId));
    // The cut comes before the search, so the index fits the list really carried; a weapon that
    // was cut off or never listed leaves the first one in hand.
    if (carried.size() > VqPlayerInfo::kMaxEquipped) carried.resize(VqPlayerInfo::kMaxEquipped);
    info.mEquipWeapons.assign(carried.begin(), carried.end());
    const auto held = std::find(carried.begin(), carried.end(), inHand);
    info.mCurWeaponIdx = held == carried.end() ? 0 : int32_t(held - carried.begin());
}

// The sort is stable: weapons of equal damage keep the order they came in, so the same campaign
// picks the same weapons each time.
std::vector<const WEAPON_LOCAL_INFO*> strongestFirst(std::vector<const WEAPON_LOCAL_INFO*> weapons)
{
    std::stable_sort(weapons.begin(), weapons.end(), [](const WEAPON_LOCAL_INFO* a, const WEAPON_LOCAL_INFO* b) {
        return damageOnOneMonster(*a) > damageOnOneMonster(*b);
    });
    return weapons;
}

// The free weapons in the order a player who remembers its fights in `area` trusts them: those
// held here, best first; then the others, strongest first.
std::vector<unsigned> bestRemembered(const std::vector<const WEAPON_LOCAL_INFO*>& free, const WeaponRecords& records, int area)
{
    auto recordOf = [&](const WEAPON_LOCAL_INFO* weapon) {
        const auto found = records.find({area, unsigned(weapon->mId)});
        return found == records.end() ? WeaponRecord{} : found->second;
    };
    std::vector<const WEAPON_LOCAL_INFO*> tried, untried;
    // Splitting the list after sorting by damage keeps both halves strongest first. The stable
    // sort below then orders the tried ones by mean score, with damage deciding between equal
    // means.
    for (const WEAPON_LOCAL_INFO* weapon : strongestFirst(free)) (recordOf(weapon).fights > 0 ? tried : untried).push_back(weapon);
    std::stable_sort(tried.begin(), tried.end(),
                     [&](const WEAPON_LOCAL_INFO* a, const WEAPON_LOCAL_INFO* b) { return recordOf(a).mean() > recordOf(b).mean(); });
    std::vector<unsigned> order;
    for (const auto* list : {&tried, &untried})
        for (const WEAPON_LOCAL_INFO* weapon : *list) order.push_back(unsigned(weapon->mId));
    return order;
}

}   // namespace

const char* policyName(Policy policy)
{
    switch (policy) {
    case Policy::Nothing: return "nothing";
    case Policy::Sensible: return "sensible";
    case Policy::Premium: return "premium";
    }
    return "";
}

// Compares against policyName, so both directions share one spelling; the match is exact, upper
// and lower case included.
std::optional<Policy> policyByName(const std::string& name)
{
    for (Policy policy : kPolicies)
        if (name == policyName(policy)) return policy;
    return std::nullopt;
}

// With shares from 0 to 1 a win scores 1 to 2 and a loss at most 1, so no loss outranks a win. A
// win with 60% of the hit points left gives 1.6, a loss with three quarters killed 0.75.
double fightScore(bool won, double hpShareLeft, double killShare)
{
    return won ? 1 + hpShareLeft : killShare;
}

void prepareForFight(Policy policy, PLAYER_LOCAL_INFO& info, const std::vector<Gate>& gates, std::size_t index,
                     const WeaponRecords& records)
{
    // at() throws for an index past the last gate.
    const Gate& gate = gates.at(index);
    const std::vector<const WEAPON_LOCAL_INFO*> open = weaponsUpTo(gate.area);
    std::vector<const WEAPON_LOCAL_INFO*> free;
    std::copy_if(open.begin(), open.end(), std::back_inserter(free), costsNothingAPull);
    if (policy == Policy::Premium) {
        setOut(info, open, {kRifle, kPremiumGun}, kPremiumGun);
        return;
    }
    if (policy == Policy::Nothing) {
        std::vector<unsigned> carried;
        for (const WEAPON_LOCAL_INFO* weapon : strongestFirst(free)) carried.push_back(unsigned(weapon->mId));
        setOut(info, open, carried, carried.empty() ? kRifle : carried.front());
        return;
    }
    info.mGold = buyUpgrades(info.mGold, info.mUpLevels);
    std::vector<unsigned> order = bestRemembered(free, records, gate.area);
    // A weapon new in the area and not yet held goes into the hand at an ordinary gate, to be
    // tried; a boss gate gets the best tried.
    if (!gate.boss) {
        // The order has tried weapons first and the rest by damage, so the first match is the
        // strongest newcomer. One fight gives it a record in this area, and the next newcomer gets
        // its turn.
        const auto untried = std::find_if(order.begin(), order.end(), [&](unsigned id) {
            const WEAPON_LOCAL_INFO* weapon = VqDBManager::sharedDBManager()->getLocalWeaponInfoById(int(id))->getLocalInfo();
            return VqPlayerInfo::areaRank(unsigned(weapon->mOpenSceneId)) == gate.area && !records.count({gate.area, id});
        });
        // Moves the newcomer to the front and shifts those before it back by one: 5, 3, 8, 2 with
        // 8 chosen becomes 8, 5, 3, 2. Left in place, it could fall behind the carrying limit in
        // setOut.
        if (untried != order.end()) std::rotate(order.begin(), untried, untried + 1);
    }
    setOut(info, open, order, order.empty() ? kRifle : order.front());
}

}   // namespace balance
