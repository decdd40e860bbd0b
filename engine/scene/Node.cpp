/*
 * Keeps a tree of nodes with their transforms, inherited colour and opacity, and running state,
 * and forwards timing and actions to engine objects taken from the director at construction.
 * Adding a child places it by z, hands it the parent's displayed colour and opacity if those
 * cascade, and enters it if the parent is running; removal runs the exit calls before the link is
 * cut. World transforms are computed on demand by walking the parent pointers, while visit
 * multiplies them on the way down. Life-cycle calls walk a copy of the child list, since callbacks
 * may change the real one.
 */
#include "scene/Node.h"

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Log.h"
#include "events/EventDispatcher.h"
#include "events/Touch.h"
#include "scene/Director.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
} // namespace

// One counter serves the whole program, so arrival numbers can be compared across parents. The
// first number is 1; 0 is the value of a node that has not been added yet. The increment is not
// synchronised, so nodes must be added from one thread.
unsigned Node::nextOrderOfArrival()
{
    static unsigned counter = 0;
    return ++counter;
}

// The node holds its own references to the three engine objects, so the destructor can still call
// them after the director has let go of them.
Node::Node()
{
    Director* director = Director::getInstance();
    m_scheduler = director->getScheduler();
    m_actionManager = director->getActionManager();
    m_eventDispatcher = director->getEventDispatcher();
}

Node::~Node()
{
    // Children retained elsewhere outlive this node, and m_parent is a plain pointer that would
    // otherwise dangle.
    for (Node* child : m_children)
        child->m_parent = nullptr;
    // These registrations are looked up by this node's address, so they must go before the address
    // becomes invalid.
    m_eventDispatcher->removeEventListenersForTarget(this);
    m_actionManager->removeAllActionsFromTarget(this);
    m_scheduler->unscheduleAllForTarget(this);
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child)
{
    // A null child passes through with z 0 and is rejected in the tag overload.
    addChild(child, child ? child->m_localZOrder : 0);
}

// Both shorter forms end in the tag overload, so a subclass overriding that one catches them as
// well. The name overload goes straight to insertChild and does not pass through it.
void Node::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child) {
        ENGINE_ASSERT_LOG(false, "addChild of a null node");
        return;
    }
    // Set before the insertion, so the child's onEnter can already read its tag.
    child->m_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child) {
        ENGINE_ASSERT_LOG(false, "addChild of a null node");
        return;
    }
    child->m_name = name;
    insertChild(child, localZOrder);
}

// Shared end of the addChild overloads. The child must be non-null, have no parent and not be this
// node or one of its ancestors; otherwise the tree is left as it was.
void Node::insertChild(Node* child, int localZOrder)
{
    if (child->m_parent) {
        ENGINE_ASSERT_LOG(false, "addChild of a node that already has a parent");
        return;
    }
    // Starts at this node, so adding a node to itself is caught too. A cycle would make the parent
    // walks, such as getScene, run forever.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            ENGINE_ASSERT_LOG(false, "addChild of a node to itself or to one of its descendants");
            return;
        }
    }
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = nextOrderOfArrival();
    // Searches from the back and stops at the first z that is not greater, so a newcomer lands
    // after its equals. With z values -1, 0, 0, 5 and a new 0, the index goes from 4 to 3 and the
    // child goes in before the 5.
    std::size_t index = m_children.size();
    while (index > 0 && m_children.at(index - 1)->m_localZOrder > localZOrder)
        --index;
    m_children.insert(index, child);
    child->m_parent = this;
    // Done before onEnter, so the child enters with its inherited colour and opacity in place.
    if (m_cascadeColorEnabled)
        child->updateDisplayedColor(m_displayedColor);
    if (m_cascadeOpacityEnabled)
        child->updateDisplayedOpacity(m_displayedOpacity);
    // A child joining a running parent has no transition to wait for, so both enter calls come at
    // once.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    // A null pointer or a node that is not a child here is ignored without an assertion.
    if (!child)
        return;
    long index = m_children.getIndex(child);
    if (index >= 0)
        detachChild(child, static_cast<std::size_t>(index), cleanup);
}

// The index must be the child's current place in m_children. The exit calls and cleanup run while
// m_parent is still set, so inside them the child can still reach its parent and scene.
void Node::detachChild(Node* child, std::size_t index, bool cleanup)
{
    // The child may be running the very callback that removes it: it lives on at least
    // until the autorelease pool is drained at the end of the frame.
    child->retain();
    child->autorelease();
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // onExit may have changed the child list.
    if (index >= m_children.size() || m_children.at(index) != child) {
        long now = m_children.getIndex(child);
        if (now < 0)
            return;
        index = static_cast<std::size_t>(now);
    }
    child->m_parent = nullptr;
    m_children.erase(index);
}

// Removes only the first match in child order; others with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        logf(LogLevel::Debug, "removeChildByTag: no child with tag %d", tag);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // removeChild erases from m_children, so the loop runs over a copy. The parent check skips
    // children that an earlier child's exit callback has already removed or moved elsewhere.
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            removeChild(child, cleanup);
}

// Moves the child without exit or enter calls, so its actions and schedules go on undisturbed. The
// same z still has an effect: with A, B, C all at 0, reordering A to 0 gives B, C, A.
void Node::reorderChild(Node* child, int localZOrder)
{
    long index = m_children.getIndex(child);
    if (index < 0) {
        ENGINE_ASSERT_LOG(false, "reorderChild of a node that is not a child");
        return;
    }
    // The list may hold the last reference, so the erase could destroy the child before it is
    // inserted again.
    RefPtr<Node> keep(child);
    m_children.erase(static_cast<std::size_t>(index));
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = nextOrderOfArrival();
    std::size_t pos = m_children.size();
    while (pos > 0 && m_children.at(pos - 1)->m_localZOrder > localZOrder)
        --pos;
    m_children.insert(pos, child);
}

void Node::swapChildren(Node* a, Node* b)
{
    long ia = m_children.getIndex(a);
    long ib = m_children.getIndex(b);
    if (ia < 0 || ib < 0) {
        ENGINE_ASSERT_LOG(false, "swapChildren of nodes that are not both children");
        return;
    }
    m_children.swap(static_cast<std::size_t>(ia), static_cast<std::size_t>(ib));
    // Each node takes over the z and arrival number of the place it moves to, which keeps the list
    // sorted. A (z 0, arrival 4) and B (z 3, arrival 7) become B (z 0, arrival 4) and A (z 3,
    // arrival 7).
    std::swap(a->m_localZOrder, b->m_localZOrder);
    std::swap(a->m_orderOfArrival, b->m_orderOfArrival);
}

void Node::setLocalZOrder(int z)
{
    // Without a parent there is no list to sort; the stored z is used later by the one-argument
    // addChild.
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    // Nodes are unnamed by default, so an empty name would match the first unnamed child.
    if (name.empty())
        return nullptr;
    for (Node* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

// The walk starts at this node, so a scene returns itself. A detached subtree without a scene at
// its top gives nullptr.
Scene* Node::getScene() const
{
    const Node* node = this;
    while (node) {
        if (auto* scene = dynamic_cast<const Scene*>(node))
            return const_cast<Scene*>(scene);
        node = node->m_parent;
    }
    return nullptr;
}

// ---------------------------------------------------------------- geometry

void Node::getPosition(float* x, float* y) const
{
    // Either pointer may be null when only one coordinate is wanted.
    if (x)
        *x = m_position.x;
    if (y)
        *y = m_position.y;
}

void Node::setPosition(const Vec2& position)
{
    m_position = position;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    m_anchorPoint = anchor;
    // The anchor is a fraction of the size: (0.5, 0.5) on a 200 by 100 node gives (100, 50).
    // setContentSize repeats this product, since the cached points depend on both values.
    m_anchorPointInPoints = Vec2(m_contentSize.width * anchor.x, m_contentSize.height * anchor.y);
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
    m_anchorPointInPoints = Vec2(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
}

void Node::setScale(float scale)
{
    m_scaleX = m_scaleY = scale;
}

void Node::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
}

// The middle anchor makes rotation and scale pivot on the centre, while the ignore flag lets the
// position name the corner. For a 640 by 1136 window the pivot is (320, 568).
void Node::fitToWindow()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

bool Node::isVisibleInTree() const
{
    for (const Node* node = this; node; node = node->m_parent)
        if (!node->m_visible)
            return false;
    return true;
}

// Factors apply to a point from right to left: anchor to the origin, scale, rotate, then move.
// With position (100, 50), anchor points (20, 10) and scale 2, the corner (0, 0) goes to (-20,
// -10), (-40, -20) and finally (60, 30). When the anchor is ignored for the position, the move is
// (120, 60) and the corner ends at (80, 40).
Mat4 Node::getNodeToParentTransform() const
{
    Vec2 translate = m_position;
    if (m_ignoreAnchorPointForPosition)
        translate += m_anchorPointInPoints;
    Mat4 transform = Mat4::translation(translate.x, translate.y);
    // Clockwise degrees become negated radians: 90 gives about -1.571. Factors that would be the
    // identity are skipped.
    if (m_rotation != 0.f)
        transform *= Mat4::rotationZ(-m_rotation * kPi / 180.f);
    if (m_scaleX != 1.f || m_scaleY != 1.f)
        transform *= Mat4::scaling(m_scaleX, m_scaleY);
    if (m_anchorPointInPoints != Vec2::ZERO)
        transform *= Mat4::translation(-m_anchorPointInPoints.x, -m_anchorPointInPoints.y);
    return transform;
}

Mat4 Node::getNodeToWorldTransform() const
{
    Mat4 transform = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the nearest parent applies first and the root
    // last. Nothing is cached, so the cost grows with the depth of the node.
    for (const Node* p = m_parent; p; p = p->m_parent)
        transform = p->getNodeToParentTransform() * transform;
    return transform;
}

Rect Node::getBoundingBox() const
{
    Mat4 t = getNodeToParentTransform();
    // All four corners are needed because rotation can make any of them the extreme one. A 100 by
    // 50 node turned by 90 degrees gets a box about 50 wide and 100 high.
    Vec2 corners[4] = {t.transformPoint(Vec2(0, 0)), t.transformPoint(Vec2(m_contentSize.width, 0)),
                       t.transformPoint(Vec2(0, m_contentSize.height)),
                       t.transformPoint(Vec2(m_contentSize.width, m_contentSize.height))};
    // Seeded from a real corner; starting at zero would stretch the box to the parent's origin.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Uses the inverse of the world transform, which exists only if no scale from this node up to the
// root is zero.
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

// With anchor points (20, 10), a point at (30, 15) in node space becomes (10, 5).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    // The anchor is added before the transform because it is measured in node space.
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    // The touch is dereferenced, so it must not be null.
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return convertToNodeSpaceAR(touch->getLocation());
}

// ---------------------------------------------------------------- opacity and colour

void Node::setOpacity(uint8_t opacity)
{
    // The real value is kept apart from the displayed one, so the product can be worked out afresh
    // whenever the parent's opacity changes.
    m_realOpacity = opacity;
    m_displayedOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // The product is computed as int, so it cannot overflow a byte before the division, and it is
    // truncated: 200 under a parent at 128 gives 25600 / 255 = 100. A parent value of 255 changes
    // nothing.
    m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
    if (m_cascadeOpacityEnabled)
        for (Node* child : m_children)
            child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::updateCascadeOpacity()
{
    // 255 is the neutral factor, used without a parent or when the parent does not cascade.
    uint8_t parentOpacity = 255;
    if (m_parent && m_parent->isCascadeOpacityEnabled())
        parentOpacity = m_parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (m_cascadeOpacityEnabled == enabled)
        return;
    m_cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        m_displayedOpacity = m_realOpacity;
        // Passing 255 takes this node's factor out again, so the children show their own opacity.
        for (Node* child : m_children)
            child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color)
{
    m_realColor = color;
    m_displayedColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Same truncated product as for opacity, one channel at a time: 128 under 128 gives 64. White
    // leaves the colour unchanged.
    m_displayedColor = Color3B(static_cast<uint8_t>(m_realColor.r * parentColor.r / 255),
                               static_cast<uint8_t>(m_realColor.g * parentColor.g / 255),
                               static_cast<uint8_t>(m_realColor.b * parentColor.b / 255));
    if (m_cascadeColorEnabled)
        for (Node* child : m_children)
            child->updateDisplayedColor(m_displayedColor);
}

void Node::updateCascadeColor()
{
    Color3B parentColor = Color3B::WHITE;
    if (m_parent && m_parent->isCascadeColorEnabled())
        parentColor = m_parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (m_cascadeColorEnabled == enabled)
        return;
    m_cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        m_displayedColor = m_realColor;
        // White removes this node's tint from the children.
        for (Node* child : m_children)
            child->updateDisplayedColor(Color3B::WHITE);
    }
}

// ---------------------------------------------------------------- life cycle

void Node::onEnter()
{
    // A child's onEnter may add or remove siblings. The copy keeps the loop valid, and the parent
    // check skips those that have left.
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->onEnter();
    // Comes after the children have entered, so during their onEnter this node is still paused and
    // isRunning() is false.
    resume();
    m_running = true;
}

void Node::onEnterTransitionDidFinish()
{
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    pause();
    // Cleared before the children exit, so a child added by one of their callbacks is not entered.
    m_running = false;
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->onExit();
}

// Works through the whole subtree whether it is running or not. Event listeners stay registered
// until destruction, but a node that is added again must schedule its callbacks and run its
// actions anew.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    RefVector<Node> children = m_children;
    for (Node* child : children)
        child->cleanup();
}

void Node::pause()
{
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
    m_eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
    m_eventDispatcher->resumeEventListenersForTarget(this);
}

// ---------------------------------------------------------------- drawing

void Node::visit(Renderer* renderer, const Mat4& parentTransform)
{
    // Returns before the children are reached, so hiding a node hides its whole subtree.
    if (!m_visible)
        return;
    Mat4 transform = parentTransform * getNodeToParentTransform();
    // The index is shared by both loops and relies on the list being sorted by z. With z values
    // -2, -1, 0, 4 the first loop visits two children, then this node is drawn, then the second
    // loop visits the other two.
    std::size_t i = 0;
    for (; i < m_children.size() && m_children.at(i)->m_localZOrder < 0; ++i)
        m_children.at(i)->visit(renderer, transform);
    renderer->drawNode(this, transform);
    for (; i < m_children.size(); ++i)
        m_children.at(i)->visit(renderer, transform);
}

void Node::draw(Renderer*, const Mat4&) {}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action)
{
    // The last argument asks for a paused start: an action given to a node that is not running
    // waits for the resume in onEnter.
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // Only the action is passed on, not this node, unlike the calls by tag.
    m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    m_actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    m_actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return m_actionManager->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return m_actionManager->getNumberOfRunningActionsInTarget(this);
}

// ---------------------------------------------------------------- scheduling

void Node::update(float) {}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // Starts paused if the node is not running, as in runAction.
    m_scheduler->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate()
{
    m_scheduler->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector)
{
    // The shorter forms fill in interval 0, endless repeat and no delay, and meet in the
    // four-argument form, which adds the paused flag.
    schedule(selector, 0.f, Scheduler::REPEAT_FOREVER, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay)
{
    m_scheduler->schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // A repeat count of 0 is what limits this to a single run.
    schedule(selector, 0.f, 0, delay);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key)
{
    schedule(callback, 0.f, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    // The key together with this node identifies the callback, because std::function objects
    // cannot be compared. Use the same key later in unschedule and isScheduled.
    m_scheduler->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key)
{
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    m_scheduler->unschedule(selector, this);
}

void Node::unschedule(const std::string& key)
{
    m_scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks()
{
    m_scheduler->unscheduleAllForTarget(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return m_scheduler->isScheduled(selector, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return m_scheduler->isScheduled(key, this);
}

} // namespace engine
