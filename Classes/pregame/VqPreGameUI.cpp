/*
 * Runs the screen between the menu and a fight. The layout supplies its members and button
 * handlers by name, and onLayoutLoaded then fills in the gate brief, the gold and the weapon tab.
 * The two tab handlers swap the single child screen in pChildUiNode. onStartGame and onExit both
 * leave the scene and share m_leaving, so neither can act while a scene change is pending.
 */
#include "pregame/VqPreGameUI.h"

#include <string>

#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "app/VqGameManager.h"
#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "pregame/VqGateBrief.h"
#include "pregame/VqUplevelUi.h"
#include "pregame/VqWeaponUi.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Label.h"
#include "engine/ui/MenuItemSprite.h"

namespace {
const char* const kSource = "Classes/pregame/VqPreGameUI";
const engine::Vec2 kBriefPlace{110, 180};   // the middle of the left column, between the tabs and start
}   // namespace

VqPreGameUI* VqPreGameUI::getInstance()
{
    return vqReadScreen<VqPreGameUI, VqPreGameUILoader>("VqPreGameUI", VqResourcePaths::kPreGameLayout);
}

VqPreGameUI* VqPreGameUI::create()
{
    return vqCreate(new VqPreGameUI());
}

bool VqPreGameUI::init()
{
    if (!Layer::init()) return false;
    vqClaimEveryTouch(this);
    setKeypadEnabled(true);
    return true;
}

void VqPreGameUI::keyBackClicked()
{
    vqDeliverBackKey(this);   // a guide goes first; then the scene is left
}

void VqPreGameUI::onBackKeyEvent()
{
    // The argument selects the button handler, which ignores its value; onExit without one is the
    // node's own exit notification.
    onExit(this);
}

bool VqPreGameUI::touchBegan(engine::Touch*)
{
    return true;
}

void VqPreGameUI::update(float)
{
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    // Read again on each update, so a change of the profile's gold appears without anyone
    // reporting it.
    if (pGoldNumLabel && profile) pGoldNumLabel->setString(std::to_string(profile->getGoldNum()));
}

engine::Node* VqPreGameUI::getChildUi() const
{
    if (!pChildUiNode || pChildUiNode->getChildrenCount() == 0) return nullptr;
    return pChildUiNode->getChildren().front();
}

void VqPreGameUI::showChild(engine::Node* screen)
{
    if (!pChildUiNode) return;
    // The old screen goes first, so the holder keeps at most one child; getChildUi relies on this
    // when it takes the front one.
    pChildUiNode->removeAllChildren();
    if (screen) pChildUiNode->addChild(screen);
}

void VqPreGameUI::showTabs(bool weaponShown)
{
    // The tab of the screen being shown is disabled, so pressing it cannot rebuild that same
    // screen; the other tab stays open to a press.
    if (pWeaponButton) pWeaponButton->setEnabled(!weaponShown);
    if (pUpdateButton) pUpdateButton->setEnabled(weaponShown);
}

void VqPreGameUI::onLayoutLoaded(engine::Node*)
{
    showGateBrief();
    scheduleUpdate();
    update(0);   // a guide may pause the game before the first frame
    showChild(VqWeaponUi::getInstance());
    showTabs(true);
}

void VqPreGameUI::onWeaponEvent(engine::Ref*)
{
    showTabs(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kEnter);
    if (pStartButton) pStartButton->setVisible(true);
    showChild(VqWeaponUi::getInstance());
}

void VqPreGameUI::onUpdateEvent(engine::Ref*)
{
    showTabs(false);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kEnter);
    if (pStartButton) pStartButton->setVisible(true);
    showChild(VqUplevelUi::getInstance());
}

void VqPreGameUI::onStartGame(engine::Ref*)
{
    // The scene change waits for the tick; a second press or key meanwhile must not change it again.
    if (m_leaving) return;
    m_leaving = true;
    VqGameManager* fight = VqGameManager::sharedGameManager();
    // 0 means that setGateId named no gate, so the manager's current one is used. A gate chosen
    // here replaces the manager's below, before the fight starts.
    if (m_gateId == 0) m_gateId = fight->getGateId();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    fight->setGateId(m_gateId);
    if (!VqSceneFlow::startFight()) m_leaving = false;   // refused: the screen stays as it was
}

void VqPreGameUI::setGateId(unsigned gateId)
{
    m_gateId = gateId;
    // onLayoutLoaded may already have shown a brief for the manager's gate, so it is rebuilt for
    // the new id.
    showGateBrief();
}

void VqPreGameUI::showGateBrief()
{
    // Between the tabs and the start button: which gate is about to be fought, and by whom.
    if (m_gateBrief) m_gateBrief->removeFromParent();
    // Cleared at once because the early returns below would otherwise leave the member pointing at
    // the brief just removed.
    m_gateBrief = nullptr;
    const unsigned gateId = m_gateId ? m_gateId : VqGameManager::sharedGameManager()->getGateId();
    if (gateId == 0) return;   // not told yet
    m_gateBrief = VqGateBrief::create(int(gateId));
    if (!m_gateBrief) return;
    m_gateBrief->setPosition(kBriefPlace);
    addChild(m_gateBrief);
}

void VqPreGameUI::onExit(engine::Ref*)
{
    if (m_leaving) return;
    m_leaving = true;
    // Keeps this screen alive to the end of the tick, since leaving the scene could drop its owner
    // while this handler is still running.
    vqKeepUntilTickEnds(this);
    VqSceneFlow::backToMenu();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

engine::MenuHandler VqPreGameUI::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    // The keys must match the handler names written in the layout. The table's handler type picks
    // the onExit overload that takes a sender.
    return vqFindHandler<VqPreGameUI>(handlerName, {
                                                       {"onStartGame", &VqPreGameUI::onStartGame},
                                                       {"onExit", &VqPreGameUI::onExit},
                                                       {"onWeaponEvent", &VqPreGameUI::onWeaponEvent},
                                                       {"onUpdateEvent", &VqPreGameUI::onUpdateEvent},
                                                   });
}

bool VqPreGameUI::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // Stops at the first call that returns true and gives false when none does. A member the
    // layout does not supply stays null, which is why the methods above test these pointers before
    // use.
    return vqBindMember(name, "pChildUiNode", node, pChildUiNode, kSource, __LINE__) ||
           vqBindMember(name, "pGoldNumLabel", node, pGoldNumLabel, kSource, __LINE__) ||
           vqBindMember(name, "pStartButton", node, pStartButton, kSource, __LINE__) ||
           vqBindMember(name, "pWeaponButton", node, pWeaponButton, kSource, __LINE__) ||
           vqBindMember(name, "pUpdateButton", node, pUpdateButton, kSource, __LINE__);
}
