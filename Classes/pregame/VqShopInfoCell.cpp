/*
 * Shows one shop row of two goods, each a picture with a buy button to its right. init builds the
 * menu and buttons once, and setItem afterwards swaps only the pictures, so a cell can be given
 * another row without being rebuilt. Both buttons answer with the same tip and read nothing from
 * the row.
 */
#include "pregame/VqShopInfoCell.h"

#include "ui/VqShortTip.h"
#include "ui/VqCreate.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Log.h"

namespace {

// The second goods repeat the first 350 further right: 280 + 350 = 630 for the button, 200 + 350 =
// 550 for the picture. Move them together.
const engine::Vec2 kFirstBuyPosition{280, 40};
const engine::Vec2 kSecondBuyPosition{630, 40};
const engine::Vec2 kFirstPicturePosition{200, 60};
const engine::Vec2 kSecondPicturePosition{550, 60};
// A picture is placed by its right edge, at 80 % of its size, so that it stands beside its buy
// button instead of under it.
const engine::Vec2 kPictureAnchor{1.0f, 0.5f};
constexpr float kPictureScale = 0.8f;

}   // namespace

VqShopInfoCell* VqShopInfoCell::create()
{
    return vqCreate(new VqShopInfoCell());
}

bool VqShopInfoCell::init()
{
    if (!TableViewCell::init()) return false;
    setContentSize({kWidth, kHeight});
    m_menu = engine::Menu::create();
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    // Order 1 keeps the buttons above the pictures, which setItem adds later at the default order.
    addChild(m_menu, 1);
    m_firstBuyButton = engine::MenuItemImage::create(VqResourcePaths::kBuyButton, VqResourcePaths::kBuyButtonPressed, "", this,
                                                     &VqShopInfoCell::onBuyFirstGoods);
    m_secondBuyButton = engine::MenuItemImage::create(VqResourcePaths::kBuyButton, VqResourcePaths::kBuyButtonPressed, "", this,
                                                      &VqShopInfoCell::onBuySecondGoods);
    // A button that could not be made is left out, and the cell is still created.
    if (m_firstBuyButton) {
        m_firstBuyButton->setSelectorName("onBuyFirstGoods");
        m_firstBuyButton->setPosition(kFirstBuyPosition);
        m_menu->addItem(m_firstBuyButton);
    }
    if (m_secondBuyButton) {
        m_secondBuyButton->setSelectorName("onBuySecondGoods");
        m_secondBuyButton->setPosition(kSecondBuyPosition);
        m_menu->addItem(m_secondBuyButton);
    }
    return true;
}

void VqShopInfoCell::setItem(VqShopItem* row)
{
    m_item = row;
    // A null row passes null on, which takes the old pictures away and leaves both slots empty.
    showPicture(m_firstSprite, row ? row->getOneSprite() : nullptr, kFirstPicturePosition);
    showPicture(m_secondSprite, row ? row->getTwoSprite() : nullptr, kSecondPicturePosition);
}

void VqShopInfoCell::showPicture(engine::Ptr<engine::Sprite>& shown, engine::Sprite* picture, engine::Vec2 position)
{
    // The picture may have moved to another cell by now, so it is removed only while this cell is
    // still its parent.
    if (shown && shown->getParent() == this) removeChild(shown, true);
    shown = picture;
    if (!picture) return;
    picture->setAnchorPoint(kPictureAnchor);
    picture->setScale(kPictureScale);
    // The position is the right edge: a picture 150 wide is drawn 120 wide and, placed at 200,
    // spans 80 to 200.
    picture->setPosition(position);
    addChild(picture);
}

// This edition sells nothing; the button says so instead of staying silent.
void VqShopInfoCell::onBuyFirstGoods(engine::Ref*)
{
    engine::logDebug(".AAAA...");
    vqShowShortTip(VqResourcePaths::kNotForSaleTip);
}

void VqShopInfoCell::onBuySecondGoods(engine::Ref*)
{
    engine::logDebug(".BBBB..");
    vqShowShortTip(VqResourcePaths::kNotForSaleTip);
}
