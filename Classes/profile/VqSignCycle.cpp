/*
 * Decides which day of the sign-in cycle applies by comparing the stored prize date with today.
 * Dates are stored as decimal words but compared as day numbers, because neighbouring days can be
 * far apart as words: 20240229 and 20240301 differ by 72. bringToToday judges the state, and
 * markTaken records the date that the next judgement starts from.
 */
#include "profile/VqSignCycle.h"

#include "profile/VqPlayerInfo.h"

namespace {

bool isLeapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int64_t year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (month 1-12).
int64_t daysFromCivil(int64_t year, int month, int day)
{
    // January and February count towards the year before, so that a leap day falls at the end of
    // its year.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the year becomes 1969, era 4, year of era 369 and day of year 306, so 584388
    // + 135080 - 719468 gives 0.
    return era * 146097 + dayOfEra - 719468;
}

}   // namespace

int32_t VqSignCycle::dateWord(const std::tm& day)
{
    return int32_t((day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday);
}

bool VqSignCycle::dayNumber(int32_t word, int64_t& days)
{
    const int64_t year = word / 10000;
    const int month = word / 100 % 100, day = word % 100;
    // The month is checked before daysInMonth uses it as a table index.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
    days = daysFromCivil(year, month, day);
    return true;
}

void VqSignCycle::bringToToday(PLAYER_LOCAL_INFO& info, const std::tm& today)
{
    int64_t todayNumber = 0, lastNumber = 0;
    const bool known = dayNumber(dateWord(today), todayNumber) && dayNumber(info.mLastSignDate, lastNumber) && info.mSignDayIdx >= 0 &&
                       info.mSignDayIdx < kDays;
    if (known && lastNumber == todayNumber) {
        info.mIsSigned = 1;
    } else if (known && lastNumber + 1 == todayNumber) {
        // Only the first judgement of the day moves on: it clears the flag that a prize set.
        if (info.mIsSigned == 1) info.mSignDayIdx = (info.mSignDayIdx + 1) % kDays;
        info.mIsSigned = 0;
    } else {
        info.mSignDayIdx = 0;
        info.mIsSigned = 0;
    }
}

void VqSignCycle::markTaken(PLAYER_LOCAL_INFO& info, const std::tm& today)
{
    // The index stays put here; bringToToday moves it on the next day, when it finds this flag
    // set.
    info.mIsSigned = 1;
    info.mLastSignDate = dateWord(today);
}
