#pragma once
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

// One page of the help list. Owns its page picture, made on first use and kept for the dialog's
// life, so scrolling back and forth never builds a page twice.
class VqHelpItem : public engine::Ref {
public:
    static VqHelpItem* create();

    void setPage(unsigned page) { m_page = page; }
    unsigned getPage() const { return m_page; }
    engine::Sprite* getSprite();   // "res/ui/ui_5/help_<page + 1>.png"; null when the picture is missing
    void reset();                  // takes the picture out of the cell that showed it

private:
    VqHelpItem() = default;

    engine::Ptr<engine::Sprite> m_pageSprite;
    unsigned m_page = 0;
};
