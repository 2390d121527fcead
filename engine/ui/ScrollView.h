#pragma once
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

// Told whenever the content moves, by a finger or by code.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
};

// A viewport onto a larger content node (the container). The content offset is the container's
// position inside the viewport: (0, 0) shows the container's bottom-left corner at the viewport's
// bottom-left corner, negative values move the content left and down. The viewport clips what it
// draws. With its own touch handling on (the default: priority 0, swallowing) a finger that begins
// in the viewport drags the content along the allowed direction; released while moving, the content
// glides on and slows down; it springs back inside its bounds when it comes to rest outside them. Owns its container as a child; points at its delegate.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr float kDragThreshold = 7;   // screen pixels a finger may move and still tap
    static constexpr float kBounceDuration = 0.2f;
    // A finger lifted while moving lets the content glide on, slowing by the friction every tick.
    static constexpr float kGlideStartSpeed = 120;   // design pixels per second
    static constexpr float kGlideStopSpeed = 15;
    static constexpr float kGlideFriction = 0.92f;

    static ScrollView* create(Size viewSize, Node* container = nullptr);   // a plain node when none
    bool initWithViewSize(Size viewSize, Node* container);

    // Viewport and content
    void setViewSize(Size size);
    Size getViewSize() const { return m_viewSize; }
    void setContainer(Node* container);   // replaces the previous content
    Node* getContainer() const { return m_container; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    // A bounceable view lets the offset leave its bounds (while dragging or when set by code);
    // otherwise every offset is clamped.
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }

    // Content offset
    void setContentOffset(Vec2 offset, bool animated = false);   // animated: over kBounceDuration
    void setContentOffsetInDuration(Vec2 offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    Vec2 clampedOffset(Vec2 offset) const;
    bool isAnimatingOffset() const { return m_animating; }
    bool isGliding() const { return m_gliding; }
    void stopOffsetAnimation();   // ends an animation or a glide
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Touch handling (also called directly by dialogs that forward touches to their list)
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    bool isTouchInside(Touch* touch) const;   // the touch lies in the viewport on screen

    void onExit() override;
    void cleanup() override;
    void visit(RenderContext& context) override;

protected:
    ScrollView() = default;
    // Every change of the offset ends here; subclasses lay out what became visible.
    virtual void onScrolled();
    void moveContainerTo(Vec2 offset);
    void relocateContainer();
    void stepOffsetAnimation(float dt);
    void sampleDragVelocity(float dt);
    void stepGlide(float dt);
    void endDrag();
    bool isShownOnScreen() const;
    Vec2 maskedByDirection(Vec2 delta) const;

    Size m_viewSize;
    Ptr<Node> m_container;   // also a child
    Direction m_direction = Direction::Both;
    bool m_clipping = true;
    bool m_bounceable = true;
    ScrollViewDelegate* m_delegate = nullptr;

    // The finger being followed
    bool m_dragging = false;
    bool m_touchMoved = false;
    int m_touchId = -1;
    Vec2 m_touchStartOnScreen;
    Vec2 m_dragStartLocation;   // in this view's space
    Vec2 m_dragStartOffset;
    Vec2 m_velocity;   // of the content, per second
    Vec2 m_lastSampledOffset;
    bool m_gliding = false;

    // Animated offset
    bool m_animating = false;
    Vec2 m_animationFrom, m_animationTo;
    float m_animationElapsed = 0, m_animationDuration = 0;
};

}   // namespace engine
