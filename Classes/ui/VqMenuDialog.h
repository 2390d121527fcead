#pragma once
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

// A modal dialog with one menu of its own: it claims every touch that reaches it, so nothing
// beneath answers, and hands a touch that starts on one of its buttons on to that menu. Points
// at its menu through its owner (the layout member); keeps itself alive while a button it forwards
// to closes it.
class VqMenuDialog : public engine::Layer {
public:
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    virtual engine::Menu* dialogMenu() const = 0;
    // Built without its layout there is no button to close the dialog: then any tap does this.
    virtual void closeWithoutMenu() = 0;

private:
    bool m_menuTouched = false;
};
