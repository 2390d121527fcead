/*
 * Implements the scene graph: ownership and order of children, enter and exit notifications,
 * timers and actions, space conversion and the drawing walk. The child list is repaired lazily: a
 * removal leaves a null in its place, an addition or reorder marks the order stale, and
 * closeGaps() and sortChildrenIfNeeded() put this right before code that needs a dense or sorted
 * list. A child's m_place must match its index in that list, since removal finds it that way.
 * Notifications can run overrides that change the tree, so their loops walk a retained snapshot
 * and check the parent again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeDescription.h"

namespace engine {

namespace {
// Shared by every node so that "newly arrived" compares across reorders and parents.
unsigned long nextOrderOfArrival()
{
    static unsigned long counter = 0;
    return ++counter;
}

Scheduler& scheduler()
{
    return Director::shared()->getScheduler();
}
ActionManager& actionManager()
{
    return Director::shared()->getActionManager();
}

// Holds one reference to each node of a snapshot, so a callback that removes siblings cannot
// free a node we are about to visit.
std::vector<Ptr<Node>> snapshot(const std::vector<Node*>& nodes)
{
    // Nulls would be copied too, and the loops over a snapshot dereference its entries unchecked,
    // so callers close the gaps first.
    return std::vector<Ptr<Node>>(nodes.begin(), nodes.end());
}
}   // namespace

Node* Node::create()
{
    Node* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    return autoreleased(node);
}

Node::Node() = default;

Node::~Node()
{
    // The action manager retains the nodes it runs actions on, so only timers can remain here.
    scheduler().unscheduleAll(this);
    for (Node* child : m_children) {
        if (!child) continue;
        // Cleared before the release, because a child with other references outlives this node and
        // would keep pointing at it.
        child->m_parent = nullptr;
        child->release();
    }
}

// ---- Children ----

void Node::addChild(Node* child)
{
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child) {
        log("Node::addChild: child is null");
        return;
    }
    // A child has one m_parent and one m_place, so it cannot sit in two lists; remove it from its
    // old parent first.
    if (child->m_parent || child == this) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    child->retain();
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_orderOfArrival = nextOrderOfArrival();
    child->m_place = m_children.size();
    m_children.push_back(child);
    m_childrenSorted = false;
    // The child is already in the list here, so its callbacks can reach the parent and siblings.
    // In a running tree both notifications follow at once.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this) return;
    // Keep the child alive through its exit notifications even if they drop other references.
    Ptr<Node> keep(child);
    if (child->m_running) child->onExit();
    // Without clean-up, timers and actions stay paused by onExit() and resume when the child
    // enters a running tree again.
    if (cleanup) child->cleanup();
    // onExit may have removed it already (or other children, which moves no one's place).
    if (child->m_parent != this) return;
    // Erasing the entry would shift later siblings and make their m_place wrong; a null keeps
    // those indexes valid.
    m_children[child->m_place] = nullptr;
    ++m_removedChildren;
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        log("Node::removeChildByTag: no child with tag %d", tag);
}

void Node::removeAllChildren(bool cleanup)
{
    closeGaps();
    std::vector<Ptr<Node>> children = snapshot(m_children);
    // Exits and clean-ups run for the whole snapshot before this method detaches the first child,
    // so it has not yet pulled siblings away from a callback.
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
    }
    // Exit notifications may have added or removed children: detach the ones still ours.
    for (Node* child : children) {
        if (child->m_parent != this) continue;
        m_children[child->m_place] = nullptr;
        ++m_removedChildren;
        child->m_parent = nullptr;
        child->release();
    }
    closeGaps();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->m_parent != this) return;
    child->m_zOrder = zOrder;
    // Even an unchanged z moves the child: with A and B both at 0 and A added first,
    // reorderChild(A, 0) puts A after B, so A is drawn on top.
    child->m_orderOfArrival = nextOrderOfArrival();
    m_childrenSorted = false;
}

void Node::setZOrder(int zOrder)
{
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

Node* Node::getChildByTag(int tag) const
{
    // Searches in storage order without sorting, so among duplicate tags the match is not
    // necessarily the lowest in z.
    for (Node* child : m_children)
        if (child && child->m_tag == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren()
{
    sortChildrenIfNeeded();
    // This is the live list: removing a child while iterating over it leaves a null, and adding
    // one may reallocate the storage.
    return m_children;
}

void Node::sortChildrenIfNeeded()
{
    closeGaps();
    if (m_childrenSorted) return;
    // std::sort is not stable, so equal z is settled by arrival number, which differs between
    // children. The comparison dereferences both sides, hence closeGaps() above.
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->m_place = i;
    m_childrenSorted = true;
}

void Node::closeGaps()
{
    if (m_removedChildren == 0) return;
    std::size_t kept = 0;
    // Compacts in place: kept does not pass the read position, so a write lands on an entry
    // already read. [A, null, C] becomes [A, C], and C's place goes from 2 to 1.
    for (Node* child : m_children) {
        if (!child) continue;
        child->m_place = kept;
        m_children[kept++] = child;
    }
    m_children.resize(kept);
    m_removedChildren = 0;
}

// ---- Running tree ----

void Node::onEnter()
{
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild(). The m_running check below skips a sibling that was removed and added back
    // meanwhile, as it has already entered.
    m_running = true;
    resumeSchedulerAndActions();
    sortChildrenIfNeeded();
    for (Node* child : snapshot(m_children))
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    closeGaps();
    for (Node* child : snapshot(m_children))
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children exit, so addChild() does not enter a child that one of their
    // callbacks adds.
    m_running = false;
    closeGaps();
    for (Node* child : snapshot(m_children))
        if (child->m_parent == this && child->m_running) child->onExit();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    closeGaps();
    for (Node* child : snapshot(m_children))
        if (child->m_parent == this) child->cleanup();
}

// ---- Actions ----

Action* Node::runAction(Action* action)
{
    if (!action) {
        log("Node::runAction: action is null");
        return nullptr;
    }
    // A node paused by pauseSchedulerAndActions keeps new actions paused too.
    actionManager().addAction(action, this, !m_running || scheduler().isTargetPaused(this));
    return action;
}

Action* Node::restartAction(Action* action)
{
    if (!action) return nullptr;
    actionManager().restartAction(action, this, !m_running || scheduler().isTargetPaused(this));
    return action;
}

void Node::stopAllActions()
{
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action)
{
    actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag)
{
    actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const
{
    return actionManager().getActionByTag(tag, this);
}
unsigned Node::numberOfRunningActions() const
{
    return actionManager().numberOfRunningActionsInTarget(this);
}

// ---- Timers ----

void Node::scheduleTimer(TimerCallback callback, float interval, unsigned repeat, float delay)
{
    // The last argument makes a timer set outside the running tree start paused; onEnter() resumes
    // it.
    scheduler().schedule(this, callback, interval, repeat, delay, !m_running);
}

void Node::unscheduleTimer(TimerCallback callback)
{
    scheduler().unschedule(this, callback);
}
bool Node::isTimerScheduled(TimerCallback callback) const
{
    return scheduler().isScheduled(const_cast<Node*>(this), callback);
}
void Node::scheduleUpdate()
{
    scheduler().scheduleUpdate(this, 0, !m_running);
}
void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}
void Node::unscheduleAllSelectors()
{
    scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions()
{
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// ---- Space ----

AffineTransform Node::nodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = m_position;
    // Cancels the anchor's offset at scale 1: position 0 and anchor 240 give tx = 240 - 240 = 0.
    // At scale 2, tx = 240 - 480 = -240, so the node grows about its anchor.
    if (m_ignoreAnchorPointForPosition) position += anchor;
    // Clockwise rotation in a y-up space.
    const float radians = degreesToRadians(m_rotation);
    const float cosine = m_rotation == 0 ? 1.0f : std::cos(radians);
    const float sine = m_rotation == 0 ? 0.0f : std::sin(radians);
    AffineTransform t;
    t.a = cosine * m_scaleX;
    // The minus sign makes positive angles clockwise: at 90 degrees a = 0 and b = -1, so the
    // node's x axis points down.
    t.b = -sine * m_scaleX;
    t.c = sine * m_scaleY;
    t.d = cosine * m_scaleY;
    // The translation is chosen so that the anchor lands on the position: anchor x 50, position x
    // 200 and scale 2 give tx = 200 - 100 = 100, and 2 * 50 + 100 = 200.
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Works outwards from the immediate parent to the root. Nothing is cached, so a call costs one
    // concatenation per ancestor.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const
{
    return nodeToWorldTransform().inverted();
}
Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::boundingBox() const
{
    // Built from this node's content size alone; children reaching outside it do not enlarge the
    // box.
    return nodeToParentTransform().applyToRect({0, 0, m_contentSize.width, m_contentSize.height});
}

Rect Node::worldBoundingBox() const
{
    return nodeToWorldTransform().applyToRect({0, 0, m_contentSize.width, m_contentSize.height});
}

// ---- Drawing ----

void Node::visit(RenderContext& context)
{
    // Returns before the children are walked, so hiding a node hides its whole subtree.
    if (!m_visible) return;
    const RenderContext::State saved = context.save();
    context.enterNode(nodeToParentTransform(), opacityForChildren(), colorForChildren());
    sortChildrenIfNeeded();
    // Indexes, not iterators: a draw that changes the children must not invalidate the walk (a
    // child removed meanwhile leaves its place empty).
    std::size_t i = 0;
    // Stops at the first child with z 0 or more, and i carries over to the second loop: for z -1,
    // 0 and 2, one child is drawn below this node's picture and two above it.
    for (; i < m_children.size() && (!m_children[i] || m_children[i]->m_zOrder < 0); ++i)
        if (m_children[i]) m_children[i]->visit(context);
    draw(context);
    for (; i < m_children.size(); ++i)
        if (m_children[i]) m_children[i]->visit(context);
    // Undoes enterNode(), so this node's transform, opacity and tint do not reach the sibling
    // visited next.
    context.restore(saved);
}

void Node::describe(NodeDescription& description) const
{
}

}   // namespace engine
