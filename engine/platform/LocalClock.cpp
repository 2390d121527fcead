/*
 * Supplies the local date and time, either from the system or from a fixed value held in one
 * shared object. Text is checked strictly by parse, which returns a complete broken-down time;
 * setFixed stores such a value and now() hands it out until reset.
 */
#include "engine/platform/LocalClock.h"

#include <cstdio>

namespace engine {

namespace {
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Weekday and day of year from the calendar fields alone, without the process's time zone.
void fillDerivedFields(std::tm& t)
{
    const int year = t.tm_year + 1900;
    int dayOfYear = t.tm_mday - 1;
    for (int month = 1; month < t.tm_mon + 1; ++month) dayOfYear += daysInMonth(year, month);
    t.tm_yday = dayOfYear;
    // Days since 1970-01-01 (a Thursday), valid for any Gregorian year.
    const int y = year - 1;
    // Counts from 1969, the last full year before the epoch, adding leap days. For 2024-03-01, y
    // is 2023: 19710 + 13 - 1 + 1 = 19723, plus day of year 60 gives 19783.
    const long daysBeforeYear = 365L * (y - 1969) + (y / 4 - 1969 / 4) - (y / 100 - 1969 / 100) + (y / 400 - 1969 / 400);
    const long days = daysBeforeYear + dayOfYear;
    // Adding 4 makes day 0 a Thursday, and adding 7 keeps dates before 1970 from going negative:
    // 19783 % 7 is 1, giving 5, Friday; day -1 gives 3, Wednesday.
    t.tm_wday = static_cast<int>(((days % 7) + 7 + 4) % 7);
    t.tm_isdst = -1;
}
}   // namespace

LocalClock& LocalClock::shared()
{
    static LocalClock clock;
    return clock;
}

void LocalClock::reset()
{
    shared().m_fixed.reset();
}

std::tm LocalClock::now() const
{
    if (m_fixed) return *m_fixed;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void LocalClock::setFixed(const std::tm& dateTime)
{
    std::tm fixed = dateTime;
    // Only weekday, day of year and the daylight saving flag are recomputed; the rest is taken as
    // given, so tm_mon must be 0 to 11.
    fillDerivedFields(fixed);
    m_fixed = fixed;
}

std::optional<std::tm> LocalClock::parse(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    const bool dateOnly = text.size() == 10;
    const bool withTime = text.size() == 19;
    if (!dateOnly && !withTime) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        const char expected = i == 10 ? 'T' : (i == 13 || i == 16 ? ':' : '-');
        // Rejects the signs and spaces that sscanf would accept in a number.
        if (separator ? text[i] != expected : (text[i] < '0' || text[i] > '9')) return std::nullopt;
    }
    if (dateOnly) {
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) != 3) return std::nullopt;
    } else if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &consumed) != 6) {
        return std::nullopt;
    }
    // The month is checked before daysInMonth uses it as an index.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    fillDerivedFields(t);
    return t;
}

}   // namespace engine
