/*
 * Gives tests of the game's classes freshly reset singletons, and helpers to compile small data
 * sets, search the node tree and read what was played. The base constructor runs first and points
 * the file utilities at the resource root; the singletons are reset after that, and again in the
 * destructor before a temporary root is deleted. The member and button searches share one
 * depth-first walk, and the sound queries read the calls kept by the recording audio backend.
 */
#include "support/GameFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "data/VqDBManager.h"
#include "data/VqRecords.h"
#include "app/VqGameManager.h"
#include "profile/VqSaveFile.h"
#include "app/VqSoundManager.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqShortTip.h"
#include "app/VqLanguageSetting.h"
#include "content/ContentSteps.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace {

void resetGame()
{
    VqSoundManager::reset();
    VqGameManager::reset();
    VqSaveFile::reset();
    VqDBManager::reset();
    VqAnimateFactory::reset();
    // The language is set, not dropped, so a test starts in Chinese whatever an earlier one chose.
    VqLanguageSetting::apply(VqLanguage::Chinese);
}

}   // namespace

GameFixture::GameFixture(std::string resourceDirectory) : HeadlessFixture(std::move(resourceDirectory))
{
    resetGame();
}

GameFixture::~GameFixture()
{
    resetGame();
    // Roots made by withTables live in the temporary folder; the built campaign is never removed.
    const std::filesystem::path root = resourceDirectory();
    // `rfind` from position 0 is a prefix test: a root such as outpost-fight-a1B2c3 directly in
    // the temporary folder is deleted, any other is left alone. The error code keeps a failed
    // removal from throwing out of the destructor.
    if (root.parent_path() == std::filesystem::temp_directory_path() && root.filename().string().rfind("outpost-", 0) == 0) {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
}

std::string GameFixture::withTables(const std::string& name, std::initializer_list<const char*> tables)
{
    // `mkdtemp` creates the directory and writes its unique name over the Xs, so `pattern` holds
    // the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / ("outpost-" + name + "-XXXXXX")).string();
    const std::string root = mkdtemp(pattern.data()) ? pattern : std::string();
    EXPECT_FALSE(root.empty());
    // The loop below walks `kVqTables`, so a misspelt stem would match nothing there and its table
    // would silently stay empty.
    for (const char* stem : tables) EXPECT_NE(vqFindTable(stem), nullptr) << "no table " << stem;
    const ContentPaths paths{std::string(OUTPOST_FIXTURES) + "/" + name, root};
    std::filesystem::create_directories(paths.out / "data");
    for (const VqTableInfo& table : kVqTables) {
        // The `string_view` makes this compare the text of the stems, not their addresses.
        if (std::any_of(tables.begin(), tables.end(), [&](std::string_view stem) { return stem == table.stem; }))
            EXPECT_TRUE(buildTable(table, paths)) << table.stem;
        else
            std::ofstream(paths.out / vqTableFile(table));
    }
    return root;
}

engine::Layer* GameFixture::runScreenUnderDialogs()
{
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    // The button presses the fixture's own member, so the scene has to be gone before the
    // fixture's members are destroyed.
    engine::MenuItem* button = engine::MenuItem::create(&underneath, engine::menuHandler(&PressCounter::onPress));
    button->setContentSize({800, 480});
    button->setPosition(400, 240);
    screen->addChild(engine::Menu::create({button}));
    runScene(scene);
    return screen;
}

void GameFixture::expectCleanLayoutRead()
{
    EXPECT_FALSE(logged("layout ")) << "the layout reads without a fault";
    for (const engine::AssertionRecord& record : assertions()) EXPECT_NE(record.operation, "bindLayoutMember") << record.message;
    clearLog();
}

engine::Node* GameFixture::findNode(engine::Node* root, const std::function<bool(engine::Node*)>& match)
{
    // A null root comes back as null, which the callers read as not found.
    if (!root || match(root)) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNode(child, match)) return found;
    return nullptr;
}

engine::Node* GameFixture::findMember(engine::Node* root, const std::string& member)
{
    return findNode(root, [&](engine::Node* node) { return node->getMemberName() == member; });
}

engine::MenuItem* GameFixture::findButton(engine::Node* root, const std::string& handler)
{
    // The cast down holds because the match accepts nothing but menu items; null passes through
    // unchanged.
    return static_cast<engine::MenuItem*>(findNode(root, [&](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        return item && item->getSelectorName() == handler;
    }));
}

std::string GameFixture::shortTip()
{
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    auto* tip = scene ? dynamic_cast<engine::Sprite*>(scene->getChildByTag(kVqShortTipTag)) : nullptr;
    return tip && tip->getTexture() ? tip->getTexture()->getName() : "";
}

engine::RecordingBackend& GameFixture::recordedAudio()
{
    // Casting to a reference throws `std::bad_cast` if a test has installed another kind of
    // backend.
    return dynamic_cast<engine::RecordingBackend&>(engine::AudioEngine::shared().backend());
}

std::vector<std::string> GameFixture::playedSounds(engine::AudioCall::Kind kind)
{
    std::vector<std::string> names;
    for (const engine::AudioCall& call : recordedAudio().callsOf(kind))
        names.push_back(std::filesystem::path(call.path).filename().string());
    return names;
}

int GameFixture::timesPlayed(const std::string& sound, engine::AudioCall::Kind kind)
{
    const std::vector<std::string> names = playedSounds(kind);
    // Whole names are compared, so "3.wav" does not count "80003.wav".
    return int(std::count(names.begin(), names.end(), sound));
}
