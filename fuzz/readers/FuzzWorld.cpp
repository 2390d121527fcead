/*
 * Builds the surroundings that reader runs share in one process and clears them between inputs.
 * prepareWorld() has to come first, because both folder names are empty until it has made the
 * folders. A run then lays its input down with a ScratchFile, lets the reader find it by path, and
 * finishes with one of the two forget functions. Those share one reset of the singletons and
 * differ in what happens to the table registry.
 */
#include "readers/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "data/VqDBManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/content/AnimationCache.h"
#include "engine/content/BitmapFont.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "profile/VqSaveFile.h"
#include "readers/ReaderRuns.h"
#include "ui/VqAnimateFactory.h"

namespace fs = std::filesystem;

namespace fuzzing {

namespace {

struct World {
    std::string overlay;
    std::string writable;
};

World& world()
{
    static World instance;
    return instance;
}

// In memory where the system has it: the game syncs every save to disk, and a run saves often.
fs::path scratchRoot()
{
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

std::string makeTemporaryDirectory(const char* name)
{
    // mkdtemp() replaces the X's in place, so the string has to be writable. The closing slash
    // lets callers append a relative path directly.
    std::string pattern = (scratchRoot() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "fuzzing: cannot make a scratch folder in %s\n", scratchRoot().c_str());
        std::abort();
    }
    return pattern + "/";
}

}   // namespace

const std::string& overlayDirectory()
{
    return world().overlay;
}
const std::string& writableDirectory()
{
    return world().writable;
}

void prepareWorld(const std::string& resources)
{
    // A second call keeps the folders already made and only sets the sinks, paths and backends
    // again.
    if (world().overlay.empty()) {
        world().overlay = makeTemporaryDirectory("outpost-fuzz-overlay");
        world().writable = makeTemporaryDirectory("outpost-fuzz-save");
        // The folders go when the process ends, however many runs it made.
        std::atexit([] {
            // world() was built before this handler was registered, so its strings outlive the
            // handler at exit.
            std::error_code error;
            fs::remove_all(world().overlay, error);
            fs::remove_all(world().writable, error);
        });
    }
    // Quiet, for speed, unless a replay asks to see what the readers said.
    if (std::getenv("OUTPOST_FUZZ_LOG"))
        engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "[log] %s\n", line.c_str()); });
    else
        engine::setLogSink([](const std::string&) {});
    engine::setAssertionHook([](const engine::AssertionRecord&) {});
    // The overlay comes first so that a run's file hides a built one with the same relative path.
    engine::FileUtils::shared().setSearchPaths({world().overlay, resources});
    engine::FileUtils::shared().setWritablePath(world().writable);
    engine::Director::shared()->setRenderBackend(engine::createNullBackend());
    engine::AudioEngine::shared().setBackend(std::make_unique<engine::RecordingBackend>(engine::RecordingBackend::Keep::PlaysOnly));
}

ScratchFile::ScratchFile(const std::string& folder, const std::string& relativePath, const uint8_t* bytes, std::size_t size)
    : m_path(folder + relativePath)
{
    // A path such as font/fuzz.fnt needs its subfolder, which stays behind when the file goes.
    fs::create_directories(fs::path(m_path).parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // a reader opens the file.
    std::ofstream(m_path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
}

ScratchFile::~ScratchFile()
{
    // The file may already be gone, as the forget functions empty the writable folder. With an
    // error code that passes quietly, and nothing throws from the destructor.
    std::error_code error;
    fs::remove(m_path, error);
}

namespace {
// Everything but the registry.
void forgetAllButTheRegistry()
{
    engine::Director::reset();
    engine::AudioEngine::shared().setBackend(std::make_unique<engine::RecordingBackend>(engine::RecordingBackend::Keep::PlaysOnly));
    VqSoundManager::reset();
    VqGameManager::reset();
    VqSaveFile::reset();
    VqAnimateFactory::reset();
    engine::NotificationCenter::shared().reset();
    engine::AnimationCache::reset();
    engine::BitmapFont::purgeCache();
    std::error_code error;
    // Removes what is inside the folder but not the folder itself, whose path later runs still
    // use.
    for (const auto& entry : fs::directory_iterator(world().writable, error)) fs::remove_all(entry.path(), error);
}
}   // namespace

void forgetGame()
{
    forgetAllButTheRegistry();
    VqDBManager::reset();
    // Drained after the resets, so that objects autoreleased during them go too.
    engine::AutoreleasePool::shared().drain();
}

void forgetAllButTables()
{
    forgetAllButTheRegistry();
    // Loaded only once the writable folder is empty, so no save of this input reaches the new
    // profile.
    VqDBManager::sharedDBManager()->loadPlayerInfo();
    engine::AutoreleasePool::shared().drain();
}

}   // namespace fuzzing
