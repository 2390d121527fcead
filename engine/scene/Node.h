#pragma once
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/time/Scheduler.h"

namespace engine {

class Action;
class Layer;
class RenderContext;
class Touch;
struct NodeDescription;

// A node of the scene graph. Owns one reference to each child; points at (does not own) its parent.
//
// Space: a child's position is in its parent's node space (origin at the parent's bottom-left
// content corner). The anchor point (fraction of the content size) is the point of the node placed
// at its position; scale and rotation (clockwise, degrees) act about it. Plain nodes anchor at (0, 0).
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }
    // This node as a layer, else null: cheaper than a cast for code that looks among many children.
    virtual Layer* asLayer() { return nullptr; }

    // Children: drawn and visited in z-order, then in order of arrival among equal z.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent();   // with clean-up
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);   // the child counts as newly arrived
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren();   // sorted by z then arrival
    std::size_t getChildrenCount() const { return m_children.size() - m_removedChildren; }
    Node* getParent() const { return m_parent; }

    // Properties
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    void setAnchorPoint(Vec2 anchor) { m_anchorPoint = anchor; }
    Vec2 getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const { return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height}; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    Size getContentSize() const { return m_contentSize; }
    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScaleX(float scale) { m_scaleX = scale; }
    void setScaleY(float scale) { m_scaleY = scale; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setZOrder(int zOrder);   // reorders within the parent
    int getZOrder() const { return m_zOrder; }
    // Layers and scenes are placed by their bottom-left corner: their anchor does not move them.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    // Opacity and tint multiply down the tree: a node is drawn with the product of its ancestors'.
    virtual void setOpacity(unsigned char opacity) { m_opacity = opacity; }
    unsigned char getOpacity() const { return m_opacity; }
    virtual void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }

    // Running tree
    virtual void onEnter();   // entering the running tree: timers and actions resume
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();   // leaving it: timers and actions pause
    bool isRunning() const { return m_running; }
    virtual void cleanup();   // stops every action and timer, children included

    // Actions (through the action manager)
    Action* runAction(Action* action);
    Action* restartAction(Action* action);   // from its start where it runs, else as runAction
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Timers (through the scheduler), keyed by this node and the member function.
    template <class T>
    void schedule(void (T::*callback)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever, float delay = 0)
    {
        scheduleTimer(static_cast<TimerCallback>(callback), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*callback)(float), float delay)
    {
        scheduleTimer(static_cast<TimerCallback>(callback), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*callback)(float))
    {
        unscheduleTimer(static_cast<TimerCallback>(callback));
    }
    template <class T>
    bool isScheduled(void (T::*callback)(float)) const
    {
        return isTimerScheduled(static_cast<TimerCallback>(callback));
    }
    void scheduleUpdate();   // update(dt) every tick
    void unscheduleUpdate();
    void unscheduleAllSelectors();   // every timer and the update
    virtual void update(float dt) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Space conversion
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;   // the touch's location in this node's space
    Rect boundingBox() const;                                 // in the parent's space
    Rect worldBoundingBox() const;                            // in design space

    // Drawing: visit() walks children by z (negative z below this node's own picture).
    virtual void visit(RenderContext& context);
    virtual void draw(RenderContext& context) {}

    // Names a node was bound as in a layout file; kept for tree dumps.
    void setMemberName(const std::string& name) { m_memberName = name; }
    const std::string& getMemberName() const { return m_memberName; }
    // Fills the fields a tree dump shows beyond the common ones (text, frame, texture, enabled...).
    virtual void describe(NodeDescription& description) const;

protected:
    void scheduleTimer(TimerCallback callback, float interval, unsigned repeat, float delay);
    void unscheduleTimer(TimerCallback callback);
    bool isTimerScheduled(TimerCallback callback) const;
    void sortChildrenIfNeeded();
    // What this node multiplies into the drawing context of its own picture and its children.
    virtual unsigned char opacityForChildren() const { return m_opacity; }
    virtual Color3B colorForChildren() const { return m_color; }

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    unsigned long m_orderOfArrival = 0;
    unsigned char m_opacity = 255;
    Color3B m_color;

private:
    void closeGaps();   // drops the empty places removed children left

    Node* m_parent = nullptr;
    // One reference each. A removed child leaves its place empty until the children are next
    // read or drawn, so that each removal costs its own child, however many siblings it has.
    std::vector<Node*> m_children;
    std::size_t m_removedChildren = 0;   // empty places
    std::size_t m_place = 0;             // this node's index among its parent's children
    bool m_childrenSorted = true;
    bool m_running = false;
    std::string m_memberName;
};

}   // namespace engine
