/*
 * Starts fights inside a test and gives access to them while they run. The fixture keeps no
 * pointer to the battle: scene() looks it up in the running scene on each call, and player(),
 * view() and placeMonster() all go through it. Tests that use their own tables call
 * withBattleTables() to build the resource root, then start a gate, place monsters and advance
 * time with tickSeconds().
 */
#include "support/BattleFixture.h"

#include <cmath>
#include <filesystem>

#include "app/VqGameManager.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "data/VqDBManager.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

BattleFixture::BattleFixture(std::string resourceDirectory) : GameFixture(std::move(resourceDirectory))
{
    // Fixture tables live in a root of their own; the campaign's pictures and layouts come after it.
    if (this->resourceDirectory() != OUTPOST_RESOURCES) engine::FileUtils::shared().addSearchPath(OUTPOST_RESOURCES);
}

std::string BattleFixture::withBattleTables()
{
    const std::string root = withTables(
        "battle", {"weapon", "bullet", "monster", "skill", "copy", "gate", "wave", "buff", "scene", "eff", "shop", "sound", "prop"});
    const fs::path maps = fs::path(root) / "res" / "map";
    const fs::path source = fs::path(OUTPOST_FIXTURES) / "battlemap";
    std::error_code error;
    fs::create_directories(maps, error);
    fs::copy_file(source / "two_roads_bare.tmx", maps / "901.tmx", fs::copy_options::overwrite_existing, error);
    fs::copy_file(source / "field.tmx", maps / "902.tmx", fs::copy_options::overwrite_existing, error);
    fs::copy_file(source / "tile.png", maps / "tile.png", fs::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << error.message();
    return root;
}

VqGameScene* BattleFixture::startFight(unsigned gateId)
{
    // The scene takes no gate argument, so the shared manager must hold the gate before the scene
    // is obtained.
    VqGameManager::sharedGameManager()->setGateId(gateId);
    runScene(VqGameScene::getInstance());
    return scene();
}

VqGameScene* BattleFixture::startSteadyFight(unsigned gateId)
{
    VqGameScene* battle = startFight(gateId);
    // Zeroed in the profile once the fight has started; startFight() alone leaves both rates as
    // they were.
    if (VqPlayerInfo* player = profile()) player->getLocalInfo()->mDodgeRate = player->getLocalInfo()->mAntiInjuryRate = 0;
    recordedAudio().clear();
    return battle;
}

VqGameScene* BattleFixture::scene() const
{
    engine::Scene* running = engine::Director::shared()->getRunningScene();
    if (!running) return nullptr;
    // Only direct children are searched; a battle nested deeper gives null.
    for (engine::Node* child : running->getChildren())
        if (auto* battle = dynamic_cast<VqGameScene*>(child)) return battle;
    return nullptr;
}

VqPlayer* BattleFixture::player() const
{
    VqGameScene* battle = scene();
    return battle ? battle->getPlayer() : nullptr;
}

VqPlayerInfo* BattleFixture::profile() const
{
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}

VqFightView BattleFixture::view() const
{
    VqGameScene* battle = scene();
    return battle ? battle->view() : VqFightView{};
}

void BattleFixture::tickSeconds(float seconds)
{
    // Rounds up to whole ticks, less a small allowance for float error: a quotient of 60.0005
    // gives 60 ticks, 60.5 gives 61.
    tick(static_cast<int>(std::ceil(seconds / kTick - 1e-3f)));
}

// Needs a running fight, since scene() is used here without a null check. A buffId of 0 means no
// buff.
VqMonster* BattleFixture::placeMonster(const MONSTER_LOCAL_INFO& record, engine::Vec2 at, int buffId)
{
    VqLocalMonsterInfo* info = VqLocalMonsterInfo::create();
    // Points at the fixture's own copy, so the caller may pass a temporary record.
    info->setLocalInfo(&m_monsterRecords.emplace_back(record));
    VqMonster* monster = VqMonster::getInstance(scene());
    monster->setLocalInfo(info);
    if (buffId) monster->carryBuff(buffId);
    monster->setPosition(at);
    scene()->getMonsterArray().add(monster);
    scene()->getGameNode()->addChild(monster);
    monster->activate();
    return monster;
}
