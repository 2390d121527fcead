#pragma once
#include <string>
#include <vector>

#include "app/VqDialogNode.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

namespace engine {
class Action;
class Sprite;
}   // namespace engine
class AllEquipItem;

// The weapon tab of the pre-game screen: the list of every weapon (owned, equipped, or still locked
// behind its area), a large picture and three bars for the selected row, and the small icons of
// the equipped weapons in five holders. Equipping changes the profile in memory only. Owns its
// layout members, the list and its items (one reference each) and the large picture; points at
// its container only.
class VqWeaponUi : public engine::Layer,
                   public VqDialogNode,
                   public engine::LayoutHandlerResolver,
                   public engine::LayoutMemberBinder,
                   public engine::LayoutLoadedListener,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate {
public:
    static constexpr float kListWidth = 220;
    static constexpr float kListHeight = 340;
    static constexpr unsigned kHolders = 5;
    static const char* const kUpdateNotification;   // "update_weapon_info": rebuild the list

    static VqWeaponUi* getInstance();   // a new weapon screen read from "ccb/vq_weapon_node.ccbi"
    static VqWeaponUi* create();
    bool init() override;
    ~VqWeaponUi() override;
    void onEnter() override;

    // The screen
    void setWeaponTag(unsigned row) { m_weaponTag = row; }
    unsigned getWeaponTag() const { return m_weaponTag; }
    void updateWeaponArrayInfo();                // rebuilds the items and reloads the list where it is scrolled
    void updateCurWeaponInfo(int row);           // the large picture and the bars of a row
    void updateEquipedIcons();                   // the five holders, in ascending id order
    void resetAnimate();                         // the scroll hints
    void onListUpEvent(engine::Ref* sender);     // the hints pressed: the list a page up
    void onListDownEvent(engine::Ref* sender);   // or down
    // A scroll hint's steps, forever: start, start + step, start + 2 steps (upwards for a positive
    // step), each held 0.5 s. The shop's hints move the same way.
    static engine::Action* scrollHintSteps(engine::Vec2 start, float step);
    static constexpr float kHintStep = 30;

    // The bars' horizontal scales for a weapon (not clamped)
    static float powerScale(int attack);
    static float shotRateScale(float fireInterval);
    static float consumeScale(int goldCost);

    // List data source and delegate
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    // Parts, for tests and the screenshots
    engine::TableView* getList() const { return m_list; }
    const std::vector<engine::Ptr<AllEquipItem>>& getItems() const { return m_items; }
    engine::Sprite* getWeaponPicture() const { return m_weaponPicture; }
    engine::Node* getHolder(unsigned slot) const;   // 0 "pCurWeaponIcon", 1-4 "pOneWeapon"..."pFourWeapon"
    engine::Sprite* getPowerBar() const { return pPowerProgress; }
    engine::Sprite* getShotRateBar() const { return pShotRateProgress; }
    engine::Sprite* getConsumeBar() const { return pConsumeProgress; }

protected:
    VqWeaponUi() = default;

private:
    void buildItems();
    void reloadListInPlace();
    void onUpdateWeaponInfo(engine::Ref* object);

    engine::Ptr<engine::Sprite> pPowerProgress;
    engine::Ptr<engine::Sprite> pShotRateProgress;
    engine::Ptr<engine::Sprite> pConsumeProgress;
    engine::Ptr<engine::Sprite> pWeaponIcon;
    engine::Ptr<engine::Node> pCurWeaponIcon;
    engine::Ptr<engine::Node> pOneWeapon;
    engine::Ptr<engine::Node> pTwoWeapon;
    engine::Ptr<engine::Node> pThreeWeapon;
    engine::Ptr<engine::Node> pFourWeapon;
    engine::Ptr<engine::Node> pListNode;
    engine::Ptr<engine::Sprite> pSprite1;
    engine::Ptr<engine::Sprite> pSprite2;

    engine::Ptr<engine::TableView> m_list;
    std::vector<engine::Ptr<AllEquipItem>> m_items;
    unsigned m_weaponTag = 0;
    engine::Vec2 m_sprite1Start;
    engine::Vec2 m_sprite2Start;
    engine::Vec2 m_weaponPicturePosition;
    engine::Ptr<engine::Sprite> m_weaponPicture;
};

VQ_SCREEN_LOADER(VqWeaponUi);
