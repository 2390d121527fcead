#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

namespace engine {
class Scene;
}

// Base of every test that builds nodes: a fresh director with the null renderer and the recording
// audio backend, file utilities searching one resource directory (the engine's own test files unless
// told) and writing into a new temporary directory, a fixed random seed, and every log line
// captured. Setup happens in the constructor, so fixtures that override SetUp need not call the
// base. TearDown drops the scenes while the derived fixture's members still exist (their nodes may
// write to them on exit); the destructor does the rest, and drops the scenes too if a derived
// TearDown did not call this one. A failing test prints the log lines it captured.
class HeadlessFixture : public ::testing::Test {
public:
    static constexpr float kTick = 1.0f / 60;

protected:
    explicit HeadlessFixture(std::string resourceDirectory = OUTPOST_FIXTURES "/engine", uint32_t seed = 1);
    ~HeadlessFixture() override;
    void TearDown() override;

    // Time: whole ticks of 1/60 s through the director (scene changes, timers, actions, pool).
    void tick(int count = 1);
    // Runs `scene` as the only scene and ticks once so that it has entered.
    void runScene(engine::Scene* scene);
    void drawFrame();

    // Input in design space, one finger (id 0) unless told.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);   // down and up at the same point
    void back();

    // Captured output
    const std::vector<std::string>& logLines() const { return m_logLines; }
    bool logged(const std::string& fragment) const;   // some line contains it
    void clearLog()
    {
        m_logLines.clear();
        m_assertions.clear();
    }
    // Assertion messages (also logged as lines), with their operation, source and line.
    const std::vector<engine::AssertionRecord>& assertions() const { return m_assertions; }

    const std::string& writableDirectory() const { return m_writableDirectory; }
    const std::string& resourceDirectory() const { return m_resourceDirectory; }

private:
    std::string m_resourceDirectory;
    std::string m_writableDirectory;
    std::vector<std::string> m_logLines;
    std::vector<engine::AssertionRecord> m_assertions;
};
