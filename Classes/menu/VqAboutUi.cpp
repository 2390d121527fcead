/*
 * Builds a modal picture dialog in code, around an origin that getInstance() puts at the canvas
 * centre. The caller supplies the picture through setShow() and attaches the dialog with
 * showDialog(). The close button and the back key both end in onCloseEvent(), which takes the
 * dialog off its parent.
 */
#include "menu/VqAboutUi.h"

#include "ui/VqCreate.h"
#include "ui/VqLayoutBinding.h"
#include "app/VqSoundManager.h"
#include "data/VqSoundIds.h"
#include "data/VqResourcePaths.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {
const engine::Vec2 kCanvasCentre{400, 240};
const engine::Vec2 kClosePosition{239, 150};
const engine::Color4B kBackdrop{0, 0, 0, 150};
}   // namespace

VqAbout* VqAbout::create()
{
    return vqCreate(new VqAbout());
}

VqAbout* VqAbout::getInstance()
{
    VqAbout* dialog = create();
    if (dialog) dialog->setPosition(kCanvasCentre);
    return dialog;
}

bool VqAbout::init()
{
    if (!engine::Layer::init()) return false;
    // The screen beneath is dimmed; the dialog's origin is the canvas centre.
    if (engine::LayerColor* backdrop = engine::LayerColor::create(kBackdrop)) {
        // Cancels the dialog's own position: with the dialog at (400, 240), the backdrop's corner
        // lands on canvas (0, 0).
        backdrop->setPosition(-kCanvasCentre.x, -kCanvasCentre.y);
        addChild(backdrop, -1);
    }
    engine::MenuItemImage* close = engine::MenuItemImage::create(VqResourcePaths::kCloseButton, VqResourcePaths::kCloseButtonPressed, "",
                                                                 this, &VqAbout::onCloseEvent);
    engine::Menu* menu = engine::Menu::create();
    if (close && menu) {
        close->setSelectorName("onCloseEvent");
        menu->addItem(close);
        menu->setPosition(kClosePosition);
        addChild(menu, 1);
    }
    vqClaimEveryTouch(this, kTouchPriority);
    return true;
}

void VqAbout::setShow(engine::Sprite* sprite)
{
    // The member still holds the old picture while it is detached. A null sprite just leaves the
    // dialog without a picture.
    if (m_showSprite) removeChild(m_showSprite);
    m_showSprite = sprite;
    if (!sprite) return;
    sprite->setPosition(0, 0);
    addChild(sprite);
}

void VqAbout::showDialog(engine::Node* parent)
{
    if (parent) parent->addChild(this);
}

void VqAbout::onBackKeyEvent()
{
    onCloseEvent(this);
}

void VqAbout::onCloseEvent(engine::Ref*)
{
    // Leaving the parent may drop the last reference, so this one keeps the dialog alive until the
    // handler returns.
    engine::Ptr<VqAbout> keepAlive(this);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    removeFromParentAndCleanup(true);
}
