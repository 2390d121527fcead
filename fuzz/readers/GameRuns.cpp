// Runs of the game's readers: the save, the data tables, the battle map and the layouts, each
// followed to the screens and the fight that use what was read.
#include <cstdio>
#include <string>
#include <vector>

#include "app/VqLanguageSetting.h"
#include "battle/VqMap.h"
#include "data/VqCodeTexts.h"
#include "menu/VqSetUpUi.h"
#include "data/VqDBManager.h"
#include "data/VqRecords.h"
#include "data/VqResourcePaths.h"
#include "engine/content/LayoutReader.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "readers/FuzzWorld.h"
#include "readers/GameTour.h"
#include "readers/Runs.h"
#include "ui/VqLayoutBinding.h"

namespace fuzzing {

namespace {

constexpr int kFightFrames = 240;   // the count-down, the first wave walking in, the first shots and kills

// The first gate of the table, the one a new player meets.
unsigned firstGate()
{
    const auto& gates = VqDBManager::sharedDBManager()->getLocalArray<VqLocalGateInfo>();
    for (const auto& gate : gates)
        if (gate->getLocalInfo()) return static_cast<unsigned>(gate->getLocalInfo()->mId);
    return 0;
}

}   // namespace

void readSaveFile(const uint8_t* data, std::size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    PLAYER_LOCAL_INFO info;
    if (VqSaveFile::decode(bytes, info)) {
        // What the writer makes of a whole profile, the reader reads back the same.
        const std::vector<uint8_t> written = VqSaveFile::encode(info);
        PLAYER_LOCAL_INFO again;
        if (!VqSaveFile::decode(written, again) || VqSaveFile::encode(again) != written) __builtin_trap();
    }
    const ScratchFile save(writableDirectory(), "user.sys", data, size);
    tourTheMenus();
}

void readTable(const uint8_t* data, std::size_t size)
{
    if (size == 0) return;
    forgetGame();   // the registry of an earlier run holds other tables
    const VqTableInfo& table = kVqTables[data[0] % std::size(kVqTables)];
    const ScratchFile records(overlayDirectory(), vqTableFile(table), data + 1, size - 1);
    tourTheMenus();
    const unsigned gate = firstGate();
    if (gate != 0) fightGate(gate, kFightFrames);
    forgetGame();   // no later run may meet these tables
}

// The map changes no table: the registry loaded for the first input serves every later one.
void readBattleMap(const uint8_t* data, std::size_t size)
{
    const unsigned gate = firstGate();
    const VqLocalGateInfo* info = VqDBManager::sharedDBManager()->getLocalGateInfoById(static_cast<int>(gate));
    const std::string path = VqResourcePaths::battleMap(info ? static_cast<int>(info->getLocalInfo()->mMapId) : 1);
    const ScratchFile map(overlayDirectory(), path, data, size);
    if (VqMap* battleMap = VqMap::getInstance(path.c_str())) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(battleMap);
        engine::Director::shared()->runWithScene(scene);
        engine::Director::shared()->drawScene();
        for (std::size_t id = 0; id <= battleMap->getRoads().size(); ++id) battleMap->getRoadById(int(id));
        for (std::size_t id = 0; id <= battleMap->getObstalces().size(); ++id)
            VqMap::isPtInPolygon({400, 240}, battleMap->getObstacleById(int(id)));
        for (std::size_t id = 0; id <= battleMap->getScales().size(); ++id) battleMap->getScaleById(int(id));
        forgetAllButTables();
        if (gate != 0) fightGate(gate, kFightFrames);
    }
    forgetAllButTables();
}

void readLayout(const uint8_t* data, std::size_t size)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createWithDefaults();
    vqRegisterGameLoaders(library);
    engine::Ptr<engine::LayoutReader> reader = engine::LayoutReader::create(library);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Node* root = reader->readFromText(text, "ccb/fuzz.ccbi")) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        engine::Director& director = *engine::Director::shared();
        director.runWithScene(scene);
        // A few taps over the canvas reach the buttons of whatever screen it is.
        for (int tap = 0; tap < 8; ++tap) {
            director.tick(1.0f / 60);
            const engine::Vec2 at{float(100 + 90 * tap), float(60 + 50 * tap)};
            director.getTouchDispatcher().touchBegan(0, at);
            director.getTouchDispatcher().touchEnded(0, at);
            director.drawScene();
        }
    }
    forgetGame();
}

void readCatalog(const uint8_t* data, std::size_t size)
{
    // Where the game finds the English catalogue, over the built one.
    const ScratchFile catalog(overlayDirectory(), "locale/en.mo", data, size);
    VqLanguageSetting::apply(VqLanguage::English);
    // Every text of the code formatted as the game formats it: strings where the source takes
    // strings, numbers where it takes numbers, whatever the catalogue says.
    for (const char* source : VqCodeTexts::kAll) {
        const std::string format = VqTexts::shared()->codeText(source);
        char line[256];
        if (VqTexts::conversionsOf(source).find('s') != std::string::npos)
            std::snprintf(line, sizeof line, format.c_str(), "a", "b");
        else
            std::snprintf(line, sizeof line, format.c_str(), 1, 2, 3, 4);
    }
    VqDBManager* db = VqDBManager::sharedDBManager();
    for (const auto& skill : db->getLocalArray<VqLocalSkillInfo>())
        VqTexts::shared()->tableText("skill", skill->getLocalInfo()->mId, "mName", skill->getLocalInfo()->mName);
    if (VqSetUpUi* dialog = VqSetUpUi::getInstance()) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(dialog);
        engine::Director::shared()->runWithScene(scene);
        engine::Director::shared()->tick(1.0f / 60);
        engine::Director::shared()->drawScene();
    }
    VqLanguageSetting::apply(VqLanguage::Chinese);
    forgetGame();
}

}   // namespace fuzzing
