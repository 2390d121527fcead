#pragma once
#include <cstdio>
#include <string>

// Every resource name the game builds from a number, in one place: the game's classes, the art
// generator and the validator all call these, so a picture is named the same way everywhere.
namespace VqResourcePaths {

inline std::string format(const char* pattern, int a, int b = 0, int c = 0)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

// Weapons (the record's mResId n, or mNameResId for the name picture)
inline std::string weaponPicture(int n) { return format("res/weapon/%d/%d_01.png", n, n); }
inline std::string weaponShotFrame(int n, int frame) { return format("res/weapon/%d/%d_%02d.png", n, n, frame); }   // frames 1 and 2
inline std::string weaponIcon(int n) { return format("res/weapon/%d/icon_%d.png", n, n); }
inline std::string weaponSmallIcon(int n) { return format("res/weapon/%d/sicon_%d.png", n, n); }
inline std::string weaponName(int nameResId) { return format("res/weapon/%d/name_%d.png", nameResId, nameResId); }

// Monsters and bosses: state 0 walking, 1 attacking; view 0 front (towards the player), 1 side.
inline std::string monsterSheet(int model, int state, int view)
{
    return format(state == 0 ? "res/monster/%d/%d_walk_%d.plist" : "res/monster/%d/%d_attack_%d.plist", model, model, view);
}
inline std::string monsterFrame(int model, int state, int view, int frame)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, state == 0 ? "%d_walk_%d_%02d.png" : "%d_attack_%d_%02d.png", model, view, frame);
    return buffer;
}
constexpr int kMonsterFrames = 5;
inline std::string bossSheet(int model) { return format("res/boss/%d_alive.plist", model); }
inline std::string bossFrame(int model, int frame) { return format("%d_alive_%02d.png", model, frame); }
constexpr int kBossFrames = 2;
inline std::string bossDeadPicture(int model) { return format("res/boss/%d_dead_00.png", model); }
inline std::string bossMuzzleFlash(int model) { return format("res/boss/%d_huohua_00.png", model); }

// The player's body: 0 left, 1 right, 2 left-middle, 3 right-middle, 4 middle.
inline const char* playerDirectionName(int direction)
{
    static const char* const names[] = {"left", "right", "leftmiddle", "rightmiddle", "middle"};
    return direction >= 0 && direction < 5 ? names[direction] : "";
}
inline std::string playerSheet(int direction) { return std::string("res/player/player_") + playerDirectionName(direction) + ".plist"; }
inline std::string playerFrame(int direction, int frame) { return std::string("player_") + playerDirectionName(direction) + format("_%02d.png", frame); }
constexpr int kPlayerFrames = 3;

// The ally girl: sheet number (90000), pose 0..3, frame 0..3.
inline std::string girlSheet(int sheet) { return format("res/player/girl/%02d.plist", sheet); }
inline std::string girlFrame(int sheet, int pose, int frame) { return format("%02d_%02d_%02d.png", sheet, pose, frame); }
constexpr int kGirlPoses = 4;
constexpr int kGirlFrames = 4;

// Effects, buffs, props, bullets
inline std::string effectSheet(int resId) { return format("res/effect/%d.plist", resId); }
inline std::string effectFrame(int resId, int frame) { return format("%d_%02d.png", resId, frame); }
inline std::string effectPicture(int resId) { return format("res/effect/%d.png", resId); }   // buff icons
inline std::string propPicture(int resId) { return format("res/qita/%d.png", resId); }
inline const char* bulletSheet() { return "res/bullet/bullet.plist"; }
inline std::string bulletFrame(int resId) { return format("%d.png", resId); }

// Maps and chapters
inline std::string battleMap(int mapId) { return format("res/map/%d.tmx", mapId); }
inline std::string coverPicture(int coverId) { return format("res/map/%d.png", coverId); }
inline std::string chapterPicture(int mapId) { return format("res/map/%d.jpg", mapId); }
inline std::string chapterTitle(int nameResId) { return format("res/map/%d.png", nameResId); }

// Screens
inline std::string shopPicture(int resId) { return format("res/ui/ui_3/%d_1.png", resId); }
inline std::string countdownPicture(int number) { return format("res/ui/djs%d.png", number); }
inline std::string helpPage(int page) { return format("res/ui/ui_5/help_%d.png", page); }
inline std::string soundFile(const char* fileName) { return std::string("sound/") + fileName; }
inline std::string layoutFile(const char* name) { return std::string("ccb/") + name + ".ccbi"; }

} // namespace VqResourcePaths
