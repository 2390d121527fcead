/*
 * Shows the areas as buttons, opens those the player has reached and answers taps on the others
 * with a tip. onEnter reads the reached area from the profile and sets each button's enabled
 * state, which then decides the path of a tap. An enabled button's handler goes through openArea,
 * which pushes the carousel on the container; a disabled one is found by lockedAreaAt from
 * touchBegan and touchEnded. The return button and the back key pop the container.
 */
#include "menu/VqMapUi.h"

#include "menu/VqCopyUi.h"
#include "menu/VqTip3Ui.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "data/VqResourcePaths.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const char* const kSource = "Classes/menu/VqMapUi";

// The areas in campaign order; an area's button opens once the reached area is at least its rank.
constexpr unsigned kAreaEA = 19003;
constexpr unsigned kAreaLA = 19002;
constexpr unsigned kAreaEE = 19001;
constexpr unsigned kAreaAI = 19004;

}   // namespace

VqMapUi* VqMapUi::getInstance()
{
    return vqReadScreen<VqMapUi, VqMapUiLoader>("VqMapUi", VqResourcePaths::kMapLayout);
}

VqMapUi* VqMapUi::create()
{
    return vqCreate(new VqMapUi());
}

bool VqMapUi::init()
{
    if (!Layer::init()) return false;
    // Registered before its buttons at the same priority, so that they answer first.
    setTouchPriority(kVqScreenTouchPriority);
    // A touch claimed here goes no further. touchBegan claims only those on a locked area, so the
    // rest pass on.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void VqMapUi::onEnter()
{
    Layer::onEnter();
    // Done on each entry, so an area reached since the last visit is open when the player comes
    // back.
    setWorldMapInfo();
}

engine::MenuItemImage* VqMapUi::getAreaButton(unsigned sceneId) const
{
    switch (sceneId) {
    case kAreaLA: return pLAButton;
    case kAreaEE: return pEEButton;
    case kAreaEA: return pEAButton;
    case kAreaAI: return pAIButton;
    default: return nullptr;
    }
}

void VqMapUi::setWorldMapInfo()
{
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (!profile) return;
    // The ids do not rise with the campaign: 19003 comes first and 19001 third. Comparing raw ids
    // would open the wrong areas, so both sides go through areaRank.
    const int reached = VqPlayerInfo::areaRank(profile->getLocalInfo()->mMaxSceneId);
    if (reached > VqPlayerInfo::areaRank(kAreaAI)) return;   // not an area: the layout's states stay
    // With 19002 reached, 19003 and 19002 open while 19001 and 19004 stay locked.
    for (unsigned area : {kAreaEA, kAreaLA, kAreaEE, kAreaAI})
        if (engine::MenuItemImage* button = getAreaButton(area)) button->setEnabled(VqPlayerInfo::areaRank(area) <= reached);
}

engine::MenuItemImage* VqMapUi::lockedAreaAt(engine::Vec2 location) const
{
    for (unsigned area : {kAreaEA, kAreaLA, kAreaEE, kAreaAI}) {
        engine::MenuItemImage* button = getAreaButton(area);
        // An enabled button answers for itself and a hidden one cannot be tapped, so both are
        // passed over. Where boxes overlap, the earlier area in the campaign wins.
        if (button && button->isVisible() && !button->isEnabled() && button->worldBoundingBox().containsPoint(location)) return button;
    }
    return nullptr;
}

bool VqMapUi::touchBegan(engine::Touch* touch)
{
    m_touchedLockedArea = lockedAreaAt(touch->getLocation());
    return m_touchedLockedArea != nullptr;
}

void VqMapUi::touchEnded(engine::Touch* touch)
{
    // The tip needs the release on the same locked button as the press, so sliding off cancels it.
    // The member is cleared first, so that each way out leaves no old button behind.
    engine::MenuItemImage* touched = m_touchedLockedArea;
    m_touchedLockedArea = nullptr;
    if (!touched || lockedAreaAt(touch->getLocation()) != touched) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqTip3Ui* tip = VqTip3Ui::getAreaInstance()) tip->showDialog(this);
}

void VqMapUi::openArea(unsigned sceneId, unsigned sound)
{
    VqSoundManager::shareSoundManager()->playEffById(sound);
    VqCopyUi* carousel = VqCopyUi::getInstance();
    if (!carousel) return;
    // The container and the area id are set before the push, so the carousel has both by the time
    // it is on screen.
    carousel->setContainer(m_container);
    carousel->setMapId(sceneId);
    if (m_container) m_container->pushNode(carousel);
}

void VqMapUi::onEnterLAEvent(engine::Ref*)
{
    openArea(kAreaLA, VqSound::kClick);
}
void VqMapUi::onEnterEEEvent(engine::Ref*)
{
    // This area alone opens with kEnter; the other three pass kClick.
    openArea(kAreaEE, VqSound::kEnter);
}
void VqMapUi::onEnterEAEvent(engine::Ref*)
{
    openArea(kAreaEA, VqSound::kClick);
}
void VqMapUi::onEnterAIEvent(engine::Ref*)
{
    openArea(kAreaAI, VqSound::kClick);
}

void VqMapUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqMapUi::onReturnEvent(engine::Ref*)
{
    // The pop releases this screen; keep it until the handler is done.
    vqKeepUntilTickEnds(this);
    if (m_container) m_container->popNode();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

engine::MenuHandler VqMapUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqMapUi>(handlerName, {
                                                   {"onReturnEvent", &VqMapUi::onReturnEvent},
                                                   {"onEnterLAEvent", &VqMapUi::onEnterLAEvent},
                                                   {"onEnterEEEvent", &VqMapUi::onEnterEEEvent},
                                                   {"onEnterEAEvent", &VqMapUi::onEnterEAEvent},
                                                   {"onEnterAIEvent", &VqMapUi::onEnterAIEvent},
                                               });
}

bool VqMapUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // A button the layout does not supply stays null here; getAreaButton passes that null on and
    // its callers check for it.
    return vqBindMember(name, "pReturnButton", node, pReturnButton, kSource, __LINE__) ||
           vqBindMember(name, "pLAButton", node, pLAButton, kSource, __LINE__) ||
           vqBindMember(name, "pEEButton", node, pEEButton, kSource, __LINE__) ||
           vqBindMember(name, "pEAButton", node, pEAButton, kSource, __LINE__) ||
           vqBindMember(name, "pAIButton", node, pAIButton, kSource, __LINE__);
}

void VqMapUi::onLayoutLoaded(engine::Node*)
{
}
