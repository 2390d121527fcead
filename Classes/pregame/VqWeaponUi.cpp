/*
 * Shows the weapon list together with the picture and bars of the selected weapon and the icons of
 * the equipped ones. onLayoutLoaded() creates the list and records the positions that the picture
 * and the hints need; onEnter() then builds one item per weapon record and loads the list. The
 * selection is only an index, m_weaponTag: when tableCellAtIndex() makes the cell with that index,
 * it also refreshes the details. A notification under kUpdateNotification rebuilds the items while
 * the list keeps its scroll position.
 */
#include "pregame/VqWeaponUi.h"

#include <algorithm>

#include "pregame/AXAllEquipCell.h"
#include "pregame/AllEquipItem.h"
#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "menu/VqGuideUi.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"

namespace {

const char* const kSource = "Classes/pregame/VqWeaponUi";
// The tutorial step at which onEnter() adds the weapon guide.
constexpr int kNewProfileStep = -1;
constexpr int kGuideZ = 100;
constexpr float kHintHold = 0.5f;

}   // namespace

const char* const VqWeaponUi::kUpdateNotification = "update_weapon_info";

// Loops over three places, each held for half a second: from y = 100 with a step of 5 the sprite
// stands at 100, 105 and 110, then jumps back to 100. The places are computed from start and not
// from where the sprite is, so the loop does not drift. A negative step runs the other way, and
// VqShopUi uses the same loop for its own hints.
engine::Action* VqWeaponUi::scrollHintSteps(engine::Vec2 start, float step)
{
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::Place::create(start), engine::DelayTime::create(kHintHold),
                                 engine::Place::create(start + engine::Vec2{0, step}), engine::DelayTime::create(kHintHold),
                                 engine::Place::create(start + engine::Vec2{0, 2 * step}), engine::DelayTime::create(kHintHold)));
}

VqWeaponUi* VqWeaponUi::getInstance()
{
    return vqReadScreen<VqWeaponUi, VqWeaponUiLoader>("VqWeaponUi", VqResourcePaths::kWeaponLayout);
}

VqWeaponUi* VqWeaponUi::create()
{
    return vqCreate(new VqWeaponUi());
}

bool VqWeaponUi::init()
{
    if (!Layer::init()) return false;
    engine::NotificationCenter::shared().addObserver(this, &VqWeaponUi::onUpdateWeaponInfo, kUpdateNotification);
    return true;
}

VqWeaponUi::~VqWeaponUi()
{
    // Ends the registration made in init(), so that no later notification is sent to a destroyed
    // screen.
    engine::NotificationCenter::shared().removeAllObservers(this);
}

void VqWeaponUi::onUpdateWeaponInfo(engine::Ref*)
{
    updateWeaponArrayInfo();
}

// A slot is a position in the profile's list of equipped weapons. The result is null for a slot
// above 4 and also for a holder that the layout did not bind, so callers test it.
engine::Node* VqWeaponUi::getHolder(unsigned slot) const
{
    switch (slot) {
    case 0: return pCurWeaponIcon;
    case 1: return pOneWeapon;
    case 2: return pTwoWeapon;
    case 3: return pThreeWeapon;
    case 4: return pFourWeapon;
    default: return nullptr;
    }
}

float VqWeaponUi::powerScale(int attack)
{
    // Attack 0 still shows a tenth of the bar, and attack 10 gives (40 + 10) / 100 = 0.5.
    return (attack * 4 + 10) / 100.0f;
}

float VqWeaponUi::shotRateScale(float fireInterval)
{
    // The shorter the interval, the longer the bar: 0.1 gives (100 - 20) / 100 = 0.8, and 0.5
    // gives 0.
    return (100 - fireInterval * 200) / 100.0f;
}

float VqWeaponUi::consumeScale(int goldCost)
{
    // Cost 0 is a case of its own because the formula would still show a tenth of the bar for it.
    // A cost of 5 gives (10 + 10) / 100 = 0.2.
    return goldCost == 0 ? 0.0f : (goldCost * 2 + 10) / 100.0f;
}

void VqWeaponUi::onLayoutLoaded(engine::Node*)
{
    m_list = engine::TableView::create(this, {kListWidth, kListHeight});
    if (m_list) {
        m_list->setDelegate(static_cast<engine::TableViewDelegate*>(this));
        m_list->setDirection(engine::ScrollView::Direction::Vertical);
        m_list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        // Registered after the pre-game screen at the same priority, so the list answers first.
        m_list->setTouchPriority(kVqScreenTouchPriority);
        m_list->setPosition({0, 0});
        if (pListNode)
            pListNode->addChild(m_list);
        else
            addChild(m_list);
    }
    if (pSprite1) m_sprite1Start = pSprite1->getPosition();
    if (pSprite2) m_sprite2Start = pSprite2->getPosition();
    // The placeholder's position counts from its own parent, but the pictures become children of
    // this screen, so it is converted through world space. This has to happen while the
    // placeholder still has a parent, as updateCurWeaponInfo() later takes it out.
    if (pWeaponIcon && pWeaponIcon->getParent())
        m_weaponPicturePosition = convertToNodeSpace(pWeaponIcon->getParent()->convertToWorldSpace(pWeaponIcon->getPosition()));
}

void VqWeaponUi::onEnter()
{
    Layer::onEnter();
    // The items come before the reload, which asks for their number and their cells.
    buildItems();
    if (m_list) m_list->reloadData();
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (profile && profile->getStep() == kNewProfileStep)
        if (VqGuideUi* guide = VqGuideUi::getInstance(VqResourcePaths::kWeaponGuideLayout)) addChild(guide, kGuideZ);
    resetAnimate();
}

void VqWeaponUi::buildItems()
{
    // Both callers reload the list right afterwards, so that its cells show the new items.
    // m_weaponTag is not touched: the selection stays on the same row number.
    m_items.clear();
    for (VqLocalWeaponInfo* record : VqDBManager::sharedDBManager()->getLocalWeaponArray()) {
        AllEquipItem* item = AllEquipItem::create();
        item->setLocalEquipInfo(record);
        m_items.emplace_back(item);
    }
}

void VqWeaponUi::reloadListInPlace()
{
    if (!m_list) return;
    // A row touched while the list still springs back from its end must not hold it past the end.
    const engine::Vec2 offset = m_list->clampedOffset(m_list->getContentOffset());
    // The offset was read before the reload and is put back without animation, so the rows in view
    // stay where they were.
    m_list->reloadData();
    m_list->setContentOffset(offset, false);
}

void VqWeaponUi::updateWeaponArrayInfo()
{
    buildItems();
    reloadListInPlace();
    // The holders follow the profile even when the selected row is scrolled out of view.
    updateEquipedIcons();
}

engine::Size VqWeaponUi::cellSizeForTable(engine::TableView*)
{
    return {AXAllEquipCell::kWidth, AXAllEquipCell::kHeight};
}

unsigned VqWeaponUi::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<unsigned>(m_items.size());
}

engine::TableViewCell* VqWeaponUi::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    auto* cell = dynamic_cast<AXAllEquipCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = AXAllEquipCell::create();
    // An unknown index still gets a cell, but without an item from this list.
    if (idx >= m_items.size()) return cell;
    AllEquipItem* item = m_items[idx];
    item->resetAllNode();
    cell->setParentNode(this);
    cell->setItem(item);
    const bool selected = idx == m_weaponTag;
    cell->setBeSelected(selected);
    // The details are refreshed here, so the first display, a touch and scrolling the row back
    // into view share one path. A selected row that is out of view does not pass through here.
    if (selected) updateCurWeaponInfo(static_cast<int>(idx));
    return cell;
}

void VqWeaponUi::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    if (!cell) return;
    // Storing the index is all a selection takes; the reload makes the cells again, and the one
    // with this index marks itself and refreshes the details.
    m_weaponTag = cell->getIdx();
    reloadListInPlace();
}

void VqWeaponUi::updateCurWeaponInfo(int row)
{
    // A missing row or record leaves the details as they are.
    if (row < 0 || static_cast<std::size_t>(row) >= m_items.size()) return;
    VqLocalWeaponInfo* info = m_items[static_cast<std::size_t>(row)]->getLocalEquipInfo();
    if (!info || !info->getLocalInfo()) return;
    const WEAPON_LOCAL_INFO& weapon = *info->getLocalInfo();

    // The placeholder gives up its place to the first picture.
    int pictureZ = 0;
    if (m_weaponPicture) {
        pictureZ = m_weaponPicture->getZOrder();
        m_weaponPicture->removeFromParent();
    } else if (pWeaponIcon) {
        pictureZ = pWeaponIcon->getZOrder();
        if (pWeaponIcon->getParent()) pWeaponIcon->removeFromParent();
    }
    // The old picture has left the tree by now, so if the same sprite comes back for the same
    // weapon, it has no parent when it is added below. The z-order passes from the placeholder to
    // the first picture and then from picture to picture.
    m_weaponPicture = info->getWeaponIconSprite();
    if (m_weaponPicture) {
        m_weaponPicture->setPosition(m_weaponPicturePosition);
        addChild(m_weaponPicture, pictureZ);
    }

    if (pPowerProgress) pPowerProgress->setScaleX(powerScale(weapon.mAttack));
    if (pShotRateProgress) pShotRateProgress->setScaleX(shotRateScale(weapon.mFireInterval));
    if (pConsumeProgress) pConsumeProgress->setScaleX(consumeScale(weapon.mGoldCost));
    updateEquipedIcons();
}

void VqWeaponUi::updateEquipedIcons()
{
    // Starts at 1 because slot 0 is emptied only once an equipped weapon is known; until then the
    // current weapon's holder keeps what it shows.
    for (unsigned slot = 1; slot < kHolders; ++slot)
        if (engine::Node* holder = getHolder(slot)) holder->removeAllChildren();
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqPlayerInfo* profile = db->getPlayerInfo();
    if (!profile) return;
    // The order of the list decides which holder shows which weapon, so the sort must come before
    // the list is read.
    profile->sortEquipWeapon();
    const std::vector<uint32_t>& equipped = profile->getLocalInfo()->mEquipWeapons;
    if (equipped.empty()) return;
    if (pCurWeaponIcon) pCurWeaponIcon->removeAllChildren();
    // Weapons beyond the number of holders are not shown.
    const std::size_t shown = std::min<std::size_t>(equipped.size(), kHolders);
    for (std::size_t slot = 0; slot < shown; ++slot) {
        engine::Node* holder = getHolder(static_cast<unsigned>(slot));
        VqLocalWeaponInfo* weapon = db->getLocalWeaponInfoById(static_cast<int>(equipped[slot]));
        // A gap does not move the later icons: each weapon stays with the holder of its own
        // position.
        if (!holder || !weapon) continue;
        if (engine::Sprite* icon = weapon->getWeaponSIconSprite()) holder->addChild(icon);
    }
}

void VqWeaponUi::resetAnimate()
{
    // As onEnter() can run again, the old loop is stopped before a new one starts on the same
    // sprite. The second hint steps the opposite way.
    if (pSprite1) {
        pSprite1->stopAllActions();
        pSprite1->runAction(scrollHintSteps(m_sprite1Start, kHintStep));
    }
    if (pSprite2) {
        pSprite2->stopAllActions();
        pSprite2->runAction(scrollHintSteps(m_sprite2Start, -kHintStep));
    }
}

engine::MenuHandler VqWeaponUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqWeaponUi>(handlerName, {
                                                      {"onListUpEvent", &VqWeaponUi::onListUpEvent},
                                                      {"onListDownEvent", &VqWeaponUi::onListDownEvent},
                                                  });
}

// A page is the list's height: the rows above (up) or below (down) the ones in view.
void VqWeaponUi::onListUpEvent(engine::Ref*)
{
    if (!m_list) return;
    const engine::Vec2 at = m_list->getContentOffset();
    // The offset's y falls on the way up and grows on the way down. With a list height of 300 and
    // y = -400, up asks for -700 and down for -100; clampedOffset() then holds the result within
    // the ends of the list.
    m_list->setContentOffset(m_list->clampedOffset({at.x, at.y - kListHeight}), true);
}

void VqWeaponUi::onListDownEvent(engine::Ref*)
{
    if (!m_list) return;
    const engine::Vec2 at = m_list->getContentOffset();
    m_list->setContentOffset(m_list->clampedOffset({at.x, at.y + kListHeight}), true);
}

bool VqWeaponUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // The chain stops at the first call that accepts the name; false means that none did.
    return vqBindMember(name, "pPowerProgress", node, pPowerProgress, kSource, __LINE__) ||
           vqBindMember(name, "pShotRateProgress", node, pShotRateProgress, kSource, __LINE__) ||
           vqBindMember(name, "pConsumeProgress", node, pConsumeProgress, kSource, __LINE__) ||
           vqBindMember(name, "pWeaponIcon", node, pWeaponIcon, kSource, __LINE__) ||
           vqBindMember(name, "pCurWeaponIcon", node, pCurWeaponIcon, kSource, __LINE__) ||
           vqBindMember(name, "pOneWeapon", node, pOneWeapon, kSource, __LINE__) ||
           vqBindMember(name, "pTwoWeapon", node, pTwoWeapon, kSource, __LINE__) ||
           vqBindMember(name, "pThreeWeapon", node, pThreeWeapon, kSource, __LINE__) ||
           vqBindMember(name, "pFourWeapon", node, pFourWeapon, kSource, __LINE__) ||
           vqBindMember(name, "pListNode", node, pListNode, kSource, __LINE__) ||
           vqBindMember(name, "pSprite1", node, pSprite1, kSource, __LINE__) ||
           vqBindMember(name, "pSprite2", node, pSprite2, kSource, __LINE__);
}
