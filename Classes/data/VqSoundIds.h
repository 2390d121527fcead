#pragma once

// Every sound the game plays by number: ids of the sound table (content/tables/sound.json), whose
// records name the files under sound/ (recipes in content/sounds/). The validator walks kAllUsed,
// so a new id goes into that list too.
namespace VqSound {

// Music, looping
constexpr unsigned kMenuMusic = 80000;
constexpr unsigned kBattleMusicA = 80001;   // a fight plays one of the two, drawn at random
constexpr unsigned kBattleMusicB = 80002;

// The screens
constexpr unsigned kClick = 80003;   // any button
constexpr unsigned kEnter = 80006;   // a chapter, a gate, an area or a tab opens
constexpr unsigned kWeaponOff = 80035;
constexpr unsigned kWeaponOn = 80036;

// The weapons' shots: the first id plus the weapon's mSoundIdx (the validator checks every weapon's).
// The first is the pistol's, which the home screen's gun plays too.
constexpr unsigned kPistolShot = 80014;
constexpr unsigned weaponShot(int soundIdx)
{
    return kPistolShot + static_cast<unsigned>(soundIdx);
}

// The fight's sounds that the priority mode still plays
constexpr unsigned kWin = 80004;
constexpr unsigned kLose = 80005;
constexpr unsigned kStrike = 80023;      // the strike skill
constexpr unsigned kBombDrop = 80025;    // the nuclear bomb falls
constexpr unsigned kRevival = 80040;     // revival and rage mode
constexpr unsigned kHurtCry = 80047;     // the player's warning cry while hurt
constexpr unsigned kWaveAlarm = 80048;   // the third wave comes
constexpr unsigned kGirlLands = 80051;
constexpr unsigned kGirlFalls = 80052;
constexpr unsigned kRageFull = 80029;   // the rage bar is full: its button shows

// The fight's other sounds
constexpr unsigned kWalkerDies = 80011;       // monsters 12001 to 12010
constexpr unsigned kBigMonsterDies = 80012;   // monsters 12011 to 12016
constexpr unsigned kPlayerHit = 80027;
constexpr unsigned kSkillNotReady = 80031;
constexpr unsigned kBlast = 80039;   // an exploding bullet; the line skill burning a monster
constexpr unsigned kWeaponChange = 80042;
constexpr unsigned kCountdownGo = 80046;   // the countdown's "go"; its numbers before it
constexpr unsigned countdownNumber(int n)
{
    return kCountdownGo - static_cast<unsigned>(n);
}   // 3, 2, 1
constexpr unsigned kCoin = 80049;           // a dead monster's gold
constexpr unsigned kRageStrikes = 80028;    // the rage strikes begin after the cut-in
constexpr unsigned kBossArrives = 80026;    // a boss starts its visits
constexpr unsigned kBossShot = 80015;       // a boss's barrage, every fourth volley
constexpr unsigned kBossBomb = 80013;       // each explosion of a falling boss
constexpr unsigned kShieldUp = 80030;       // a shield buff covers the post
constexpr unsigned kAlliesArrive = 80037;   // the wave that brings the ally
constexpr unsigned kPropExplodes = 80050;
constexpr unsigned kAllyBurst = 80015;   // each burst of the ally, the boss's gunfire

inline constexpr unsigned kAllUsed[] = {
    kMenuMusic,         kBattleMusicA,      kBattleMusicB,  kClick,        kEnter,        kPistolShot,
    kWeaponOff,         kWeaponOn,          kWin,           kLose,         kStrike,       kBombDrop,
    kRevival,           kHurtCry,           kWaveAlarm,     kGirlLands,    kGirlFalls,    kWalkerDies,
    kBigMonsterDies,    kPlayerHit,         kSkillNotReady, kBlast,        kWeaponChange, countdownNumber(3),
    countdownNumber(2), countdownNumber(1), kCountdownGo,   kCoin,         kBossArrives,  kBossShot,
    kBossBomb,          kShieldUp,          kAlliesArrive,  kPropExplodes, kAllyBurst,    kRageFull,
    kRageStrikes,
};

}   // namespace VqSound
