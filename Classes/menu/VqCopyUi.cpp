/*
 * Shows an area's chapters as a strip of cards that moves one page at a time. setMapId() builds
 * the scroll view and an empty strip, and has to run before onEnter(), which fills the strip from
 * the database and scrolls to the chapter the player has reached. Touches drag the strip and end
 * in a tap or a snap to a page, while a scheduled update sizes the cards from the scroll offset.
 * The selected page, m_page, is what the snap sets and what taps and the confirm button read.
 */
#include "menu/VqCopyUi.h"

#include <algorithm>
#include <cmath>

#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "menu/VqGateUi.h"
#include "menu/VqMissionUi.h"
#include "data/VqResourcePaths.h"
#include "app/VqSoundManager.h"
#include "data/VqEffectIds.h"
#include "data/VqSoundIds.h"
#include "menu/VqTip3Ui.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"

namespace {

const char* const kSource = "Classes/menu/VqCopyUi";
constexpr float kTapDistance = 5;
// A drag has to exceed this to change the page; from 5 up to 50 the strip slides back to the page
// it was on.
constexpr float kPageDragDistance = 50;
constexpr float kSnapDuration = 0.2f;
constexpr int kTapType = 1;
constexpr int kReleaseType = 2;

// One page is half the visible width: on a width of 800 the cards stand 400 apart, so the
// neighbours of the middle card are centred on the screen's edges.
float pageWidth()
{
    return engine::Director::shared()->getVisibleSize().width * 0.5f;
}

}   // namespace

VqCopyUi* VqCopyUi::getInstance()
{
    return vqReadScreen<VqCopyUi, VqCopyUiLoader>("VqCopyUi", VqResourcePaths::kCopyLayout);
}

VqCopyUi* VqCopyUi::create()
{
    return vqCreate(new VqCopyUi());
}

bool VqCopyUi::init()
{
    if (!Layer::init()) return false;
    // Below the screen's own buttons (-128): they answer first.
    vqClaimEveryTouch(this, 0);
    return true;
}

void VqCopyUi::setMapId(unsigned mapId)
{
    m_mapId = mapId;
    if (m_scrollView) m_scrollView->removeFromParent();   // a second call starts over
    const engine::Size visible = engine::Director::shared()->getVisibleSize();
    m_scrollView = engine::ScrollView::create(visible);
    m_page = 0;
    m_pageCount = kPageCount;
    m_strip = engine::Layer::create();
    m_strip->setPosition(0, 0);
    // Room for every page at half a screen each: six pages on a width of 800 make a strip 2400
    // wide.
    m_strip->setContentSize({m_pageCount * visible.width * 0.5f, visible.height});
    m_scrollView->setContainer(m_strip);
    // The carousel moves the strip itself.
    m_scrollView->setTouchEnabled(false);
    m_scrollView->setPosition(0, 0);
    // Without the layout's holder node the carousel hangs directly on this layer.
    engine::Node* holder = pTableViewNode ? pTableViewNode.get() : static_cast<engine::Node*>(this);
    holder->addChild(m_scrollView);
}

void VqCopyUi::onEnter()
{
    Layer::onEnter();
    // Paired with the unschedule in onExit(), so the cards are resized only while the screen is on
    // stage.
    schedule(&VqCopyUi::updateCopyIconSize);
    rebuildIcons();
    resetAnimate();
}

// The icons are made afresh at every entry: the progress may have opened a chapter meanwhile.
void VqCopyUi::rebuildIcons()
{
    if (!m_strip) return;
    m_strip->removeAllChildren(true);
    // The touch targets are registered apart from the strip's children, so both sets are cleared
    // before new cards are added.
    removeAllLsTouch();
    const engine::Size visible = engine::Director::shared()->getVisibleSize();
    const engine::Vec2 centre{visible.width / 2, visible.height / 2};
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    // With no profile nothing counts as reached, and isLocked() reports each chapter as locked.
    const unsigned reached = profile ? profile->getLocalInfo()->mMaxCopyId : 0;
    int current = -1;
    const VqInfoList<VqLocalCopyInfo> copies = VqDBManager::sharedDBManager()->getCopysByMapId(static_cast<int>(m_mapId));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const COPY_LOCAL_INFO& copy = *copies[i]->getLocalInfo();
        if (static_cast<unsigned>(copy.mId) == reached) current = static_cast<int>(i);
        LsTouch* icon = getSpriteByCopy(copy.mId, copy.mMapId, copy.mNameResId);
        // Card i is centred i pages right of the middle: on a width of 800 the first three stand
        // at x 400, 800 and 1200. The index is also the tag by which updateCopyIconSize() finds
        // the card.
        icon->setPosition(centre.x + i * visible.width * 0.5f, centre.y);
        m_strip->addChild(icon, 0, static_cast<int>(i));
    }
    // An area the player has finished opens on its last chapter.
    if (current == -1) current = lastPage();
    // The reached chapter may lie beyond the page limit: index 7 in a list of eight opens on page
    // 5, the last of six.
    m_page = std::min(current, lastPage());
    // Scrolling right means a negative offset: page 2 on a width of 800 is x -800. The zero
    // duration places the strip without a glide.
    m_scrollView->setContentOffsetInDuration({-(visible.width * 0.5f * m_page), 0}, 0);
}

void VqCopyUi::onExit()
{
    unschedule(&VqCopyUi::updateCopyIconSize);
    Layer::onExit();
}

int VqCopyUi::lastPage() const
{
    // An area listing fewer chapters than pages (bad data) must not let the page run past its list.
    const int chapters = static_cast<int>(VqDBManager::sharedDBManager()->getCopysByMapId(static_cast<int>(m_mapId)).size());
    // Three chapters against six pages give 2; an empty list would give -1 and is raised to 0.
    return std::max(0, std::min(m_pageCount, chapters) - 1);
}

int VqCopyUi::getCopyIdByCurPage(int page) const
{
    const VqInfoList<VqLocalCopyInfo> copies = VqDBManager::sharedDBManager()->getCopysByMapId(static_cast<int>(m_mapId));
    // A page outside the list yields 0, which onSureEvent() takes as no chapter.
    if (page < 0 || page >= static_cast<int>(copies.size())) return 0;
    return copies[page]->getLocalInfo()->mId;
}

bool VqCopyUi::isLocked(int copyId) const
{
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    // Chapters open in id order: with a highest reached id of 4, chapter 4 is open and 5 is
    // locked.
    return !profile || static_cast<unsigned>(copyId) > profile->getLocalInfo()->mMaxCopyId;
}

LsTouch* VqCopyUi::getSpriteByCopy(int copyId, int mapId, int nameResId)
{
    const bool locked = isLocked(copyId);
    engine::Sprite* frame = engine::Sprite::create(VqResourcePaths::kChapterFrame);
    // A missing frame picture is replaced by an empty sprite, so the picture, lock and title still
    // have a parent.
    if (!frame) frame = engine::Sprite::create();
    frame->setPosition(0, -5);

    if (engine::Sprite* picture = engine::Sprite::create(VqResourcePaths::chapterPicture(mapId))) {
        picture->setScale(0.25f);
        picture->setAnchorPoint({0, 0});
        picture->setPosition(12, 15);
        if (locked) picture->setColor({220, 220, 220});
        frame->addChild(picture);
    }
    if (locked) {
        if (engine::Sprite* lock = engine::Sprite::create(VqResourcePaths::kChapterLock)) {
            lock->setAnchorPoint({0, 0});
            lock->setPosition(0, 0);
            lock->setScale(0.5f);   // drawn at twice the card's size: the middle card is shown twice as large
            frame->addChild(lock);
        }
    }
    // The title along the bottom of the picture: the chapter's landmark stands above it.
    if (engine::Sprite* title = engine::Sprite::create(VqResourcePaths::chapterTitle(nameResId))) {
        title->setPosition(111, 40);
        frame->addChild(title);
    }

    LsTouch* icon = LsTouch::create();
    icon->setDisplay(frame);
    // The chapter id is registered with the card; touchEventAction() compares the event id with
    // the chapter of the selected page.
    addLsTouch(icon, copyId);
    return icon;
}

bool VqCopyUi::touchBegan(engine::Touch* touch)
{
    m_touchStart = touch->getLocation();
    // Finger and strip positions are both kept, so each move is worked out from the start of the
    // drag and no error builds up over many moves.
    m_startOffset = m_scrollView ? m_scrollView->getContentOffset() : engine::Vec2{};
    return true;
}

void VqCopyUi::touchMoved(engine::Touch* touch)
{
    if (!m_scrollView) return;
    // A finger going from x 300 to 250 on a strip that began at -400 puts it at -450. The vertical
    // offset stays as it was.
    m_scrollView->setContentOffset({touch->getLocation().x - m_touchStart.x + m_startOffset.x, m_startOffset.y}, false);
}

void VqCopyUi::touchEnded(engine::Touch* touch)
{
    const float dx = touch->getLocation().x - m_touchStart.x;
    // Only horizontal travel decides. A dx of 3 is a tap, -80 turns to the next page, and 30
    // passes 0 on, which snaps back to the current page.
    if (std::fabs(dx) < kTapDistance)
        sendTouchMessage(touch, kTapType);
    else
        adjustScrollView(std::fabs(dx) > kPageDragDistance ? dx : 0);
    // The release is sent after taps and drags alike; touchEventAction() ignores it.
    sendTouchMessage(touch, kReleaseType);
}

void VqCopyUi::touchCancelled(engine::Touch*)
{
    adjustScrollView(0);
}

// Only the sign of dx counts, so one gesture turns at most one page however far it went. Negative
// means the finger moved left, towards later chapters; at either end the page is clamped and the
// strip slides back.
void VqCopyUi::adjustScrollView(float dx)
{
    if (dx < 0) ++m_page;
    if (dx > 0) --m_page;
    if (m_page < 0) m_page = 0;
    if (m_page > lastPage()) m_page = lastPage();
    if (m_scrollView) m_scrollView->setContentOffsetInDuration({-pageWidth() * m_page, 0}, kSnapDuration);
}

void VqCopyUi::updateCopyIconSize(float)
{
    if (!m_strip || !m_scrollView) return;
    const float w = pageWidth();
    // The offset is negative, so this is the distance scrolled. With pages 400 wide and 500
    // scrolled, card 1 is 100 from the middle and gets scale 1.75, while card 2 is 300 away and
    // gets 1.25.
    const float scrolled = -m_scrollView->getContentOffset().x;
    // Each icon grows as it nears the middle: twice its size there, its plain size a page away or
    // more. Within a page of the selected chapter that is the middle icon and the one coming in;
    // judged by place rather than by page, it stays right when a finger drags past a whole page or
    // lets go (changing the page) before the next frame.
    for (int i = 0; i < m_pageCount; ++i)
        if (engine::Node* icon = m_strip->getChildByTag(i)) icon->setScale(1 + std::max(0.0f, 1 - std::fabs(i * w - scrolled) / w));
}

void VqCopyUi::resetAnimate()
{
    VqAnimateFactory::sharedAnimateFactory()->loopEffect(pMissionSprite, VqEffectId::kMissionReminder, 0);
}

void VqCopyUi::touchEventAction(LsTouch* touch, int type)
{
    if (type != kTapType || !touch) return;
    // A tap on a side card does nothing, even if its chapter is open; it has to be brought to the
    // middle first.
    if (touch->getEventId() != getCopyIdByCurPage(m_page)) return;
    if (isLocked(touch->getEventId())) {
        showLockedTip();
        return;
    }
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kEnter);
    openCopy(touch->getEventId());
}

void VqCopyUi::openCopy(int copyId)
{
    VqGateUi* gates = VqGateUi::getInstance();
    if (!gates) return;
    // The chapter id must be set before the gate screen enters, because its onEnter() looks the
    // chapter up by it.
    gates->setCopyId(static_cast<unsigned>(copyId));
    // The gate screen's return button pops itself from this same container.
    gates->setContainer(m_container);
    if (m_container) m_container->pushNode(gates);
}

void VqCopyUi::showLockedTip()
{
    if (VqTip3Ui* tip = VqTip3Ui::getInstance()) tip->showDialog(this);
}

void VqCopyUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqCopyUi::onReturnEvent(engine::Ref*)
{
    // Popping may release this screen while its own handler is still running, so it is kept until
    // the tick is over.
    vqKeepUntilTickEnds(this);
    if (m_container) m_container->popNode();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

void VqCopyUi::onSureEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kEnter);
    const int copyId = getCopyIdByCurPage(m_page);
    if (copyId == 0) return;   // the area has no chapter here
    if (isLocked(copyId))
        showLockedTip();
    else
        openCopy(copyId);
}

void VqCopyUi::onMissionEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    if (VqMissionUi* missions = VqMissionUi::getInstance()) missions->showDialog(this);
}

engine::MenuHandler VqCopyUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    // These strings are matched against the handler names in the layout, so renaming a method
    // means keeping its string or changing the layout too.
    return vqFindHandler<VqCopyUi>(handlerName, {
                                                    {"onReturnEvent", &VqCopyUi::onReturnEvent},
                                                    {"onSureEvent", &VqCopyUi::onSureEvent},
                                                    {"onMissionEvent", &VqCopyUi::onMissionEvent},
                                                });
}

bool VqCopyUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // The chain stops at the first member that accepts the node. Each string must match the name
    // used in the layout.
    return vqBindMember(name, "pTableViewNode", node, pTableViewNode, kSource, __LINE__) ||
           vqBindMember(name, "pMissionButton", node, pMissionButton, kSource, __LINE__) ||
           vqBindMember(name, "pReturnButton", node, pReturnButton, kSource, __LINE__) ||
           vqBindMember(name, "pSureButton", node, pSureButton, kSource, __LINE__) ||
           vqBindMember(name, "pMissionSprite", node, pMissionSprite, kSource, __LINE__);
}

void VqCopyUi::onLayoutLoaded(engine::Node*)
{
}
