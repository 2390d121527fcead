#pragma once
#include "pregame/VqShopItem.h"
#include "engine/base/Ptr.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/TableViewCell.h"

// A row of the shop list, 800 x 120: two entry pictures, each with its buy button to the right.
// Holds the row it shows, its menu of two buy buttons (also a child), and the row's pictures while
// they are its children (the row owns the pictures).
class VqShopInfoCell : public engine::TableViewCell {
public:
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 120;

    static VqShopInfoCell* create();
    bool init() override;

    void setItem(VqShopItem* row);   // replaces the two pictures shown by the row's
    VqShopItem* getItem() const { return m_item; }

    // Buttons: this edition sells nothing; each press shows a tip that says so.
    void onBuyFirstGoods(engine::Ref* sender);
    void onBuySecondGoods(engine::Ref* sender);

    engine::Menu* getMenu() const { return m_menu; }
    engine::MenuItemImage* getFirstBuyButton() const { return m_firstBuyButton; }
    engine::MenuItemImage* getSecondBuyButton() const { return m_secondBuyButton; }
    engine::Sprite* getFirstSprite() const { return m_firstSprite; }
    engine::Sprite* getSecondSprite() const { return m_secondSprite; }

protected:
    VqShopInfoCell() = default;

private:
    void showPicture(engine::Ptr<engine::Sprite>& shown, engine::Sprite* picture, engine::Vec2 position);

    engine::Ptr<VqShopItem> m_item;
    engine::Ptr<engine::Menu> m_menu;
    engine::Ptr<engine::MenuItemImage> m_firstBuyButton;
    engine::Ptr<engine::MenuItemImage> m_secondBuyButton;
    engine::Ptr<engine::Sprite> m_firstSprite;
    engine::Ptr<engine::Sprite> m_secondSprite;
};
