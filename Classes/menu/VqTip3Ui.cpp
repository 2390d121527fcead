/*
 * Puts one picture up until the next touch or back key. A factory picks the picture, init builds
 * the layer around it, and showDialog hands the layer to a parent. touchBegan and onBackKeyEvent
 * both end in close, yet the closing touch may still send its move and end calls afterwards.
 */
#include "menu/VqTip3Ui.h"

#include "ui/VqCreate.h"
#include "ui/VqLayoutBinding.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

VqTip3Ui* VqTip3Ui::getInstance()
{
    return create(VqResourcePaths::kLockedChapterTip);
}

VqTip3Ui* VqTip3Ui::getAreaInstance()
{
    return create(VqResourcePaths::kLockedAreaTip);
}

VqTip3Ui* VqTip3Ui::create(const char* picture)
{
    return vqCreate(new VqTip3Ui(), picture);
}

bool VqTip3Ui::init(const char* pictureFile)
{
    if (!Layer::init()) return false;
    vqClaimEveryTouch(this, kVqGuideTouchPriority);
    if (engine::Sprite* picture = engine::Sprite::create(pictureFile)) {
        picture->setPosition(400, 225);
        addChild(picture);
    }
    m_menu = engine::Menu::create();
    addChild(m_menu);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    return true;
}

void VqTip3Ui::showDialog(engine::Node* parent)
{
    vqShowDialog(this, parent);
}

bool VqTip3Ui::touchBegan(engine::Touch* touch)
{
    // Asked before close, and the answer is kept, so that later calls for this touch reach the
    // menu only if it took the touch.
    m_menuClaimed = m_menu && m_menu->touchBegan(touch);
    close();
    return true;
}

void VqTip3Ui::onBackKeyEvent()
{
    close();
}

void VqTip3Ui::close()
{
    // Must come before the removal: the parent's reference may be the last one.
    vqKeepUntilTickEnds(this);
    removeFromParent();
}

void VqTip3Ui::touchMoved(engine::Touch* touch)
{
    if (m_menuClaimed) m_menu->touchMoved(touch);
}

void VqTip3Ui::touchEnded(engine::Touch* touch)
{
    if (m_menuClaimed) m_menu->touchEnded(touch);
    m_menuClaimed = false;
}

void VqTip3Ui::touchCancelled(engine::Touch* touch)
{
    if (m_menuClaimed) m_menu->touchCancelled(touch);
    m_menuClaimed = false;
}
