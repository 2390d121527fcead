/*
 * Asks for confirmation before the game exits. init builds the whole picture in code and claims
 * the touches, so showDialog only has to attach it to a parent. Confirming ends in the host's exit
 * call; cancel and the back key share one path, which takes the dialog off its parent.
 */
#include "menu/VqQuitAskUi.h"

#include "app/VqHostBridge.h"
#include "app/VqSoundManager.h"
#include "data/VqCodeTexts.h"
#include "data/VqResourcePaths.h"
#include "data/VqTexts.h"
#include "data/VqSoundIds.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "ui/VqCreate.h"
#include "ui/VqLayoutBinding.h"

namespace {
const engine::Color4B kBackdrop{0, 0, 0, 150};
const engine::Color4B kRim{217, 169, 63, 255};
const engine::Color4B kPanel{36, 48, 64, 255};
// Spans x 220 to 580, so its middle is x 400: the question stands there and the buttons 85 to
// either side, at 315 and 485. Moving the panel means moving those numbers too.
const engine::Rect kPanelPlace{220, 150, 360, 180};
constexpr int kOverEverything = 1000;   // the home screen's fire included
}   // namespace

VqQuitAskUi* VqQuitAskUi::create()
{
    return vqCreate(new VqQuitAskUi());
}

bool VqQuitAskUi::init()
{
    if (!engine::Layer::init()) return false;
    addChild(engine::LayerColor::create(kBackdrop));
    // A 364 by 184 rectangle set back by 2, of which a 2-wide edge still shows once the panel,
    // added later, covers it.
    if (engine::LayerColor* rim = engine::LayerColor::create(kRim, kPanelPlace.size.width + 4, kPanelPlace.size.height + 4)) {
        rim->setPosition(kPanelPlace.origin.x - 2, kPanelPlace.origin.y - 2);
        addChild(rim);
    }
    if (engine::LayerColor* panel = engine::LayerColor::create(kPanel, kPanelPlace.size.width, kPanelPlace.size.height)) {
        panel->setPosition(kPanelPlace.origin);
        addChild(panel);
    }
    if (engine::Label* question = engine::Label::create(VqTexts::shared()->codeText(VqCodeTexts::kQuitQuestion), "Arial", 28)) {
        question->setColor({255, 211, 77});
        question->setPosition(400, 276);
        addChild(question);
    }
    engine::Menu* menu = engine::Menu::create();
    engine::MenuItemImage* quit = engine::MenuItemImage::create(VqResourcePaths::kConfirmButton, VqResourcePaths::kConfirmButtonPressed, "",
                                                                this, &VqQuitAskUi::onSureEvent);
    engine::MenuItemImage* cancel = engine::MenuItemImage::create(VqResourcePaths::kCancelButton, VqResourcePaths::kCancelButtonPressed, "",
                                                                  this, &VqQuitAskUi::onReturnEvent);
    // The buttons go in together or not at all; without them onBackKeyEvent still closes the
    // question.
    if (menu && quit && cancel) {
        quit->setSelectorName("onSureEvent");
        cancel->setSelectorName("onReturnEvent");
        quit->setPosition(315, 200);
        cancel->setPosition(485, 200);
        menu->addItem(quit);
        menu->addItem(cancel);
        // One below the layer's own priority, so the buttons are asked before the layer, whose
        // touchBegan takes each touch.
        menu->setTouchPriority(kTouchPriority - 1);
        menu->setAnchorPoint({0, 0});
        menu->setPosition(0, 0);
        addChild(menu);
    }
    vqClaimEveryTouch(this, kTouchPriority);
    return true;
}

void VqQuitAskUi::showDialog(engine::Node* parent)
{
    if (parent) parent->addChild(this, kOverEverything);
}

void VqQuitAskUi::onSureEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    androidExit();
}

void VqQuitAskUi::onReturnEvent(engine::Ref*)
{
    // The parent owns the dialog, so removal can drop the last reference; this one lasts until the
    // method returns.
    engine::Ptr<VqQuitAskUi> keepAlive(this);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    removeFromParentAndCleanup(true);
}

void VqQuitAskUi::onBackKeyEvent()
{
    onReturnEvent(this);
}
