#pragma once

// The texts the game's code shows, in Chinese, each the key of its own translation. Formats keep
// their printf conversions, and a translation must keep the same ones in the same order. The
// content build lists every one of them for the catalogue (kAll), so a text added here without
// its English fails the build.
namespace VqCodeTexts {

constexpr const char* kOpensInArea = "%s解锁可用";   // a weapon of an area not reached yet

// The upgrade screen's value line: the level's value, and the next level's.
constexpr const char* kPercentNow = "当前 ： %d%%";
constexpr const char* kPercentNowAndNext = "当前 ： %d%%   下一等级 ： %d%%";
constexpr const char* kWholeNow = "当前 ： %d ";
constexpr const char* kWholeNowAndNext = "当前 ： %d   下一等级 ： %d ";
constexpr const char* kSecondsNow = "当前 ： %d.%d 秒";
constexpr const char* kSecondsNowAndNext = "当前 ： %d.%d 秒   下一等级 ： %d.%d 秒";
constexpr const char* kItemAndEffect = "%s : %s";   // an upgrade item's name and what it does

// The victory's summary under the gold: accuracy and headshots, the gold of the kills and shots.
constexpr const char* kAccuracyAndHeadshots = "命中率 %d%%    爆头 %d";
constexpr const char* kNoShotsAndHeadshots = "命中率 —    爆头 %d";   // won without a shot
constexpr const char* kKillGold = "击杀金币 +%lld";
constexpr const char* kKillGoldAndShotCost = "击杀金币 +%lld    射击花费 -%lld";

constexpr const char* kChapterAndGate = "第 %d 章 · 第 %d 关";   // the pre-game screen's gate
constexpr const char* kQuitQuestion = "要退出游戏吗？";          // Esc on the home screen
// The settings screen's strip in a window.
constexpr const char* kMusicVolume = "音乐";
constexpr const char* kEffectsVolume = "音效";
constexpr const char* kFullScreen = "全屏";

constexpr const char* kAll[] = {
    kOpensInArea,   kPercentNow,           kPercentNowAndNext,   kWholeNow, kWholeNowAndNext,     kSecondsNow,     kSecondsNowAndNext,
    kItemAndEffect, kAccuracyAndHeadshots, kNoShotsAndHeadshots, kKillGold, kKillGoldAndShotCost, kChapterAndGate, kQuitQuestion,
    kMusicVolume,   kEffectsVolume,        kFullScreen};

}   // namespace VqCodeTexts
