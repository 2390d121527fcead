#pragma once
#include "data/VqResourcePaths.h"
#include <vector>

#include "menu/VqHelpItem.h"
#include "ui/VqBackKey.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"

// The help dialog, built in code: three pages in a vertical list over a background, and a close
// button. It sits above its own list and menu in touch priority and hands each touch to whichever
// of them claimed it. Owns the list, the page items and the close menu (the list and the menu are
// also children).
class VqHelpUi : public engine::Layer, public VqBackKeyHandler, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr unsigned kPages = 3;
    static constexpr unsigned kControlsPage = kPages + 1;   // the keys, the mouse and the pad, where the host has them
    static_assert(kControlsPage == unsigned(VqResourcePaths::kHelpControlsPage));

    static VqHelpUi* create();
    static VqHelpUi* getInstance();   // a new dialog each time
    bool init() override;
    void showDialog(engine::Node* parent);   // nothing without a parent
    void onReturnEvent(engine::Ref* sender);
    void onBackKeyEvent() override;   // as the close button

    engine::TableView* getTableView() const { return m_tableView; }
    VqHelpItem* getItem(unsigned index) const;

    // The list
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {}

    // Touch
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    VqHelpUi() = default;

private:
    engine::Ptr<engine::TableView> m_tableView;
    std::vector<engine::Ptr<VqHelpItem>> m_helpItems;
    engine::Ptr<engine::Menu> m_closeMenu;
    bool m_tableTouched = false;
    bool m_menuTouched = false;
};
