#pragma once
#include <string>

#include "support/HeadlessFixture.h"

// A headless fixture for the game's own classes: every game singleton (registry, profile, save
// file, fight state, sound manager) starts fresh and is dropped afterwards. By default the game
// data is the built campaign; `withTables("fight")` compiles tests/fixtures/fight/tables instead.
class GameFixture : public HeadlessFixture {
protected:
    explicit GameFixture(std::string resourceDirectory = OUTPOST_RESOURCES);
    ~GameFixture() override;

    // Compiles the tables of tests/fixtures/<name>/tables into a new temporary resource root.
    static std::string withTables(const std::string& name);
};
