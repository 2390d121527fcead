#pragma once
#include "menu/VqHelpItem.h"
#include "engine/base/Ptr.h"
#include "engine/ui/TableViewCell.h"

// A row of the help list showing one page. Holds the item it shows, and the item's picture while
// the picture is its child (the item owns the picture).
class VqHelpInfoCell : public engine::TableViewCell {
public:
    static VqHelpInfoCell* create();

    void setItem(VqHelpItem* item);   // replaces the page shown
    VqHelpItem* getItem() const { return m_helpItem; }

    // The page pictures are drawn at the cell's own size, so each sits centred and fills its row.
    static constexpr float kPageX = 270;
    static constexpr float kPageY = 150;

private:
    VqHelpInfoCell() = default;

    engine::Ptr<VqHelpItem> m_helpItem;
    engine::Ptr<engine::Sprite> m_pageSprite;
};
