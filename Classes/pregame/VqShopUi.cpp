/*
 * Shows the shop as a layer over its parent, with a list fed from rows that init() builds out of
 * the shop table. Once the layout's members are bound, onLayoutLoaded() creates the list and
 * records where the two hints start, and onEnter() animates them from there. The list does not
 * listen for touches itself: the shop receives them and passes on those that the list accepted at
 * the start.
 */
#include "pregame/VqShopUi.h"

#include "ui/VqCreate.h"
#include "data/VqDBManager.h"
#include "pregame/VqShopInfoCell.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "pregame/VqWeaponUi.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const char* const kSource = "Classes/pregame/VqShopUi";
const engine::Vec2 kClosePosition{744, 434};

}   // namespace

VqShopUi* VqShopUi::getInstance()
{
    return vqReadScreen<VqShopUi, VqShopUiLoader>("VqShopUi", VqResourcePaths::kShopLayout);
}

VqShopUi* VqShopUi::create()
{
    return vqCreate(new VqShopUi());
}

bool VqShopUi::init()
{
    if (!Layer::init()) return false;
    // The rows must exist before onLayoutLoaded(), whose reloadData() asks for their number and
    // their cells.
    buildRows();

    // The close button is the shop's own, so that it stays closable whatever its layout draws.
    m_closeMenu = engine::Menu::create();
    m_closeMenu->setAnchorPoint({0, 0});
    m_closeMenu->setPosition(0, 0);
    if (engine::MenuItemImage* close = engine::MenuItemImage::create(VqResourcePaths::kCloseButton, VqResourcePaths::kCloseButtonPressed,
                                                                     "", this, &VqShopUi::onCloseEvent)) {
        close->setSelectorName("onCloseEvent");
        close->setPosition(kClosePosition);
        m_closeMenu->addItem(close);
    }
    addChild(m_closeMenu, 10);

    vqClaimEveryTouch(this);
    return true;
}

void VqShopUi::buildRows()
{
    m_rows.clear();
    const VqInfoList<VqLocalShopInfo>& entries = VqDBManager::sharedDBManager()->getLocalShopArray();
    // Five entries give the rows (0, 1), (2, 3) and (4, none), the last with isOne true; an empty
    // table gives no rows.
    for (std::size_t first = 0; first < entries.size(); first += 2) {
        VqShopItem* row = VqShopItem::create();
        const bool isOne = first + 1 >= entries.size();
        row->setDInfo(entries[first], isOne ? nullptr : entries[first + 1].get());
        row->setIsOne(isOne);
        m_rows.emplace_back(row);
    }
}

void VqShopUi::onEnter()
{
    Layer::onEnter();
    resetAnimate();
}

void VqShopUi::showDialog(engine::Node* parent)
{
    vqShowDialog(this, parent);
}

void VqShopUi::onBackKeyEvent()
{
    onCloseEvent(this);
}

void VqShopUi::onCloseEvent(engine::Ref*)
{
    // Leaving the parent can drop the last reference to the shop, so it is held first while this
    // handler still runs.
    vqKeepUntilTickEnds(this);
    removeFromParentAndCleanup(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

void VqShopUi::resetAnimate()
{
    // Stopping the old actions keeps a second onEnter() from running two endless loops on one
    // hint. Each loop starts from the recorded position, so a restart halfway through does not
    // shift the hint.
    if (pSprite1) {
        pSprite1->stopAllActions();
        pSprite1->runAction(VqWeaponUi::scrollHintSteps(m_upHintStart, VqWeaponUi::kHintStep));
    }
    if (pSprite2) {
        pSprite2->stopAllActions();
        pSprite2->runAction(VqWeaponUi::scrollHintSteps(m_downHintStart, -VqWeaponUi::kHintStep));
    }
}

engine::Size VqShopUi::cellSizeForTable(engine::TableView*)
{
    return {VqShopInfoCell::kWidth, VqShopInfoCell::kHeight};
}

unsigned VqShopUi::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<unsigned>(m_rows.size());
}

engine::TableViewCell* VqShopUi::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    // An index past the end gives a cell with a null row instead of a read outside the vector.
    VqShopItem* row = idx < m_rows.size() ? m_rows[idx].get() : nullptr;
    auto* cell = dynamic_cast<VqShopInfoCell*>(table->dequeueCell());
    if (!cell) cell = VqShopInfoCell::create();
    // The row's pictures may still hang in the cell that showed it before the list scrolled.
    if (row) row->reset();
    cell->setItem(row);
    return cell;
}

engine::MenuHandler VqShopUi::resolveMenuHandler(engine::Ref*, const std::string&)
{
    return nullptr;
}

bool VqShopUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pTableViewNode", node, pTableViewNode, kSource, __LINE__) ||
           vqBindMember(name, "pSprite1", node, pSprite1, kSource, __LINE__) ||
           vqBindMember(name, "pSprite2", node, pSprite2, kSource, __LINE__);
}

void VqShopUi::onLayoutLoaded(engine::Node*)
{
    m_tableView = engine::TableView::create(this, {kViewWidth, kViewHeight});
    if (m_tableView) {
        m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
        m_tableView->setDelegate(static_cast<engine::TableViewDelegate*>(this));
        m_tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        m_tableView->setPosition(0, 0);
        m_tableView->setTouchEnabled(false);   // its touches come through the shop
        // Without a bound holder the list still appears, as a direct child of the shop.
        if (pTableViewNode)
            pTableViewNode->addChild(m_tableView);
        else
            addChild(m_tableView);
        m_tableView->reloadData();
    }
    if (pSprite1) m_upHintStart = pSprite1->getPosition();
    if (pSprite2) m_downHintStart = pSprite2->getPosition();
}

bool VqShopUi::touchBegan(engine::Touch* touch)
{
    // Decides who gets the rest of this touch: move, end and cancel reach the list only if it
    // accepted the start. A true flag also means that m_tableView is set, so they use it without
    // another test.
    m_tableTouched = m_tableView && m_tableView->touchBegan(touch);
    return true;
}

void VqShopUi::touchMoved(engine::Touch* touch)
{
    if (m_tableTouched) m_tableView->touchMoved(touch);
}

void VqShopUi::touchEnded(engine::Touch* touch)
{
    // Holds the shop until this function returns, whatever the list's handling of the touch
    // releases.
    engine::Ptr<VqShopUi> keepAlive(this);
    if (!m_tableTouched) return;
    m_tableTouched = false;
    m_tableView->touchEnded(touch);
}

void VqShopUi::touchCancelled(engine::Touch* touch)
{
    if (!m_tableTouched) return;
    m_tableTouched = false;
    m_tableView->touchCancelled(touch);
}
