/*
 * Reads the gates of the campaign from the game's tables and makes the player profiles that start
 * at a given gate. readCampaign sums up waves, monsters and gold for each gate, and the profile
 * functions take a place in that list, not a gate ID. A profile starts as a fresh player, which
 * reach moves to the gate, then gets gold and upgrades, and last its weapons from carryStrongest.
 * Everything rests on the shared VqDBManager, so its tables must be loaded first.
 */
#include "balance/BalanceCampaign.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/VqDBManager.h"
#include "engine/base/Ptr.h"
#include "engine/content/TileMapInfo.h"
#include "pregame/VqUplevelUi.h"

namespace balance {
namespace {

// Bounds the counts read from the tables before they index mWaveIds and mMonsterIds.
constexpr unsigned kMaxSlots = 10;
constexpr int32_t kRifleId = 10002;
constexpr int kMaxLevel = 10;
// A wave with any other mode counts as a boss wave in readCampaign.
enum WaveMode { kAlongRoads = 0, kFromAreas = 1 };

struct MapRoutes {
    int roads = 0, areas = 0;
};

// A map that does not load, or has no "objects" group, gives zero routes; its road and area waves
// then add no monsters or gold.
MapRoutes routesOf(int mapId)
{
    MapRoutes routes;
    const auto map = engine::TileMapInfo::load("res/map/" + std::to_string(mapId) + ".tmx");
    if (!map || !map->objectGroup("objects")) return routes;
    for (const auto& object : map->objectGroup("objects")->objects) {
        routes.roads += object.get("name") == "road";
        routes.areas += object.get("name") == "scale";
    }
    return routes;
}

// Goes from the gate to its copy and on to its scene, whose rank is the area. A missing link gives
// 0.
int areaOf(unsigned gateId)
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqLocalCopyInfo* copy = db->getLocalCopyByGateId(gateId);
    VqLocalSceneInfo* area = copy ? db->getLocalSceneByCopyId(unsigned(copy->getLocalInfo()->mId)) : nullptr;
    return area ? VqPlayerInfo::areaRank(unsigned(area->getLocalInfo()->mId)) : 0;
}

// Owns `weapons`, carries the rifle and the strongest others up to five (in table order) and holds
// the strongest of those in hand, or the strongest that costs no gold a pull unless `payingInHand`.
void carryStrongest(PLAYER_LOCAL_INFO& info, const std::vector<const WEAPON_LOCAL_INFO*>& weapons, bool payingInHand)
{
    info.mBuyWeapons.clear();
    for (const WEAPON_LOCAL_INFO* weapon : weapons) info.mBuyWeapons.push_back(uint32_t(weapon->mId));
    std::vector<const WEAPON_LOCAL_INFO*> strongest = weapons;
    std::stable_sort(strongest.begin(), strongest.end(), [](const WEAPON_LOCAL_INFO* a, const WEAPON_LOCAL_INFO* b) {
        // Sorting the rifle first keeps it when the list is cut to kMaxEquipped, however weak it
        // is.
        if ((a->mId == kRifleId) != (b->mId == kRifleId)) return a->mId == kRifleId;   // the rifle is always carried
        return damageOnOneMonster(*a) > damageOnOneMonster(*b);
    });
    if (strongest.size() > VqPlayerInfo::kMaxEquipped) strongest.resize(VqPlayerInfo::kMaxEquipped);
    // Sorted again by strength alone, since the list above has the rifle in front and would put it
    // in hand.
    std::vector<const WEAPON_LOCAL_INFO*> byStrength = strongest;
    std::stable_sort(byStrength.begin(), byStrength.end(), [](const WEAPON_LOCAL_INFO* a, const WEAPON_LOCAL_INFO* b) {
        return damageOnOneMonster(*a) > damageOnOneMonster(*b);
    });
    // Stays null if every carried weapon costs gold and `payingInHand` is false; the first one
    // carried is then in hand.
    const WEAPON_LOCAL_INFO* inHand = nullptr;
    for (const WEAPON_LOCAL_INFO* weapon : byStrength)
        if (!inHand && (payingInHand || weapon->mGoldCost <= 0)) inHand = weapon;
    info.mEquipWeapons.clear();
    info.mCurWeaponIdx = 0;
    // Walks `weapons` again to restore table order. The index is taken before the push, so a
    // weapon that follows two others gets 2.
    for (const WEAPON_LOCAL_INFO* weapon : weapons) {
        if (std::find(strongest.begin(), strongest.end(), weapon) == strongest.end()) continue;
        if (weapon == inHand) info.mCurWeaponIdx = int32_t(info.mEquipWeapons.size());
        info.mEquipWeapons.push_back(uint32_t(weapon->mId));
    }
}

// Every gate before `index` won with the grade `gradeOf` gives it.
template <typename Grade>
void reach(PLAYER_LOCAL_INFO& info, const std::vector<Gate>& gates, std::size_t index, Grade gradeOf)
{
    info.mGateScores.clear();
    for (std::size_t i = 0; i < index && i < gates.size(); ++i) info.mGateScores[gates[i].id] = gradeOf(i);
    // Past the last gate there is no next one: all gates are scored and the other fields stay as
    // they were.
    if (index >= gates.size()) return;
    VqDBManager* db = VqDBManager::sharedDBManager();
    info.mNextGateId = gates[index].id;
    if (VqLocalCopyInfo* copy = db->getLocalCopyByGateId(info.mNextGateId)) {
        info.mMaxCopyId = uint32_t(copy->getLocalInfo()->mId);
        if (VqLocalSceneInfo* area = db->getLocalSceneByCopyId(info.mMaxCopyId)) info.mMaxSceneId = uint32_t(area->getLocalInfo()->mId);
    }
    info.mStep = 1;
    info.mSkillStep = 1;
}

}   // namespace

// The pointers lead into the registry's records, so they must not be used after
// VqDBManager::reset().
std::vector<const WEAPON_LOCAL_INFO*> weaponsUpTo(int area)
{
    std::vector<const WEAPON_LOCAL_INFO*> weapons;
    for (const auto& weapon : VqDBManager::sharedDBManager()->getLocalWeaponArray())
        if (VqPlayerInfo::areaRank(unsigned(weapon->getLocalInfo()->mOpenSceneId)) <= area) weapons.push_back(weapon->getLocalInfo());
    return weapons;
}

// Damage per unit of fire interval: a burst of 3 with attack 20 and interval 2 gives 30. A burst
// of 0 counts as one shot, and an interval of 0 or less gives 0 instead of a division by zero.
double damageOnOneMonster(const WEAPON_LOCAL_INFO& weapon)
{
    if (weapon.mFireInterval <= 0) return 0;
    return double(std::max(1u, weapon.mBurstNum)) * weapon.mAttack / weapon.mFireInterval;
}

unsigned long frameCapOf(const Gate& gate)
{
    constexpr double kFramesPerSecond = 60;
    // Rounded up, so a fraction of a frame never shortens the time allowed.
    return static_cast<unsigned long>(std::ceil((gate.waveTime + kSecondsPastWaves) * kFramesPerSecond));
}

std::vector<Gate> readCampaign()
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    std::vector<Gate> gates;
    for (const auto& record : db->getLocalArray<VqLocalGateInfo>()) {
        const GATE_LOCAL_INFO& info = *record->getLocalInfo();
        Gate gate;
        gate.id = unsigned(info.mId);
        gate.area = areaOf(gate.id);
        const MapRoutes routes = routesOf(info.mMapId);
        for (uint32_t w = 0; w < std::min(info.mWaveNum, kMaxSlots); ++w) {
            VqLocalWaveInfo* waveInfo = db->getLocalWaveInfoById(info.mWaveIds[w]);
            // A wave ID without a record adds neither time nor monsters.
            if (!waveInfo) continue;
            const WAVE_LOCAL_INFO& wave = *waveInfo->getLocalInfo();
            gate.waveTime += double(wave.mTime);
            const bool bossWave = wave.mType != kAlongRoads && wave.mType != kFromAreas;
            gate.boss = gate.boss || bossWave;
            // Each monster slot counts once per road or area: 4 slots on a map with 2 roads make 8
            // monsters and eight times a monster's gold if all are alike. A boss wave counts once.
            const int copies = wave.mType == kAlongRoads ? routes.roads : wave.mType == kFromAreas ? routes.areas : 1;
            for (uint32_t slot = 0; slot < std::min(wave.mMonsterNum, kMaxSlots); ++slot)
                if (VqLocalMonsterInfo* monster = db->getLocalMonsterInfoById(wave.mMonsterIds[slot])) {
                    gate.monsters += copies;
                    gate.killGold += copies * monster->getLocalInfo()->mGold;
                }
        }
        gates.push_back(gate);
    }
    return gates;
}

int earnedBefore(const std::vector<Gate>& gates, std::size_t index)
{
    int gold = 0;
    for (std::size_t i = 0; i < index && i < gates.size(); ++i) gold += gates[i].killGold + kMiddlingPrize;
    return gold;
}

// Same gold per gate as earnedBefore, but kept apart so that a caller can replace single gates by
// real results.
std::vector<GateResult> middlingResults(const std::vector<Gate>& gates, std::size_t index)
{
    std::vector<GateResult> results;
    for (std::size_t i = 0; i < index && i < gates.size(); ++i) results.push_back({GATE_SCORE_B, gates[i].killGold + kMiddlingPrize});
    return results;
}

// Buys the cheapest next level again and again, raising `levels` in place, and returns the gold
// left. It ends because each round raises a level and those at kMaxLevel drop out.
int buyUpgrades(int gold, int32_t (&levels)[9])
{
    for (;;) {
        int cheapest = -1, price = 0;
        for (int item : kUsefulItems) {
            // Items count from 1, the array from 0. A level below 1 is treated as 1, so its first
            // purchase makes it 2.
            const int level = std::max(1, levels[item - 1]);
            if (level >= kMaxLevel) continue;
            const int next = VqUplevelUi::getUpLevelPrice(level);
            // On equal prices the item earlier in kUsefulItems wins, which keeps the result
            // repeatable.
            if (cheapest < 0 || next < price) cheapest = item, price = next;
        }
        // If the cheapest is too dear, so are all the others.
        if (cheapest < 0 || price > gold) return gold;
        gold -= price;
        levels[cheapest - 1] = std::max(1, levels[cheapest - 1]) + 1;
    }
}

const char* profileName(Profile profile)
{
    switch (profile) {
    case Profile::New: return "new";
    case Profile::Earned: return "earned";
    case Profile::Maxed: return "maxed";
    }
    return "";
}

std::optional<Profile> profileByName(const std::string& name)
{
    for (Profile profile : kProfiles)
        if (name == profileName(profile)) return profile;
    return std::nullopt;
}

PLAYER_LOCAL_INFO makeProfile(Profile profile, const std::vector<Gate>& gates, std::size_t index)
{
    if (profile == Profile::Earned) return earnedProfile(gates, index, middlingResults(gates, index));
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    PLAYER_LOCAL_INFO& info = *player->getLocalInfo();
    if (profile == Profile::Maxed) {
        reach(info, gates, index, [](std::size_t) { return GATE_SCORE_S; });
        for (int32_t& level : info.mUpLevels) level = kMaxLevel;
        info.mGold = kMaxedGold;
        info.mNBombNum = kMaxedBombs;
        // The highest possible area lets every weapon in, and `true` allows one that costs gold to
        // be in hand.
        carryStrongest(info, weaponsUpTo(std::numeric_limits<int>::max()), true);
        player->updateInfo();   // the new player is exactly what `save new` writes
    }
    return info;
}

// `before` runs parallel to `gates`. Where it is too short, a gate still gets grade B but adds no
// gold.
PLAYER_LOCAL_INFO earnedProfile(const std::vector<Gate>& gates, std::size_t index, const std::vector<GateResult>& before)
{
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    PLAYER_LOCAL_INFO& info = *player->getLocalInfo();
    reach(info, gates, index, [&](std::size_t i) { return i < before.size() ? before[i].grade : GATE_SCORE_B; });
    int gold = info.mGold;
    for (std::size_t i = 0; i < index && i < before.size(); ++i) gold += before[i].gold;
    // The upgrades are bought from the fresh player's gold plus all winnings, and only the rest
    // stays in the profile.
    info.mGold = buyUpgrades(gold, info.mUpLevels);
    // Only weapons open by the gate's own area count; past the last gate the area is 0.
    carryStrongest(info, weaponsUpTo(index < gates.size() ? gates[index].area : 0), false);
    player->updateInfo();
    return info;
}

}   // namespace balance
