#pragma once
#include <optional>
#include <string>

#include "app/VqDialogNode.h"
#include "ui/VqLayoutBinding.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}   // namespace engine

// The upgrade panel of the pre-game screen: nine upgrade items in a 3 x 3 grid, each with a level
// from 1 to 10 that the player raises with gold. The selected item's name, description, value now
// and at the next level, and the price of that level are shown under the grid. Buying spends the
// profile's gold, raises the level and saves the profile. Holds its layout members (also children
// of its tree); points at its container only.
class VqUplevelUi : public engine::Layer,
                    public VqDialogNode,
                    public engine::LayoutHandlerResolver,
                    public engine::LayoutMemberBinder,
                    public engine::LayoutLoadedListener {
public:
    static constexpr unsigned kItems = 9;
    static constexpr int kMaxLevel = 10;
    static constexpr unsigned kFirstItemRecord = 13000;   // item t is described by skill 13000 + t

    static VqUplevelUi* getInstance();   // a new panel read from "ccb/vq_uplevel_node.ccbi"
    static VqUplevelUi* create();
    bool init() override;

    // The rules of the nine items
    static float getValueByTypeAndLevel(unsigned item, unsigned level);   // 0 outside items 1-9
    static int getUpLevelPrice(int level);                                // gold for the level after `level`
    // The value line of an item at a level for a record's show type; nothing for a type without one.
    static std::optional<std::string> valueLine(int showType, unsigned item, int level);
    static engine::Vec2 focusPosition(unsigned item);   // the focus frame over item 1-9

    // The panel
    void updateUpLevel();             // every label and the buy button from the profile
    void calcUpLevel(int item);       // after a purchase: the derived values, then the save
    void selectItem(unsigned item);   // 1-9: focus, refresh, click
    unsigned getSelectedItem() const { return m_selectedItem; }

    // Buttons
    void onOneEvent(engine::Ref* sender);
    void onTwoEvent(engine::Ref* sender);
    void onThreeEvent(engine::Ref* sender);
    void onFourEvent(engine::Ref* sender);
    void onFiveEvent(engine::Ref* sender);
    void onSixEvent(engine::Ref* sender);
    void onSevenEvent(engine::Ref* sender);
    void onEightEvent(engine::Ref* sender);
    void onNineEvent(engine::Ref* sender);
    void onGoldUpLevel(engine::Ref* sender);   // buy the next level of the selected item

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    // For tests and the screenshots
    engine::Label* getLevelLabel(unsigned item) const;   // item 1-9
    engine::Label* getInfoLabel() const { return pLabel1; }
    engine::Label* getValueLabel() const { return pLabel2; }
    engine::Label* getPriceLabel() const { return pMoneyPrice; }
    engine::Sprite* getFocusSprite() const { return pFocusSprite; }
    engine::MenuItemImage* getBuyButton() const { return onGoldUpLevelButton; }

protected:
    VqUplevelUi() = default;

private:
    engine::Ptr<engine::Label> pLevelLabels[kItems];
    engine::Ptr<engine::Label> pLabel1;
    engine::Ptr<engine::Label> pLabel2;
    engine::Ptr<engine::Label> pMoneyPrice;
    engine::Ptr<engine::Sprite> pFocusSprite;
    engine::Ptr<engine::MenuItemImage> onGoldUpLevelButton;

    unsigned m_selectedItem = 1;
};

VQ_SCREEN_LOADER(VqUplevelUi);
