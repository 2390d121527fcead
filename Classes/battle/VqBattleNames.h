#pragma once

// The sound ids and fixed picture names the battle uses, defined once. (They join the game's
// other names in data/ once those are gathered there.)
namespace VqBattleSound {
constexpr unsigned kClick = 80003;
constexpr unsigned kWin = 80004;
constexpr unsigned kLose = 80005;
constexpr unsigned kBattleMusicFirst = 80001;   // 80001 or 80002, drawn at random
constexpr unsigned kMonsterDeathWalker = 80011;
constexpr unsigned kMonsterDeathBig = 80012;
constexpr unsigned kShotFirst = 80014;          // + the weapon's mSoundIdx
constexpr unsigned kPlayerHurt = 80027;
constexpr unsigned kSkillNotReady = 80031;
constexpr unsigned kBlast = 80039;
constexpr unsigned kWeaponChange = 80042;
constexpr unsigned kCountdownThree = 80043;     // 80046 - n for n = 3, 2, 1
constexpr unsigned kCountdownGo = 80046;
constexpr unsigned kHurtWarning = 80047;
constexpr unsigned kThirdWave = 80048;
constexpr unsigned kCoin = 80049;
} // namespace VqBattleSound

// Fixed pictures, sheets and fonts of the monsters and the player.
namespace VqBattlePicture {
constexpr const char* kMonsterBloodBar = "res/qita/blood01.png";
constexpr const char* kHeadshotTip = "res/effect/baotou.png";
constexpr const char* kGoldFont = "font/futura-48.fnt";
constexpr const char* kPlayerBodyFrame = "player_middle_00.png";
constexpr const char* kPlayerBodySheet = "res/player/player_middle.plist";
constexpr const char* kBloodStainSheet = "res/effect/xue.plist";
constexpr const char* kBloodStainFrame = "xue_%02d.png";   // 0 to 4
constexpr const char* kBloodEdgeLeft = "res/qita/xuek_01.png";
constexpr const char* kBloodEdgeRight = "res/qita/xuek_02.png";
} // namespace VqBattlePicture

// Fixed pictures and texts of the weapon in hand and of what monsters throw.
namespace VqBattlePicture {
constexpr const char* kThrownSkillFrame = "10117.png";   // of the bullet sheet: a glowing shell
constexpr const char* kDialogueText = "pa pa...";
constexpr const char* kDialogueFont = "Arail";
constexpr float kDialogueFontSize = 24;
} // namespace VqBattlePicture
