#pragma once
#include <ctime>
#include <optional>
#include <string>

namespace engine {

// The local date and time the game believes, for the daily features. The real local time unless
// the host (or a test) fixes it; a fixed clock does not advance.
class LocalClock {
public:
    static LocalClock& shared();
    static void reset();   // tests: back to the real local time

    std::tm now() const;                      // broken-down local time, as std::localtime gives
    void setFixed(const std::tm& dateTime);   // normalised (weekday and day of year filled in)
    bool isFixed() const { return m_fixed.has_value(); }

    // "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"; nothing for text that is not a real calendar date.
    static std::optional<std::tm> parse(const std::string& text);

private:
    std::optional<std::tm> m_fixed;
};

}   // namespace engine
