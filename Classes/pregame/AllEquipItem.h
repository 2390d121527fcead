#pragma once
#include "data/VqLocalWeaponInfo.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

namespace engine {
class Label;
class Sprite;
}   // namespace engine

// The weapon screen's model of one weapon: its record, what the profile says about it, and the
// row's pictures, made on first request and kept so that they can move from cell to cell. Holds
// one reference to the record and to each picture; the cell showing a picture is its parent.
class AllEquipItem : public engine::Ref {
public:
    static AllEquipItem* create();

    // Keeps the record and reads the profile; a weapon whose area has been reached becomes owned.
    void setLocalEquipInfo(VqLocalWeaponInfo* info);
    VqLocalWeaponInfo* getLocalEquipInfo() const { return m_localEquipInfo; }

    bool getCanUse() const { return m_canUse; }       // owned
    bool getCanEquip() const { return m_canEquip; }   // equipped
    bool getIsOpen() const { return m_isOpen; }       // its area has been reached

    engine::Sprite* getEquipIcon();         // the small icon
    engine::Sprite* getEquipNameSprite();   // the name picture, anchored at its bottom-left
    engine::Label* getOpenLabel();          // "<area>解锁可用"; null for a weapon whose area is open
    void resetAllNode();                    // takes the pictures out of the cell that shows them

    static constexpr float kOpenLabelFontSize = 15;

protected:
    AllEquipItem() = default;

private:
    engine::Ptr<VqLocalWeaponInfo> m_localEquipInfo;
    bool m_canUse = false;
    bool m_canEquip = false;
    bool m_isOpen = false;
    engine::Ptr<engine::Sprite> m_equipIcon;
    engine::Ptr<engine::Sprite> m_nameSprite;
    engine::Ptr<engine::Label> m_openLabel;
};
