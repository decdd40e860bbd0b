/*
 * Moves a container node under a finger, lets it glide on after release and brings it back into
 * range. Offset changes go through moveContainer(), which clamps them when bouncing is off and
 * then tells the delegate. A drag leaves its last step as the velocity, glide() uses that up tick
 * by tick, and setContentOffsetInDuration() takes over when the container has to settle. Glide and
 * timed move are schedules under two keys, by which they are found and stopped.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "events/Touch.h"
#include "ui/CreateMacros.h"
#include "ui/ScrollViewDelegate.h"
#include "ui/TouchListenerBinder.h"

namespace engine {
namespace {

const char* const kInertiaKey = "engine.scroll.inertia";
const char* const kAnimateKey = "engine.scroll.animate";
// Applied once per tick, whatever its length: a speed of 20 goes to 19, then 18.05, and falls
// below kStopSpeed after 59 ticks.
constexpr float kDeceleration = 0.95f;
constexpr float kStopSpeed = 1.0f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    ENGINE_RETURN_CREATED(ScrollView, initWithViewSize(viewSize, container));
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    if (!container) {
        container = Node::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    m_listener = TouchListenerBinder::attach(this, true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // Node's version, because the override resizes the container instead of the view.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container.get()) return;
    // Leaving its old parent could drop the container's last reference.
    RefPtr<Node> keep(container);
    if (m_container) Node::removeChild(m_container.get(), true);
    if (container->getParent()) container->removeFromParent();
    m_container = container;
    container->ignoreAnchorPointForPosition(false);
    // With the anchor at the corner, the container's position is the content offset itself.
    container->setAnchorPoint(Vec2::ZERO);
    // Layer's version makes it a child of the view; the view's own addChild() sends other nodes
    // into the container.
    Layer::addChild(container, 0, container->getTag());
}

void ScrollView::setContentSize(const Size& size) {
    if (m_container) m_container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (m_container && child != m_container.get()) {
        m_container->addChild(child, localZOrder, tag);
    } else {
        Layer::addChild(child, localZOrder, tag);
    }
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (m_container && child != m_container.get()) {
        m_container->addChild(child, localZOrder, name);
    } else {
        Layer::addChild(child, localZOrder, name);
    }
}

Vec2 ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2::ZERO; }

Vec2 ScrollView::minContainerOffset() const {
    const Size c = getContentSize();
    const float sx = m_container ? m_container->getScaleX() : 1.f;
    const float sy = m_container ? m_container->getScaleY() : 1.f;
    // A view 200 high gives -300 for content 500 high, -800 at scale 2, and +50 for content 150
    // high.
    return Vec2(m_viewSize.width - c.width * sx, m_viewSize.height - c.height * sy);
}

Vec2 ScrollView::settledOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset();
    // With a minimum of -300, an offset of 40 becomes 0 and -350 becomes -300. Content that is too
    // small has one resting place per axis: x at 0, y at the minimum, which puts its top at the
    // view's.
    const float x = lo.x >= 0 ? 0.f : std::max(lo.x, std::min(offset.x, 0.f));
    const float y = lo.y >= 0 ? lo.y : std::max(lo.y, std::min(offset.y, 0.f));
    return Vec2(x, y);
}

void ScrollView::moveContainer(const Vec2& offset) {
    if (!m_container) return;
    m_container->setPosition(m_bounceable ? offset : settledOffset(offset));
    onScrolled();
}

void ScrollView::onScrolled() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kSettleDuration);
        return;
    }
    // Otherwise the next tick of a timed move would pull the container away again.
    unschedule(kAnimateKey);
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    stopInertia();
    // Also keeps the tick below from dividing by zero.
    if (duration <= 0.f) {
        moveContainer(offset);
        return;
    }
    m_animFrom = getContentOffset();
    m_animTo = offset;
    m_animTime = 0.f;
    m_animDuration = duration;
    schedule(
        [this](float dt) {
            m_animTime += dt;
            const float f = std::min(1.f, m_animTime / m_animDuration);
            // Unscheduled before the move, because the delegate told by it may start a new timed
            // move under the same key.
            if (f >= 1.f) unschedule(kAnimateKey);
            moveContainer(m_animFrom.lerp(m_animTo, f));
        },
        kAnimateKey);
}

bool ScrollView::isScrolling() const { return isScheduled(kInertiaKey) || isScheduled(kAnimateKey); }

void ScrollView::stopInertia() {
    // Both motions end here; onTouchBegan() needs that to hold the content still under the finger.
    unschedule(kInertiaKey);
    unschedule(kAnimateKey);
}

void ScrollView::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled) {
        // Later events of the running touch are then ignored, and its release starts no glide.
        m_dragging = false;
        m_touchMoved = false;
    }
}

Rect ScrollView::viewRectInWorld() const {
    const Vec2 a = convertToWorldSpace(Vec2::ZERO);
    const Vec2 b = convertToWorldSpace(Vec2(m_viewSize.width, m_viewSize.height));
    // The corners may swap under a negative scale: x of 300 and 100 still give a left edge of 100
    // and a width of 200.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while one is dragging.
    if (!m_touchEnabled || m_dragging || !isVisibleInTree() || !m_container) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    stopInertia();
    m_dragging = true;
    m_touchMoved = false;
    m_velocity = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!m_dragging) return;
    if (!m_touchMoved) {
        // Steps of 3, 3 and 2 points in a line move nothing until the third, which moves the
        // container by its own 2 and not by all 8.
        if (touch->getLocation().distance(touch->getStartLocation()) < kTouchSlop) return;
        m_touchMoved = true;
    }
    Vec2 delta = touch->getDelta();
    if (m_direction == Direction::Vertical) delta.x = 0;
    if (m_direction == Direction::Horizontal) delta.y = 0;
    if (m_direction == Direction::None) delta = Vec2::ZERO;
    // Taken after the direction has zeroed an axis, so the glide keeps to the same axis.
    m_velocity = delta;
    moveContainer(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    if (!m_dragging) return;
    m_dragging = false;
    if (!m_touchMoved) return;
    m_touchMoved = false;
    // Scheduled even at velocity zero, since glide() is also what starts the settling.
    schedule([this](float dt) { glide(dt); }, kInertiaKey);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void ScrollView::glide(float) {
    const Vec2 offset = getContentOffset() + m_velocity;
    m_velocity *= kDeceleration;
    const Vec2 settled = settledOffset(offset);
    const bool outside = !settled.fuzzyEquals(offset, 0.01f);
    if (m_velocity.length() < kStopSpeed || outside) {
        unschedule(kInertiaKey);
        moveContainer(offset);
        // With a minimum of -300, a step from -295 by -10 shows -305 and then settles back. With
        // bouncing off, the move was already clamped and no timed move follows.
        if (!settled.fuzzyEquals(getContentOffset(), 0.01f)) setContentOffsetInDuration(settled, kSettleDuration);
        return;
    }
    moveContainer(offset);
}

}  // namespace engine
