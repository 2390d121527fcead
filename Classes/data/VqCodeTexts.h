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
constexpr const char* kItemAndEffect = "%s : %s";      // an upgrade item's name and what it does

constexpr const char* kAll[] = {kOpensInArea,     kPercentNow,        kPercentNowAndNext, kWholeNow, kWholeNowAndNext,
                                kSecondsNow,      kSecondsNowAndNext, kItemAndEffect};

} // namespace VqCodeTexts
