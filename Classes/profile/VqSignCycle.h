#pragma once
#include <cstdint>
#include <ctime>

struct PLAYER_LOCAL_INFO;

// The seven-day sign-in cycle as the profile keeps it: mSignDayIdx (the day of the cycle, 0 to 6),
// mIsSigned (that day's prize taken) and mLastSignDate (the calendar day of the last prize taken).
// Only a prize moves the cycle's date, so judging the same day twice never moves the cycle twice.
class VqSignCycle {
public:
    static constexpr int kDays = 7;

    // Where the cycle stands today: the day after the last prize moves on by one (after the
    // seventh day, back to the first) with nothing taken yet; the day of the last prize keeps its
    // day, taken; any other day (a gap, a clock turned back, no prize ever) starts at the first.
    static void bringToToday(PLAYER_LOCAL_INFO& info, const std::tm& today);
    // The current day's prize is taken today.
    static void markTaken(PLAYER_LOCAL_INFO& info, const std::tm& today);

    // A calendar day as stored in mLastSignDate (YYYYMMDD); the day number (days since 1970-01-01)
    // of such a word, or nothing when the word is no real date (0 among them).
    static int32_t dateWord(const std::tm& day);
    static bool dayNumber(int32_t word, int64_t& days);
};
