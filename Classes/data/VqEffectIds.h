#pragma once

// Every effect the game plays by number rather than through a record's field: ids of the effect
// table (content/tables/eff.json). The validator checks that each in kAllPlayed has a record with
// frames, and the art generator draws their sheets while the tables cannot be read; a new id goes
// into that list too.
namespace VqEffectId {

constexpr unsigned kWeaponChange = 20013;
constexpr unsigned kBuffRelease = 20016;
constexpr unsigned kHitSpark = 20041;   // a bullet meets a monster
constexpr unsigned kMonsterAppears = 20042;
constexpr unsigned kBlast = 20043;
constexpr unsigned kGunfire = 20046;           // the home screen's gun
constexpr unsigned kCoin = 20047;              // a dead monster's gold flying to the counter; loops
constexpr unsigned kSignReminder = 42003;      // the home screen's
constexpr unsigned kMissionReminder = 42004;   // the chapter and gate screens'
constexpr unsigned kGirlLeaves = 42005;
constexpr unsigned kBossExplosion = 20016;   // the chain of a falling boss (the buff's blast too)

inline constexpr unsigned kAllPlayed[] = {
    kWeaponChange, kBuffRelease,  kHitSpark,        kMonsterAppears, kBlast,         kGunfire,
    kCoin,         kSignReminder, kMissionReminder, kGirlLeaves,     kBossExplosion,
};

}   // namespace VqEffectId
