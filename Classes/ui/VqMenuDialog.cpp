/*
 * The menu's answer when a finger lands decides whether that touch's later move, end or cancel
 * reaches it; the menu is looked up anew at each step and may be null.
 */
#include "ui/VqMenuDialog.h"

#include "engine/base/Ptr.h"

bool VqMenuDialog::touchBegan(engine::Touch* touch)
{
    engine::Menu* menu = dialogMenu();
    if (!menu) {
        closeWithoutMenu();
        return true;
    }
    m_menuTouched = menu->touchBegan(touch);
    return true;
}

void VqMenuDialog::touchMoved(engine::Touch* touch)
{
    if (engine::Menu* menu = dialogMenu(); m_menuTouched && menu) menu->touchMoved(touch);
}

void VqMenuDialog::touchEnded(engine::Touch* touch)
{
    engine::Ptr<VqMenuDialog> keepAlive(this);   // the button may close the dialog
    if (!m_menuTouched) return;
    // Cleared before forwarding, so the touch is already finished here whatever the button's
    // handler does.
    m_menuTouched = false;
    if (engine::Menu* menu = dialogMenu()) menu->touchEnded(touch);
}

void VqMenuDialog::touchCancelled(engine::Touch* touch)
{
    if (!m_menuTouched) return;
    m_menuTouched = false;
    if (engine::Menu* menu = dialogMenu()) menu->touchCancelled(touch);
}
