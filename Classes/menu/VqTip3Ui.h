#pragma once
#include "ui/VqBackKey.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
}

// The tip that a chapter (or, on the world map, an area) is still locked: a picture over everything
// that the next touch anywhere (or the back key) removes. Holds its (empty) menu; its parent owns it.
class VqTip3Ui : public engine::Layer, public VqBackKeyHandler {
public:
    static VqTip3Ui* getInstance();       // a new tip each call: a locked chapter
    static VqTip3Ui* getAreaInstance();   // a locked area of the world map
    static VqTip3Ui* create(const char* picture);
    bool init(const char* picture);
    void showDialog(engine::Node* parent);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void onBackKeyEvent() override;

protected:
    VqTip3Ui() = default;

private:
    void close();

    using Layer::init;
    engine::Ptr<engine::Menu> m_menu;
    bool m_menuClaimed = false;   // the menu took the current touch
};
