/*
 * Runs engine tests without a window, by resetting the engine's shared objects around each test
 * and driving the director by hand. The constructor installs log and assertion capture, then the
 * null renderer, the file paths and the random seed. Time moves only when a test ticks, and input
 * goes straight to the dispatchers. Scenes are dropped in `TearDown`, and the destructor undoes
 * the rest, ending with the temporary directory.
 */
#include "support/HeadlessFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/content/AnimationCache.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

namespace {
std::string makeTemporaryDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "outpost-test-XXXXXX").string();
    // The Xs are replaced in place by a unique suffix; if that fails, a fixed name is returned,
    // which is not created here.
    if (!mkdtemp(pattern.data())) return (fs::temp_directory_path() / "outpost-test").string() + "/";
    return pattern + "/";
}
// Caches and observers outlive scenes; a test must not see what an earlier one left there (frames
// holding textures of an old backend, observers of destroyed screens).
void forgetSharedState()
{
    engine::NotificationCenter::shared().reset();
    engine::AnimationCache::reset();
    engine::SpriteFrameCache::reset();
}
}   // namespace

HeadlessFixture::HeadlessFixture(std::string resourceDirectory, uint32_t seed)
    : m_resourceDirectory(std::move(resourceDirectory)), m_writableDirectory(makeTemporaryDirectory())
{
    // Installed first, so that lines logged during the resets below are captured too. Both hooks
    // hold `this` and must be removed before the fixture dies.
    engine::setLogSink([this](const std::string& line) { m_logLines.push_back(line); });
    engine::setAssertionHook([this](const engine::AssertionRecord& record) { m_assertions.push_back(record); });
    engine::Director::reset();
    // Comes after the director's reset, so the old scenes are dropped before the caches and
    // observers they may use.
    forgetSharedState();
    engine::Director::shared()->setRenderBackend(engine::createNullBackend());
    engine::AudioEngine::reset();
    engine::FileUtils::reset();
    engine::FileUtils::shared().setSearchPaths({m_resourceDirectory});
    engine::FileUtils::shared().setWritablePath(m_writableDirectory);
    engine::Random::shared().setSeed(seed);
}

// The scenes go before the log is printed, so lines written while they are torn down appear in it
// as well.
void HeadlessFixture::TearDown()
{
    engine::Director::reset();
    // The captured lines are the best clue to a failure; show them only then.
    if (HasFailure())
        for (const std::string& line : m_logLines) std::fprintf(stderr, "[log] %s\n", line.c_str());
}

HeadlessFixture::~HeadlessFixture()
{
    engine::Director::reset();
    // A backend a test installed may point into the test's members.
    engine::Director::shared()->setRenderBackend(engine::createNullBackend());
    forgetSharedState();
    // Drained while the hooks are still installed, so objects released here can still log into
    // this fixture's members.
    engine::AutoreleasePool::shared().drain();
    engine::FileUtils::reset();
    engine::setAssertionHook({});
    engine::setLogSink({});
    std::error_code error;
    fs::remove_all(m_writableDirectory, error);
}

void HeadlessFixture::tick(int count)
{
    // Each step is a fixed 1/60 s whatever the real time: 90 ticks make 1.5 s.
    for (int i = 0; i < count; ++i) engine::Director::shared()->tick(kTick);
}

void HeadlessFixture::runScene(engine::Scene* scene)
{
    engine::Director* director = engine::Director::shared();
    // A first scene has to be started; a later one replaces the running scene, and the tick below
    // lets the change take effect.
    if (director->sceneCount() == 0)
        director->runWithScene(scene);
    else
        director->replaceScene(scene);
    tick();
}

void HeadlessFixture::drawFrame()
{
    engine::Director::shared()->drawScene();
}

void HeadlessFixture::touchDown(float x, float y, int id)
{
    engine::Director::shared()->getTouchDispatcher().touchBegan(id, {x, y});
}

void HeadlessFixture::touchMove(float x, float y, int id)
{
    engine::Director::shared()->getTouchDispatcher().touchMoved(id, {x, y});
}

void HeadlessFixture::touchUp(float x, float y, int id)
{
    engine::Director::shared()->getTouchDispatcher().touchEnded(id, {x, y});
}

void HeadlessFixture::tap(float x, float y, int id)
{
    // No tick passes between down and up, so timers and actions started by the tap need a later
    // `tick`.
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void HeadlessFixture::back()
{
    engine::Director::shared()->getKeypadDispatcher().dispatchBack();
}

bool HeadlessFixture::logged(const std::string& fragment) const
{
    // Searches only what was captured since the last `clearLog`; case matters.
    for (const std::string& line : m_logLines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
