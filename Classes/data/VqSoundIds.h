#pragma once

// Every sound the game plays by number: ids of the sound table (content/tables/sound.json), whose
// records name the files under sound/ (recipes in content/sounds/). The validator walks kAllUsed,
// so a new id goes into that list too.
namespace VqSound {

// Music, looping
constexpr unsigned kMenuMusic = 80000;
constexpr unsigned kBattleMusicA = 80001;
constexpr unsigned kBattleMusicB = 80002;

// The screens
constexpr unsigned kClick = 80003;        // any button
constexpr unsigned kEnter = 80006;        // a chapter, a gate, an area or a tab opens
constexpr unsigned kPistolShot = 80014;   // the home screen's gun
constexpr unsigned kWeaponOff = 80035;
constexpr unsigned kWeaponOn = 80036;

// The fight's sounds that the priority mode still plays
constexpr unsigned kWin = 80004;
constexpr unsigned kLose = 80005;
constexpr unsigned kStrike = 80023;       // the strike skill
constexpr unsigned kLineStrike = 80025;
constexpr unsigned kRevival = 80040;      // revival and rage mode
constexpr unsigned kHurtCry = 80047;
constexpr unsigned kWaveAlarm = 80048;    // the third wave comes
constexpr unsigned kGirlLands = 80051;
constexpr unsigned kGirlFalls = 80052;

inline constexpr unsigned kAllUsed[] = {
    kMenuMusic, kBattleMusicA, kBattleMusicB, kClick, kEnter, kPistolShot, kWeaponOff, kWeaponOn,
    kWin, kLose, kStrike, kLineStrike, kRevival, kHurtCry, kWaveAlarm, kGirlLands, kGirlFalls,
};

} // namespace VqSound
