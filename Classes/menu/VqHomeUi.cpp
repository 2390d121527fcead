/*
 * Runs the home screen: shows the player's amounts, opens dialogs from its buttons, and plays a
 * one-second show before the map. onEnter prepares the screen with a new fire, enabled buttons and
 * the per-frame update. onStartEvent sets m_busy, starts the gunfire and queues onDelayEvent,
 * which clears m_busy, pushes the map and takes the fire away. While m_busy is set, the button
 * handlers and the back key return at once. Buttons, labels and the sign sprite arrive through
 * bindLayoutMember when the layout is read.
 */
#include "menu/VqHomeUi.h"

#include "menu/VqAboutUi.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"
#include "menu/VqHelpUi.h"
#include "app/VqHostBridge.h"
#include "menu/VqMapUi.h"
#include "menu/VqQuitAskUi.h"
#include "menu/VqSetUpUi.h"
#include "pregame/VqShopUi.h"
#include "menu/VqSignUi.h"
#include "data/VqDBManager.h"
#include "ui/VqShortTip.h"
#include "app/VqSoundManager.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const char* const kSource = "Classes/menu/VqHomeUi";
constexpr float kSignReminderRest = 2.0f;
constexpr int kLastShot = 3;   // four shots: the counter runs 1..4

// Shared by every home screen; there is only ever one at a time.
int s_shotCount = 0;

// The gunfire show's picture stands between the title and the start button.
const engine::Vec2 kGunfirePosition{400, 322};

// The fire on the barricade at the bottom: hard-edged flame tongues in the fire ramp, yellow
// turning red as they rise and shrink, low enough to stay under the lowest buttons.
engine::ParticleSystem* createFlatFire()
{
    engine::ParticleFire* fire = engine::ParticleFire::create();
    if (engine::Texture2D* flame = engine::TextureCache::shared().addImage(VqResourcePaths::kHomeFlame)) fire->setTexture(flame);
    fire->setBlendAdditive(false);
    fire->setTotalParticles(180);
    // Particles live 0.85 s on average, so 180 / 0.85, about 212 a second, keeps roughly the full
    // 180 alive.
    fire->setEmissionRate(180 / 0.85f);
    fire->setPosVar({150, 4});
    fire->setLife(0.85f, 0.2f);
    // Speed alone carries a tongue about 52 x 0.85 = 44 units up, from y 22 to about 66.
    fire->setSpeed(52, 12);
    fire->setAngle(90, 7);
    fire->setStartSize(54, 12);
    fire->setEndSize(14, 4);
    fire->setStartColor({1.0f, 0.81f, 0.25f, 1});
    fire->setEndColor({0.76f, 0.15f, 0.1f, 0.6f});
    fire->setPosition(400, 22);
    return fire;
}

}   // namespace

VqHomeUi* VqHomeUi::getInstance()
{
    return vqReadScreen<VqHomeUi, VqHomeUiLoader>("VqHomeUi", VqResourcePaths::kHomeLayout);
}

VqHomeUi* VqHomeUi::create()
{
    return vqCreate(new VqHomeUi());
}

bool VqHomeUi::init()
{
    if (!Layer::init()) return false;
    // The sprite starts without a picture; onStartEvent runs the gunfire effect on it.
    m_gunSprite = engine::Sprite::create();
    addChild(m_gunSprite);
    m_gunSprite->setPosition(kGunfirePosition);
    return true;
}

void VqHomeUi::onEnter()
{
    Layer::onEnter();
    // Entering again without a show in between finds the last fire still in place. It goes before
    // the new one is added, or two would burn at once.
    if (m_fire) removeChild(m_fire, true);
    m_fire = createFlatFire();
    addChild(m_fire);
    // onStartEvent disables the buttons and onDelayEvent leaves them so; this is where they come
    // back.
    setButtonsEnable(true);
    resetAnimate();
    scheduleUpdate();
    // Fills the labels at once instead of waiting for the first scheduled update.
    update(0);
}

// Polls the profile each frame, so whatever changes the amounts need not notify this screen.
// Without a profile the labels keep their last text.
void VqHomeUi::update(float)
{
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (!profile) return;
    const PLAYER_LOCAL_INFO& info = *profile->getLocalInfo();
    const std::pair<engine::Label*, int> shown[] = {{pGoldLabel, info.mGold}, {pDiamondLabel, info.mDiamond}, {pBombLabel, info.mNBombNum}};
    for (const auto& [label, amount] : shown) {
        const std::string text = std::to_string(amount);
        // With 250 gold and a label already reading "250", this costs a comparison and the label
        // is left alone.
        if (label && label->getString() != text) label->setString(text);
    }
}

void VqHomeUi::resetAnimate()
{
    VqAnimateFactory::sharedAnimateFactory()->loopEffect(pSignSprite, VqEffectId::kSignReminder, kSignReminderRest);
}

void VqHomeUi::setButtonsEnable(bool enabled)
{
    for (engine::MenuItemImage* button : {pSetButton.get(), pHelpButton.get(), pExitButton.get(), pStartButton.get(), pSignButton.get(),
                                          pShopButton.get(), pAboutButton.get(), pMoreButton.get()})
        if (button) button->setEnabled(enabled);
}

void VqHomeUi::onStartEvent(engine::Ref*)
{
    if (m_busy) return;
    // Refuses a second start and the back key during the show. Disabling the buttons would not be
    // enough, since onBackKeyEvent does not go through a button.
    m_busy = true;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (m_fire) m_fire->stopSystem();
    // One second outlasts the shots, which take about 4 x 0.125 = 0.5 s, so the sound schedule has
    // normally stopped itself before the map opens.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create(this, &VqHomeUi::onDelayEvent)));
    setButtonsEnable(false);
    if (engine::Action* gunfire = VqAnimateFactory::sharedAnimateFactory()->getEffectById(VqEffectId::kGunfire, false))
        m_gunSprite->runAction(gunfire);
    m_gunSprite->setVisible(true);
    schedule(&VqHomeUi::playGunSoundEff, 0.125f);
}

void VqHomeUi::playGunSoundEff(float)
{
    // The counter goes 1, 2, 3 and then 4, which exceeds kLastShot. That fourth call stops the
    // schedule and resets the counter to 0 for the next show, yet still plays its own shot below.
    if (++s_shotCount > kLastShot) {
        unschedule(&VqHomeUi::playGunSoundEff);
        s_shotCount = 0;
    }
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kPistolShot);
}

void VqHomeUi::onDelayEvent()
{
    m_busy = false;
    if (VqMapUi* map = VqMapUi::getInstance()) {
        // The map gets its container before the push, so that its own buttons can push and pop as
        // soon as it is shown.
        map->setContainer(m_container);
        if (m_container) m_container->pushNode(map);
    }
    if (m_fire) {
        removeChild(m_fire, true);
        m_fire = nullptr;
    }
    m_gunSprite->setVisible(false);
}

void VqHomeUi::onSignEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqSignUi* sign = VqSignUi::getInstance()) sign->showDialog(this);
}

void VqHomeUi::onSetEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqSetUpUi* settings = VqSetUpUi::getInstance()) addChild(settings);
}

void VqHomeUi::onHelpEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqHelpUi* help = VqHelpUi::getInstance()) help->showDialog(this);
}

void VqHomeUi::onExitEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    androidExit();
}

void VqHomeUi::onBackKeyEvent()
{
    if (m_busy) return;
    // A host that does not ask leaves through the exit button's handler, click sound included.
    if (!androidAsksBeforeExit()) {
        onExitEvent(this);
        return;
    }
    if (VqQuitAskUi* ask = VqQuitAskUi::create()) ask->showDialog(this);
}

void VqHomeUi::onAboutEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    VqAbout* about = VqAbout::getInstance();
    if (!about) return;
    about->setShow(engine::Sprite::create(VqResourcePaths::kAboutPage));
    about->setPosition(400, 240);
    about->showDialog(this);
}

void VqHomeUi::onMoreGameEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    // On a false result the player gets a short tip, so the press does not go unanswered.
    if (!androidMoreGame()) vqShowShortTip(VqResourcePaths::kNoMoreGamesTip);
}

// The shop opens over the home screen and closes with its own button.
void VqHomeUi::onShopEvent(engine::Ref*)
{
    if (m_busy) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqShopUi* shop = VqShopUi::getInstance()) shop->showDialog(this);
}

engine::MenuHandler VqHomeUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    // The layout names its handlers as strings, so each name here has to match the layout's
    // spelling; renaming a method must leave its string alone.
    return vqFindHandler<VqHomeUi>(handlerName, {
                                                    {"onStartEvent", &VqHomeUi::onStartEvent},
                                                    {"onExitEvent", &VqHomeUi::onExitEvent},
                                                    {"onHelpEvent", &VqHomeUi::onHelpEvent},
                                                    {"onAboutEvent", &VqHomeUi::onAboutEvent},
                                                    {"onSignEvent", &VqHomeUi::onSignEvent},
                                                    {"onSetEvent", &VqHomeUi::onSetEvent},
                                                    {"onMoreGameEvent", &VqHomeUi::onMoreGameEvent},
                                                    {"onShopEvent", &VqHomeUi::onShopEvent},
                                                });
}

bool VqHomeUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // The chain stops at the first entry that returns true; false from the whole chain means that
    // no member took the node.
    return vqBindMember(name, "pStartButton", node, pStartButton, kSource, __LINE__) ||
           vqBindMember(name, "pAboutButton", node, pAboutButton, kSource, __LINE__) ||
           vqBindMember(name, "pHelpButton", node, pHelpButton, kSource, __LINE__) ||
           vqBindMember(name, "pSetButton", node, pSetButton, kSource, __LINE__) ||
           vqBindMember(name, "pSignButton", node, pSignButton, kSource, __LINE__) ||
           vqBindMember(name, "pExitButton", node, pExitButton, kSource, __LINE__) ||
           vqBindMember(name, "pMoreButton", node, pMoreButton, kSource, __LINE__) ||
           vqBindMember(name, "pShopButton", node, pShopButton, kSource, __LINE__) ||
           vqBindMember(name, "pSignSprite", node, pSignSprite, kSource, __LINE__) ||
           vqBindMember(name, "pGoldLabel", node, pGoldLabel, kSource, __LINE__) ||
           vqBindMember(name, "pDiamondLabel", node, pDiamondLabel, kSource, __LINE__) ||
           vqBindMember(name, "pBombLabel", node, pBombLabel, kSource, __LINE__);
}

void VqHomeUi::onLayoutLoaded(engine::Node*)
{
}
