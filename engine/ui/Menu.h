#pragma once
#include <initializer_list>

#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A full-screen holder of menu items that turns touches into button presses. While it is in the
// running tree it is a targeted, swallowing touch handler (priority -128 unless told otherwise): it
// claims a touch that begins on an enabled, visible item, shows that item pressed while the finger
// stays on it, and activates it when the finger is lifted over it. Placed by its bottom-left corner
// at (0, 0). Owns its items as children, and holds the item being pressed until the touch ends.
class Menu : public Node, public TouchDelegate {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);

    // Items: any MenuItem child takes part; other children are only drawn.
    void addItem(MenuItem* item) { addChild(item); }
    // The topmost enabled, visible item under the touch; none where an enclosing list clips it away.
    MenuItem* itemForTouch(Touch* touch) const;

    // Switches
    void setEnabled(bool enabled);   // a disabled menu claims no touch
    bool isEnabled() const { return m_enabled; }
    void setTouchPriority(int priority);   // re-registers when already running
    int getTouchPriority() const { return m_touchPriority; }

    // Layout around the menu's origin, in child order
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    // Touch handling (also called directly by dialogs that forward touches to their menu)
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

    static constexpr float kDefaultPadding = 5;

protected:
    Menu();
    ~Menu() override;
    bool isShownOnScreen() const;
    bool isInsideClippingAncestors(Touch* touch) const;
    void clearSelection();

    bool m_enabled = true;
    int m_touchPriority = kDefaultTouchPriority;
    bool m_registered = false;
    bool m_tracking = false;
    int m_trackedTouchId = -1;
    Ptr<MenuItem> m_selectedItem;
};

}   // namespace engine
