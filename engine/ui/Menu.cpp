/*
 * Follows one touch at a time over a menu's items and can line the items up around its origin.
 * touchBegan picks an item and remembers the touch's ID, touchMoved shifts the highlight, and
 * touchEnded activates the item if the finger is still on it. All three find the item through
 * itemForTouch, and every way a press can stop goes through clearSelection. Registration with the
 * touch dispatcher lasts from onEnter to onExit, with m_registered recording it.
 */
#include "engine/ui/Menu.h"

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

std::vector<MenuItem*> menuItems(Menu& menu)
{
    std::vector<MenuItem*> items;
    for (Node* child : menu.getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) items.push_back(item);
    }
    return items;
}

}   // namespace

Menu* Menu::create()
{
    return autoreleased(new Menu());
}

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = create();
    for (MenuItem* item : items) {
        if (item) menu->addItem(item);
    }
    return menu;
}

Menu::Menu()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared()->getWinSize());
}

Menu::~Menu()
{
    // Applies only to a menu destroyed without onExit, which otherwise has already unregistered it
    // and cleared the flag.
    if (m_registered) Director::shared()->getTouchDispatcher().removeDelegate(this);
}

void Menu::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Disabling in the middle of a press also forgets the touch, so lifting the finger later
    // activates nothing.
    if (!enabled) clearSelection();
}

void Menu::setTouchPriority(int priority)
{
    m_touchPriority = priority;
    // Before onEnter the value is only stored; registration then uses it.
    if (m_registered) Director::shared()->getTouchDispatcher().setPriority(priority, this);
}

void Menu::onEnter()
{
    // Registered before the items enter, like a layer, so handlers inside items answer first.
    Director::shared()->getTouchDispatcher().addTargetedDelegate(this, m_touchPriority, true);
    m_registered = true;
    Node::onEnter();
}

void Menu::onExit()
{
    // Without this, a menu that left during a press would keep m_tracking set and refuse every
    // touch after entering again.
    clearSelection();
    Director::shared()->getTouchDispatcher().removeDelegate(this);
    m_registered = false;
    Node::onExit();
}

bool Menu::isShownOnScreen() const
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Buttons inside a list are cut off at the list's edges; outside them they cannot be pressed.
bool Menu::isInsideClippingAncestors(Touch* touch) const
{
    // Every clipping list on the way up must contain the touch, so a list nested in another is
    // limited by both.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        if (view && view->isClippingToBounds() && !view->isTouchInside(touch)) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    if (!isInsideClippingAncestors(touch)) return nullptr;
    const Vec2 location = touch->getLocation();
    std::vector<MenuItem*> items = menuItems(const_cast<Menu&>(*this));
    // Last drawn is on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        MenuItem* item = *it;
        // A hidden or disabled item is passed over rather than blocking, so the touch can reach an
        // item underneath it.
        if (!item->isVisible() || !item->isEnabled()) continue;
        if (item->worldBoundingBox().containsPoint(location)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch)
{
    // A second finger is refused while the first is tracked.
    if (m_tracking || !m_enabled || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    m_trackedTouchId = touch->getID();
    m_selectedItem = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch)
{
    if (!m_tracking || touch->getID() != m_trackedTouchId) return;
    MenuItem* item = itemForTouch(touch);
    // Staying on the same item, or on none, must not repeat the selected and unselected calls.
    if (item == m_selectedItem.get()) return;
    if (m_selectedItem) m_selectedItem->unselected();
    // This may become null when the finger slides off, but tracking goes on: sliding back, or onto
    // another item, highlights that one and lifting there activates it.
    m_selectedItem = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch)
{
    if (!m_tracking || touch->getID() != m_trackedTouchId) return;
    Ptr<MenuItem> pressed = m_selectedItem;
    // Clearing comes before activation, so the handler finds the menu idle and the hit test below
    // measures the item in its unpressed state. The local pointer holds the item, since the field
    // is emptied here.
    clearSelection();
    // Lifting the finger anywhere else cancels the press, even without a move in between.
    if (!pressed || itemForTouch(touch) != pressed.get()) return;
    // The handler may drop the last other reference to this menu; it then lives until activate
    // returns.
    Ptr<Menu> keepAlive(this);
    pressed->activate();
}

void Menu::touchCancelled(Touch* touch)
{
    if (!m_tracking || touch->getID() != m_trackedTouchId) return;
    clearSelection();
}

// Can be called with nothing pressed, so setEnabled and onExit need no check of their own.
void Menu::clearSelection()
{
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
    m_trackedTouchId = -1;
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    std::vector<MenuItem*> items = menuItems(*this);
    // The loop adds one padding per item but there is one gap fewer, hence the negative start.
    // Three items 40 high with padding 5 give -5 + 3 * 45 = 130, so top starts at 65 and
    // centre-anchored items land at y 45, 0 and -45.
    float height = -padding;
    for (MenuItem* item : items) height += item->getContentSize().height * item->getScaleY() + padding;
    float top = height / 2;
    for (MenuItem* item : items) {
        const float itemHeight = item->getContentSize().height * item->getScaleY();
        const float itemWidth = item->getContentSize().width * item->getScaleX();
        const Vec2 anchor = item->getAnchorPoint();
        // Allows for the anchor, so that whatever its value the item's box is centred on x = 0 and
        // its upper edge lies at top.
        item->setPosition(itemWidth * (anchor.x - 0.5f), top - itemHeight * (1 - anchor.y));
        top -= itemHeight + padding;
    }
}

// Runs left to right in child order. Two centre-anchored items 60 wide with padding 10 make a
// width of 130, so left starts at -65 and they land at x -35 and 35.
void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    std::vector<MenuItem*> items = menuItems(*this);
    float width = -padding;
    for (MenuItem* item : items) width += item->getContentSize().width * item->getScaleX() + padding;
    float left = -width / 2;
    for (MenuItem* item : items) {
        const float itemWidth = item->getContentSize().width * item->getScaleX();
        const float itemHeight = item->getContentSize().height * item->getScaleY();
        const Vec2 anchor = item->getAnchorPoint();
        item->setPosition(left + itemWidth * anchor.x, itemHeight * (anchor.y - 0.5f));
        left += itemWidth + padding;
    }
}

}   // namespace engine
