#pragma once
#include <ctime>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/RecordingBackend.h"
#include "engine/base/Ref.h"
#include "support/HeadlessFixture.h"

namespace engine {
class Layer;
class MenuItem;
class Node;
}   // namespace engine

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
// data is the built campaign; `withTables("fight", {"gate", "wave"})` compiles those tables of
// tests/fixtures/fight/tables instead.
class GameFixture : public HeadlessFixture {
protected:
    explicit GameFixture(std::string resourceDirectory = OUTPOST_RESOURCES);
    ~GameFixture() override;

    // Compiles the named tables of tests/fixtures/<name>/tables into a new temporary resource root.
    // The others are empty files, so that they hide the tables of any root searched after this
    // one; the registry logs each as empty and goes on.
    static std::string withTables(const std::string& name, std::initializer_list<const char*> tables);

    // Runs a scene whose screen has one full-screen button, registered before any dialog opened
    // over it, as a real screen's buttons are: a modal dialog must keep `underneath` at zero.
    engine::Layer* runScreenUnderDialogs();
    // After a screen was read: no layout fault was logged and no member had the wrong kind. Then
    // forgets the lines, so that a test reads only what comes next.
    void expectCleanLayoutRead();

    // The first node of the tree under `root`, itself included, depth first in child order, that
    // `match` accepts; null if none.
    static engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& match);
    // The node a layout bound as `member` ("pMenu").
    static engine::Node* findMember(engine::Node* root, const std::string& member);
    // The first button whose layout handler is `handler` ("onPrizeEvent").
    static engine::MenuItem* findButton(engine::Node* root, const std::string& handler);

    // The picture of the short tip over the running scene ("res/ui/tip/..."), "" when none shows.
    static std::string shortTip();

    // The recording audio backend that every fixture starts with.
    static engine::RecordingBackend& recordedAudio();
    // The sound files it was asked to play, in order, by name without folder ("80003.wav").
    static std::vector<std::string> playedSounds(engine::AudioCall::Kind kind = engine::AudioCall::Kind::PlayEffect);
    // How often it was asked to play `sound` ("80003.wav").
    static int timesPlayed(const std::string& sound, engine::AudioCall::Kind kind = engine::AudioCall::Kind::PlayEffect);

    PressCounter underneath;
};
