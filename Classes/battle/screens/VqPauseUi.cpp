#include "battle/screens/VqPauseUi.h"

#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/screens/VqResultScreens.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "menu/VqSetUpUi.h"
#include "ui/VqBackKey.h"
#include "ui/VqCreate.h"

namespace {
constexpr const char* kSource = "Classes/battle/screens/VqPauseUi";
// Over the battle layer's battlefield and HUD nodes, as the result screens stand over the HUD.
}   // namespace

VqPauseUi* VqPauseUi::create()
{
    return vqCreate(new VqPauseUi());
}

VqPauseUi* VqPauseUi::getInstance()
{
    return vqReadScreen<VqPauseUi, VqPauseUiLoader>("VqPauseUi", VqResourcePaths::kPauseLayout);
}

bool VqPauseUi::init()
{
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this);
    setKeypadEnabled(true);
    VqDBManager::sharedDBManager()->getPlayerInfo()->checkNewDay();
    return true;
}

void VqPauseUi::showDialog(engine::Node* parent)
{
    if (parent) parent->addChild(this, VqBattleZ::kOverFight);
}

engine::MenuHandler VqPauseUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqPauseUi>(handlerName, {
                                                     {"onSetUpEvent", &VqPauseUi::onSetUpEvent},
                                                     {"onGoOnEvent", &VqPauseUi::onGoOnEvent},
                                                     {"onSelectEvent", &VqPauseUi::onSelectEvent},
                                                 });
}

bool VqPauseUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pMenu", node, pMenu, kSource, __LINE__);
}

void VqPauseUi::onSetUpEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    // The settings live inside the dialog: closing the pause closes them too.
    VqSetUpUi::getInstance()->showDialog(this);
}

void VqPauseUi::onGoOnEvent(engine::Ref*)
{
    vqLeaveResult();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    vqKeepUntilTickEnds(this);
    removeFromParentAndCleanup(true);
}

void VqPauseUi::onSelectEvent(engine::Ref*)
{
    vqLeaveResult();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    vqKeepUntilTickEnds(this);
    removeFromParentAndCleanup(true);
    VqSceneFlow::backToMenu();   // the fight is abandoned: no grade, no gold
}

void VqPauseUi::onEnter()
{
    VqMenuDialog::onEnter();
    auto* covered = dynamic_cast<engine::Layer*>(getParent());
    if (!covered || !covered->isKeypadEnabled()) return;
    covered->setKeypadEnabled(false);
    m_backKeyOwner = covered;
}

void VqPauseUi::onExit()
{
    // Given back during a key press, the layer's back key answers from the next press on.
    if (m_backKeyOwner) m_backKeyOwner->setKeypadEnabled(true);
    m_backKeyOwner = nullptr;
    VqMenuDialog::onExit();
}

void VqPauseUi::keyBackClicked()
{
    // The settings opened from the pause close first, as their return button does.
    if (vqDeliverBackKey(this)) return;
    onGoOnEvent(this);
}

void VqPauseUi::closeWithoutMenu()
{
    onGoOnEvent(this);
}
