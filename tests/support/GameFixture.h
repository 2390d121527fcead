#pragma once
#include <ctime>
#include <string>

#include "engine/base/Ref.h"
#include "support/HeadlessFixture.h"

namespace engine {
class Layer;
}

// Counts the presses of the button it handles.
class PressCounter : public engine::Ref {
public:
    void onPress(engine::Ref*) { ++presses; }
    int presses = 0;
};

// A local date and time for the injectable clock (month and day as on a calendar).
inline std::tm localDate(int year, int month, int day, int hour = 12)
{
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = hour;
    return t;
}

// A headless fixture for the game's own classes: every game singleton (registry, profile, save
// file, fight state, sound manager) starts fresh and is dropped afterwards. By default the game
// data is the built campaign; `withTables("fight")` compiles tests/fixtures/fight/tables instead.
class GameFixture : public HeadlessFixture {
protected:
    explicit GameFixture(std::string resourceDirectory = OUTPOST_RESOURCES);
    ~GameFixture() override;

    // Compiles the tables of tests/fixtures/<name>/tables into a new temporary resource root.
    static std::string withTables(const std::string& name);

    // Runs a scene whose screen has one full-screen button, registered before any dialog opened
    // over it, as a real screen's buttons are: a modal dialog must keep `underneath` at zero.
    engine::Layer* runScreenUnderDialogs();
    // After a screen was read: no layout fault was logged and no member had the wrong kind. Then
    // forgets the lines, so that a test reads only what comes next.
    void expectCleanLayoutRead();
    PressCounter underneath;
};
