#pragma once
#include "engine/base/Ptr.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Shows part of a sprite's picture as a bar, anchored at its centre with the sprite's size.
// The bar grows out of the midpoint along the axes whose change rate is 1: midpoint (0, 0) with
// rate (1, 0) fills from the left, (0, 0) with (0, 1) from the bottom, (0.5, 0.5) with (1, 0) from
// the middle outwards. Retains the sprite (which is not a child: only its picture, tint and
// opacity are used).
class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);   // null when the sprite is null

    void setPercentage(float percentage);   // clamped to 0..100
    float getPercentage() const { return m_percentage; }
    void setMidpoint(Vec2 midpoint);   // each coordinate clamped to 0..1
    Vec2 getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(Vec2 rate);   // each coordinate clamped to 0..1
    Vec2 getBarChangeRate() const { return m_barChangeRate; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }

    // The shown part of the picture in node space (drawn from the matching part of the texture).
    Rect shownRect() const;

    void draw(RenderContext& context) override;
    void describe(NodeDescription& description) const override;

protected:
    ProgressTimer();

    Ptr<Sprite> m_sprite;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
};

}   // namespace engine
