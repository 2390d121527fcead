#pragma once
#include "engine/base/Ptr.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}   // namespace engine
class AllEquipItem;
class VqWeaponUi;
struct WEAPON_LOCAL_INFO;

// One row of the weapon list (220 x 110): the quality frame, the weapon's name picture and small
// icon, the lock text of a weapon still closed, and one of the equip, unequip or equipped buttons.
// Owns its frame, selection marker and buttons (children, one reference each) and the item shown;
// the item's pictures are its children while it shows them. Only points at the weapon screen,
// which owns the list and so outlives its cells.
class AXAllEquipCell : public engine::TableViewCell {
public:
    static constexpr float kWidth = 220;
    static constexpr float kHeight = 110;

    static AXAllEquipCell* create();
    bool init() override;

    void setItem(AllEquipItem* item);
    AllEquipItem* getItem() const { return m_item; }
    void setBeSelected(bool selected);   // shows or hides the selection marker
    bool isBeSelected() const;
    void setParentNode(VqWeaponUi* screen) { m_parentNode = screen; }

    // Buttons
    void onLoadEquipEvent(engine::Ref* sender);
    void onUnloadEquipEvent(engine::Ref* sender);
    void onHaveEquipEvent(engine::Ref* sender);

    // The frame of a quality 0-4; null for any other quality
    static const char* framePicture(int quality);

    // Parts, for the screen's tests
    engine::Sprite* getFrame() const { return m_frame; }
    engine::MenuItemImage* getEquipButton() const { return m_equipButton; }
    engine::MenuItemImage* getUnloadButton() const { return m_unloadButton; }
    engine::MenuItemImage* getHaveEquipButton() const { return m_haveEquipButton; }

protected:
    AXAllEquipCell() = default;

private:
    void showPiece(engine::Ptr<engine::Node>& slot, engine::Node* piece, engine::Vec2 position);
    void selectThisRow();
    void saveChoice();                              // an equip or unload is kept at once
    const WEAPON_LOCAL_INFO* shownWeapon() const;   // the record of the item shown; null without one

    engine::Ptr<AllEquipItem> m_item;
    VqWeaponUi* m_parentNode = nullptr;
    engine::Ptr<engine::Sprite> m_frame;
    engine::Ptr<engine::Sprite> m_selectedSprite;
    engine::Ptr<engine::Menu> m_menu;
    engine::Ptr<engine::MenuItemImage> m_equipButton;
    engine::Ptr<engine::MenuItemImage> m_unloadButton;
    engine::Ptr<engine::MenuItemImage> m_haveEquipButton;
    // The item's pictures this cell shows now
    engine::Ptr<engine::Node> m_nameSprite;
    engine::Ptr<engine::Node> m_equipIcon;
    engine::Ptr<engine::Node> m_openLabel;
};
