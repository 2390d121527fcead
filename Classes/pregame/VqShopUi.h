#pragma once
#include <string>
#include <vector>

#include "ui/VqBackKey.h"
#include "ui/VqLayoutBinding.h"
#include "pregame/VqShopItem.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"

namespace engine {
class Sprite;
}

// The shop: every entry of the shop table, two to a row, in a vertical list with two scroll hints
// beside it, shown over the screen that opens it (showDialog) and closed by its own close button.
// Owns the list (also a child of the layout's holder), the rows, and its close menu; holds its
// layout members (children of its tree).
class VqShopUi : public engine::Layer,
                 public VqBackKeyHandler,
                 public engine::TableViewDataSource,
                 public engine::TableViewDelegate,
                 public engine::LayoutHandlerResolver,
                 public engine::LayoutMemberBinder,
                 public engine::LayoutLoadedListener {
public:
    static constexpr float kViewWidth = 800;
    static constexpr float kViewHeight = 360;

    static VqShopUi* getInstance();   // a new shop read from "ccb/vq_shop_ui.ccbi"
    static VqShopUi* create();
    bool init() override;
    void onEnter() override;
    void showDialog(engine::Node* parent);   // nothing without a parent
    void onCloseEvent(engine::Ref* sender);

    void resetAnimate();   // the two scroll hints step up and down, forever

    engine::TableView* getTableView() const { return m_tableView; }
    const std::vector<engine::Ptr<VqShopItem>>& getRows() const { return m_rows; }
    engine::Menu* getCloseMenu() const { return m_closeMenu; }
    engine::Sprite* getUpHint() const { return pSprite1; }
    engine::Sprite* getDownHint() const { return pSprite2; }

    // The list
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {}

    void onBackKeyEvent() override;   // as the close button

    // Layout: members only, no handlers
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;

    // Touch: every touch is claimed (the shop is modal); the list gets the ones it takes. Buttons
    // answer before the shop, being registered after it at the same priority.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    VqShopUi() = default;

private:
    void buildRows();

    engine::Ptr<engine::Node> pTableViewNode;
    engine::Ptr<engine::Sprite> pSprite1;
    engine::Ptr<engine::Sprite> pSprite2;

    engine::Ptr<engine::TableView> m_tableView;
    std::vector<engine::Ptr<VqShopItem>> m_rows;
    engine::Ptr<engine::Menu> m_closeMenu;
    engine::Vec2 m_upHintStart;
    engine::Vec2 m_downHintStart;
    bool m_tableTouched = false;
};

VQ_SCREEN_LOADER(VqShopUi);
