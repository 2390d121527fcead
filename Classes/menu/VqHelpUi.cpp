/*
 * Builds a dialog whose scrolling list shows the help pages, and routes touches to that list and
 * to the close button. init makes the page items before the list, because the list calls back into
 * this class for its cell count, size and contents. The dialog claims each touch itself, notes in
 * two flags whether the menu and the table took it, and forwards the later phases by those flags.
 * Closing, by button or back key, takes the dialog off its parent.
 */
#include "menu/VqHelpUi.h"

#include "ui/VqCreate.h"
#include "ui/VqLayoutBinding.h"
#include "menu/VqHelpInfoCell.h"
#include "data/VqResourcePaths.h"
#include "app/VqHostBridge.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {
const engine::Size kViewSize{540, 270};
const engine::Size kCellSize{540, 300};   // taller than the view: each page scrolls through
const engine::Vec2 kViewPosition{130, 100};
const engine::Vec2 kClosePosition{650, 400};
const engine::Color4B kBackdrop{0, 0, 0, 150};
}   // namespace

VqHelpUi* VqHelpUi::create()
{
    return vqCreate(new VqHelpUi());
}

VqHelpUi* VqHelpUi::getInstance()
{
    return create();
}

bool VqHelpUi::init()
{
    if (!engine::Layer::init()) return false;
    // Page indexes run from 0 and the picture number is one higher: three pages use pictures 1 to
    // 3, and a host with a keyboard adds index 3 with picture 4. Picture 0 is the background
    // below.
    const unsigned pages = androidHasKeyboard() ? kControlsPage : kPages;
    for (unsigned page = 0; page < pages; ++page) {
        VqHelpItem* item = VqHelpItem::create();
        item->setPage(page);
        m_helpItems.emplace_back(item);
    }
    if (engine::LayerColor* backdrop = engine::LayerColor::create(kBackdrop)) addChild(backdrop, -1);
    if (engine::Sprite* background = engine::Sprite::create(VqResourcePaths::helpPage(0))) {
        background->setPosition(400, 240);
        addChild(background);
    }

    m_tableView = engine::TableView::create(this, kViewSize);
    if (m_tableView) {
        m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
        m_tableView->setDelegate(static_cast<engine::TableViewDelegate*>(this));
        m_tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        m_tableView->setPosition(kViewPosition);
        m_tableView->setTouchEnabled(false);   // its touches come through the dialog
        addChild(m_tableView);
        m_tableView->reloadData();
    }

    m_closeMenu = engine::Menu::create();
    m_closeMenu->setPosition(0, 0);
    m_closeMenu->setAnchorPoint({0, 0});
    if (engine::MenuItemImage* close = engine::MenuItemImage::create(VqResourcePaths::kCloseButton, VqResourcePaths::kCloseButtonPressed,
                                                                     "", this, &VqHelpUi::onReturnEvent)) {
        close->setSelectorName("onReturnEvent");
        close->setPosition(kClosePosition);
        m_closeMenu->addItem(close);
    }
    addChild(m_closeMenu);

    vqClaimEveryTouch(this, kTouchPriority);
    return true;
}

void VqHelpUi::showDialog(engine::Node* parent)
{
    if (parent) parent->addChild(this);
}

VqHelpItem* VqHelpUi::getItem(unsigned index) const
{
    return index < m_helpItems.size() ? m_helpItems[index].get() : nullptr;
}

void VqHelpUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqHelpUi::onReturnEvent(engine::Ref*)
{
    // The parent may hold the last reference, so this one keeps the object until the handler has
    // finished.
    engine::Ptr<VqHelpUi> keepAlive(this);
    removeFromParentAndCleanup(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}

engine::Size VqHelpUi::cellSizeForTable(engine::TableView*)
{
    return kCellSize;
}

// Three pages give 3 x 300 = 900 units of content in a view 270 high; four give 1200.
unsigned VqHelpUi::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<unsigned>(m_helpItems.size());
}

engine::TableViewCell* VqHelpUi::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    VqHelpItem* item = getItem(idx);
    // The page may still hang in the cell that showed it before the list scrolled.
    if (item) item->reset();
    // A recycled cell may have shown another page, so setItem runs on it just as on a new one.
    auto* cell = dynamic_cast<VqHelpInfoCell*>(table->dequeueCell());
    if (!cell) cell = VqHelpInfoCell::create();
    cell->setItem(item);
    return cell;
}

// The dialog is asked before its own list and menu, so it hands them the touches they claim.
bool VqHelpUi::touchBegan(engine::Touch* touch)
{
    // Both are asked, so one touch can belong to the menu and the table at once. The result is
    // true even when neither takes it, which keeps the touch with the dialog.
    m_menuTouched = m_closeMenu && m_closeMenu->touchBegan(touch);
    m_tableTouched = m_tableView && m_tableView->touchBegan(touch);
    return true;
}

void VqHelpUi::touchMoved(engine::Touch* touch)
{
    if (m_menuTouched) m_closeMenu->touchMoved(touch);
    if (m_tableTouched) m_tableView->touchMoved(touch);
}

void VqHelpUi::touchEnded(engine::Touch* touch)
{
    // The menu's touchEnded can run onReturnEvent, which takes the dialog off its parent. The
    // table's flag is still read after that, so the object must outlive the call.
    engine::Ptr<VqHelpUi> keepAlive(this);
    if (m_menuTouched) {
        m_menuTouched = false;
        m_closeMenu->touchEnded(touch);
    }
    if (m_tableTouched) {
        m_tableTouched = false;
        m_tableView->touchEnded(touch);
    }
}

void VqHelpUi::touchCancelled(engine::Touch* touch)
{
    if (m_menuTouched) {
        m_menuTouched = false;
        m_closeMenu->touchCancelled(touch);
    }
    if (m_tableTouched) {
        m_tableTouched = false;
        m_tableView->touchCancelled(touch);
    }
}
