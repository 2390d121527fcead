/*
 * Shows a chapter's gates on three fixed buttons and starts the chosen one. Each entry compares
 * the chapter's gate ids with the profile's next gate, so enabled buttons, grade badges and marker
 * follow the progress made since the last visit. The chapter id has to be set before the screen
 * enters. The gate buttons and confirm all meet in startGate(), which turns a button position back
 * into a gate id.
 */
#include "menu/VqGateUi.h"

#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "menu/VqMissionUi.h"
#include "data/VqResourcePaths.h"
#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "data/VqEffectIds.h"
#include "data/VqSoundIds.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const char* const kSource = "Classes/menu/VqGateUi";
constexpr unsigned kButtonCount = 3;
// Ten lies clear of positions 0 to 2, so replacing the title cannot remove a badge.
constexpr int kTitleTag = 10;   // badges use the tags of their button positions
// A won gate's badge stamps its button's top-right corner, clear of the emblem and the label.
const engine::Vec2 kBadgeOffset{60, 26};
// The marker stands under the next gate with its arrow at the button's lower edge and bobs there,
// never over a button.
constexpr float kMarkerBelow = 92;
constexpr float kMarkerBob = 10;
constexpr float kMarkerBobTime = 0.5f;

}   // namespace

VqGateUi* VqGateUi::getInstance()
{
    return vqReadScreen<VqGateUi, VqGateUiLoader>("VqGateUi", VqResourcePaths::kGateLayout);
}

VqGateUi* VqGateUi::create()
{
    return vqCreate(new VqGateUi());
}

bool VqGateUi::init()
{
    return Layer::init();
}

// Positions count from 0 in button order and match m_markedPosition, the badge tags and the
// offsets given to startGate().
engine::MenuItemImage* VqGateUi::getButtonByPosition(unsigned position) const
{
    switch (position) {
    case 0: return pGateOneButton;
    case 1: return pGateTwoButton;
    case 2: return pGateThreeButton;
    default: return nullptr;
    }
}

const char* VqGateUi::badgePicture(int score)
{
    // The sign is tested before the cast, since a negative score would turn into a huge unsigned
    // grade. Zero, negative and unknown grades all fall through to F.
    const char* badge = score > 0 ? VqResourcePaths::wonGradePicture(unsigned(score)) : nullptr;
    return badge ? badge : VqResourcePaths::kGradeF;
}

void VqGateUi::onEnter()
{
    Layer::onEnter();
    refreshGates();
    resetAnimate();
}

void VqGateUi::refreshGates()
{
    // -1 stands for no gate marked. It remains if the chapter or profile is missing, and
    // onSureEvent() then falls back to the first gate.
    m_markedPosition = -1;
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqLocalCopyInfo* copy = db->getLocalCopyInfoById(static_cast<int>(m_copyId));
    VqPlayerInfo* profile = db->getPlayerInfo();
    if (!copy || !profile) return;
    showChapterTitle(copy->getLocalInfo()->mNameResId);
    const unsigned next = profile->getLocalInfo()->mNextGateId;
    const unsigned first = static_cast<unsigned>(copy->getLocalInfo()->mFirstGateId);
    const unsigned last = static_cast<unsigned>(copy->getLocalInfo()->mLastGateId);
    // With gates 4 to 6 and next gate 5, gate 4 gets a badge at position 0, gate 5 is marked at
    // position 1 and gate 6 is disabled. A longer chapter stops at the third button.
    for (unsigned gate = first, position = 0; gate <= last && position < kButtonCount; ++gate, ++position) {
        engine::MenuItemImage* button = getButtonByPosition(position);
        if (button) button->setEnabled(gate <= next);
        if (gate < next) {
            // Replaces the badge of an earlier entry.
            if (engine::Node* old = getChildByTag(static_cast<int>(position))) removeChild(old, true);
            if (engine::Sprite* badge = engine::Sprite::create(badgePicture(profile->getScoreByGateId(gate)))) {
                addChild(badge, 0, static_cast<int>(position));
                badge->setScale(0.5f);
                // The button may have another parent than the badge, so its anchor goes through
                // world coordinates into this layer's own. An anchor found at (400, 200) puts the
                // badge at (460, 226).
                if (button)
                    badge->setPosition(convertToNodeSpace(button->convertToWorldSpace(button->getAnchorPointInPoints())) + kBadgeOffset);
            }
        }
        if (gate == next) m_markedPosition = static_cast<int>(position);
    }
    // Every gate won: the light stays on the last one.
    if (m_markedPosition == -1) m_markedPosition = kButtonCount - 1;

    engine::MenuItemImage* marked = getButtonByPosition(static_cast<unsigned>(m_markedPosition));
    if (!pLightSprite || !marked) return;
    // The bob repeats forever, so without this a second entry would run another one on top of it.
    pLightSprite->stopAllActions();
    // The highest point of the bob: a button at y 240 puts the marker at 148, from where it sinks
    // to 138 and returns within one second. The button's position is used unconverted, so both
    // must share one coordinate space.
    const engine::Vec2 top = marked->getPosition() - engine::Vec2{0, kMarkerBelow};
    pLightSprite->setPosition(top);
    // The two moves cancel out, so the marker does not drift however long it repeats.
    pLightSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kMarkerBobTime, {0, -kMarkerBob}), engine::MoveBy::create(kMarkerBobTime, {0, kMarkerBob}))));
}

void VqGateUi::showChapterTitle(int nameResId)
{
    // Which chapter these gates belong to, above the buttons.
    if (engine::Node* old = getChildByTag(kTitleTag)) removeChild(old, true);
    if (engine::Sprite* title = engine::Sprite::create(VqResourcePaths::chapterTitle(nameResId))) {
        addChild(title, 0, kTitleTag);
        // In this layer's coordinates; on the 800 by 480 canvas this is centred, above the middle.
        title->setPosition(400, 360);
    }
}

void VqGateUi::resetAnimate()
{
    VqAnimateFactory::sharedAnimateFactory()->loopEffect(pMissionSprite, VqEffectId::kMissionReminder, 0);
}

void VqGateUi::startGate(unsigned offset)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kEnter);
    VqLocalCopyInfo* copy = VqDBManager::sharedDBManager()->getLocalCopyInfoById(static_cast<int>(m_copyId));
    if (!copy) return;
    // A chapter's gate ids are consecutive: a first gate of 4 with offset 2 starts gate 6.
    const unsigned gateId = static_cast<unsigned>(copy->getLocalInfo()->mFirstGateId) + offset;
    // The menu scene stays beneath, still showing this screen for the way back.
    VqSceneFlow::openPreGame(gateId);
}

void VqGateUi::onOpenGateOne(engine::Ref*)
{
    startGate(0);
}
void VqGateUi::onOpenGateTwo(engine::Ref*)
{
    startGate(1);
}
void VqGateUi::onOpenGateThree(engine::Ref*)
{
    startGate(2);
}

void VqGateUi::onSureEvent(engine::Ref*)
{
    // Confirm starts the marked gate, or the first one when nothing is marked.
    startGate(m_markedPosition < 0 ? 0u : static_cast<unsigned>(m_markedPosition));
}

void VqGateUi::onMissionEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqMissionUi* missions = VqMissionUi::getInstance()) missions->showDialog(this);
}

void VqGateUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqGateUi::onReturnEvent(engine::Ref*)
{
    // Keeps the screen alive through the rest of this handler, since popping it may drop the last
    // reference.
    vqKeepUntilTickEnds(this);
    if (m_container) m_container->popNode();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

engine::MenuHandler VqGateUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    // The strings are the handler names the layout refers to, and must stay in step with it.
    return vqFindHandler<VqGateUi>(handlerName, {
                                                    {"onReturnEvent", &VqGateUi::onReturnEvent},
                                                    {"onSureEvent", &VqGateUi::onSureEvent},
                                                    {"onMissionEvent", &VqGateUi::onMissionEvent},
                                                    {"onOpenGateOne", &VqGateUi::onOpenGateOne},
                                                    {"onOpenGateTwo", &VqGateUi::onOpenGateTwo},
                                                    {"onOpenGateThree", &VqGateUi::onOpenGateThree},
                                                });
}

bool VqGateUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // Tries the members in turn and stops at the first that accepts the node.
    return vqBindMember(name, "pGateOneButton", node, pGateOneButton, kSource, __LINE__) ||
           vqBindMember(name, "pGateTwoButton", node, pGateTwoButton, kSource, __LINE__) ||
           vqBindMember(name, "pGateThreeButton", node, pGateThreeButton, kSource, __LINE__) ||
           vqBindMember(name, "pLightSprite", node, pLightSprite, kSource, __LINE__) ||
           vqBindMember(name, "pMissionSprite", node, pMissionSprite, kSource, __LINE__);
}

void VqGateUi::onLayoutLoaded(engine::Node*)
{
    // Narrows the marker slightly. refreshGates() only moves it, so the scale lasts through later
    // entries.
    if (pLightSprite) pLightSprite->setScaleX(0.95f);
}
