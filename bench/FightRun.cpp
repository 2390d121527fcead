/*
 * Launches the real game on a chosen gate and drives it frame by frame under fixed conditions. The
 * constructor resets the game's singletons, fixes the seed and the date, picks the backends and
 * launches; each step then lets the bot touch the screen and ticks the director. The destructor
 * takes the scene, application and backends down again. All of this state is shared by the
 * process, so one run must end before the next begins, and the free functions at the end read
 * whichever scene is running.
 */
#include "FightRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "balance/BalanceCampaign.h"
#include "DesktopHost.h"
#include "GameApplication.h"
#include "data/VqDBManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqGameScene.h"
#include "profile/VqSaveFile.h"
#include "ui/VqAnimateFactory.h"

namespace bench {

namespace {

// The game's singletons as a new process has them.
void forgetTheLastFight()
{
    VqSoundManager::reset();
    VqGameManager::reset();
    VqSaveFile::reset();
    VqDBManager::reset();
    VqAnimateFactory::reset();
}

// The balance run's maxed player for `gate`, written where the game reads its profile.
void writeMaxedProfile(unsigned gate, const std::filesystem::path& file)
{
    const std::vector<balance::Gate> gates = balance::readCampaign();
    // An unknown gate ends on the last index: with three gates and no match, 2.
    std::size_t index = 0;
    while (index + 1 < gates.size() && gates[index].id != gate) ++index;
    const std::vector<uint8_t> bytes = VqSaveFile::encode(balance::makeProfile(balance::Profile::Maxed, gates, index));
    // Dropped again so that the launch builds its own, whatever making the profile left there.
    VqDBManager::reset();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int countDrawn(engine::Node* node)
{
    // A hidden node takes its whole subtree out of the count, even children that are visible
    // themselves.
    if (!node->isVisible()) return 0;
    int count = 1;
    for (engine::Node* child : node->getChildren()) count += countDrawn(child);
    return count;
}

}   // namespace

void useBenchContent()
{
    engine::FileUtils::shared().setSearchPaths({OUTPOST_RESOURCES});
}

const char* playerName(Player player)
{
    return player == Player::New ? "new" : "maxed";
}

FightRun::FightRun(unsigned gate, Player player, Host host)
{
    // The game's log lines would bury the figures; a line costs the same whether it is shown.
    engine::setLogSink([](const std::string&) {});
    // A folder of each process's own, so that scans can run side by side.
    const auto save = std::filesystem::temp_directory_path() / ("outpost-fight-bench-" + std::to_string(getpid()));
    // Fights in one process share this folder, so an earlier fight's save must go or a new player
    // would inherit it.
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    useBenchContent();
    engine::FileUtils::shared().setWritablePath(save.string());
    forgetTheLastFight();
    // Must be on disk before the launch below; a new player simply has no file.
    if (player == Player::Maxed) writeMaxedProfile(gate, save / VqSaveFile::kProfileName);
    engine::Random::shared().setSeed(1);
    engine::LocalClock::shared().setFixed(*engine::LocalClock::parse("2026-03-01"));
    const bool window = host == Host::Window;
    engine::Director::shared()->setRenderBackend(window ? engine::createSdlOffscreenBackend() : engine::createNullBackend());
    engine::AudioEngine::shared().setBackend(std::make_unique<engine::RecordingBackend>());
    desktop::setPreloadsFights(window);
    m_application = desktop::createGameApplication(gate);
    m_application->applicationDidFinishLaunching();
    // Switched on only after the launch, which therefore runs with the setting still off.
    desktop::setSavesInBackground(window);
}

FightRun::~FightRun()
{
    desktop::setSavesInBackground(false);
    desktop::setPreloadsFights(false);
    engine::Director::reset();
    m_application.reset();
    engine::AudioEngine::shared().setBackend(nullptr);
    // Frees what the scene and application left to the pool, so nothing is carried into the next
    // run.
    engine::AutoreleasePool::shared().drain();
    engine::setLogSink({});
}

bool FightRun::step()
{
    // Taken before the tick, so the deciding frame still returns true: a fight won in frame 500
    // ends the loop at 501.
    const std::optional<VqFightView> fight = view();
    playBot();
    tick();
    return m_frame < kLongestFight && (!fight || fight->result == VqFightView::Result::Running);
}

void FightRun::playBot()
{
    const std::optional<VqFightView> fight = view();
    // The counter moves only in tick, so the coming frame is m_frame + 1.
    for (const desktop::InputEvent& event : m_bot.decide(m_frame + 1, fight ? &*fight : nullptr)) desktop::deliverInput(event);
}

void FightRun::tick()
{
    ++m_frame;
    engine::Director::shared()->tick(kTick);
}

// Ignores step's answer and so runs on past the fight's end; a frame already reached does nothing.
void FightRun::stepTo(unsigned long frame)
{
    while (m_frame < frame) step();
}

std::optional<VqFightView> FightRun::view() const
{
    return desktop::fightViewOf(engine::Director::shared()->getRunningScene());
}

int FightRun::liveMonsters() const
{
    int live = 0;
    if (const auto fight = view())
        for (const auto& monster : fight->monsters) live += monster.active;
    return live;
}

VqGameScene* runningBattle()
{
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    if (!scene) return nullptr;
    // Only the scene's direct children are searched.
    for (engine::Node* child : scene->getChildren())
        if (auto* battle = dynamic_cast<VqGameScene*>(child)) return battle;
    return nullptr;
}

int drawnNodes()
{
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    return scene ? countDrawn(scene) : 0;
}

std::size_t loadedPictures()
{
    return engine::TextureCache::shared().size();
}

}   // namespace bench
