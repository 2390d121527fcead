#pragma once
#include "data/VqDBManager.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

// One row of the shop list: one or two shop entries side by side. Holds both entries (the second
// may be missing) and their pictures, made on first request and kept so that a row scrolling back
// into view shows the same pictures again.
class VqShopItem : public engine::Ref {
public:
    static VqShopItem* create();

    void setDInfo(VqLocalShopInfo* first, VqLocalShopInfo* second);
    void setIsOne(bool isOne) { m_isOne = isOne; }
    bool getIsOne() const { return m_isOne; }   // the row holds only a first entry
    VqLocalShopInfo* getOneGoods() const { return m_oneGoods; }
    VqLocalShopInfo* getTwoGoods() const { return m_twoGoods; }

    // "res/ui/ui_3/<mResId>_1.png" of each entry; null for a missing entry or picture.
    engine::Sprite* getOneSprite();
    engine::Sprite* getTwoSprite();
    void reset();   // takes both pictures out of the cell that showed them

private:
    VqShopItem() = default;
    static engine::Sprite* pictureOf(VqLocalShopInfo* goods, engine::Ptr<engine::Sprite>& kept);

    engine::Ptr<VqLocalShopInfo> m_oneGoods;
    engine::Ptr<VqLocalShopInfo> m_twoGoods;
    bool m_isOne = false;
    engine::Ptr<engine::Sprite> m_oneSprite;
    engine::Ptr<engine::Sprite> m_twoSprite;
};
