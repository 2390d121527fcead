#pragma once
#include "ui/VqBackKey.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The about dialog: one picture and a close button, built in code. The home screen places it at
// the centre of the canvas (400, 240); the picture sits on the dialog's origin and the close
// button at (239, 150) from it, at the picture's top-right corner. Owns the picture it shows (also
// a child).
class VqAbout : public engine::Layer, public VqBackKeyHandler {
public:
    static constexpr int kTouchPriority = -128;

    static VqAbout* create();
    static VqAbout* getInstance();   // a new dialog each time
    bool init() override;

    void setShow(engine::Sprite* sprite);   // replaces the picture shown
    engine::Sprite* getShow() const { return m_showSprite; }
    void showDialog(engine::Node* parent);   // nothing without a parent
    void onCloseEvent(engine::Ref* sender);
    void onBackKeyEvent() override;   // as the close button

    // Touch: every touch is claimed, so nothing beneath reacts; the close button answers first.
    bool touchBegan(engine::Touch* touch) override { return true; }

protected:
    VqAbout() = default;

private:
    engine::Ptr<engine::Sprite> m_showSprite;
};
