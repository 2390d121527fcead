#include "app/VqMainUi.h"

#include "battle/VqGameScene.h"
#include "battle/fx/VqHuoXingFx.h"
#include "menu/VqCopyUi.h"
#include "ui/VqBackKey.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "battle/screens/VqBattleScreenLoaders.h"
#include "menu/VqDialogLoaders.h"
#include "pregame/VqPreGameLoaders.h"
#include "pregame/VqUpgradeShopLoaders.h"
#include "menu/VqGateUi.h"
#include "menu/VqGuideUi.h"
#include "menu/VqHomeUi.h"
#include "menu/VqMapUi.h"
#include "app/VqDialogNode.h"
#include "app/VqHostBridge.h"
#include "app/VqSceneFlow.h"
#include "data/VqResourcePaths.h"
#include "profile/VqSaveFile.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/Animate.h"
#include "engine/content/Animation.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kNoticeZ = 10000;   // over every screen and dialog of the menu
constexpr float kNoticeHeight = 46;

// A band along the bottom of the menu that stays while the game runs: the player learns that this
// game is not kept, and where the file is that the next start will try again.
engine::Node* unreadableProfileNotice(const VqSaveFile::Unreadable& profile)
{
    engine::Node* notice = engine::Node::create();
    notice->addChild(engine::LayerColor::create({27, 27, 36, 220}, 800, kNoticeHeight));
    const std::string lines[] = {"存档无法读取：本次游戏的进度不会保存，原存档也不会被覆盖", profile.path + "（" + profile.reason + "）"};
    for (int i = 0; i < 2; ++i) {
        engine::Label* line = engine::Label::create(lines[i], VqResourcePaths::kTextFont, 15);
        line->setPosition(400, kNoticeHeight * (3 - 2 * i) / 4);
        notice->addChild(line);
    }
    return notice;
}
}   // namespace

engine::Scene* VqMainUi::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (VqMainUi* root = vqReadScreen<VqMainUi, VqMainUiLoader>("VqMainUi", VqResourcePaths::kMainLayout)) scene->addChild(root);
    return scene;
}

VqMainUi* VqMainUi::create()
{
    return vqCreate(new VqMainUi());
}

bool VqMainUi::init()
{
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    VqDBManager::sharedDBManager();
    VqSaveFile::shareSaveFile()->readPlayerInfo(VqSaveFile::kProfileName);
    if (const auto& unreadable = VqSaveFile::shareSaveFile()->unreadableProfile()) addChild(unreadableProfileNotice(*unreadable), kNoticeZ);
    // A new calendar day starts the daily missions again; the profile is saved either way.
    if (VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo()) profile->checkNewDay();
    return true;
}

engine::MenuHandler VqMainUi::resolveMenuHandler(engine::Ref*, const std::string&)
{
    return nullptr;
}

bool VqMainUi::bindLayoutMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

void VqMainUi::onLayoutLoaded(engine::Node*)
{
    VqHomeUi* home = VqHomeUi::getInstance();
    if (!home) return;
    home->setContainer(this);
    runWithNode(home);
}

void VqMainUi::onEnter()
{
    Layer::onEnter();
    VqSceneFlow::showChapterOfChosenGate(this);
}

void VqMainUi::keyBackClicked()
{
    // The dialog or screen on top goes back as its return button would; the home screen leaves
    // the game. A root showing no screen at all still lets the player out.
    if (!vqDeliverBackKey(this)) androidExit();
}

void vqRegisterGameLoaders(engine::NodeLoaderLibrary* library)
{
    library->registerLoader("VqMainUi", VqMainUiLoader::loader());
    library->registerLoader("VqHomeUi", VqHomeUiLoader::loader());
    library->registerLoader("VqMapUi", VqMapUiLoader::loader());
    library->registerLoader("VqCopyUi", VqCopyUiLoader::loader());
    library->registerLoader("VqGateUi", VqGateUiLoader::loader());
    library->registerLoader("VqGuideUi", VqGuideUiLoader::loader());
    library->registerLoader("VqGameScene", VqGameSceneLoader::loader());
    library->registerLoader("VqHuoXingFx", VqHuoXingFxLoader::loader());
    vqRegisterDialogLoaders(library);
    vqRegisterPreGameLoaders(library);
    vqRegisterUpgradeShopLoaders(library);
    vqRegisterBattleScreenLoaders(library);
}
