#pragma once

#include "base/RefPtr.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Layer.h"

namespace engine {

class Event;

class ScrollViewDelegate;
class Touch;

// A view of `viewSize` onto a container node (anchor 0,0) that moves under a finger. The content
// offset is the container's position: (0, 0) shows the container's bottom-left corner at the
// view's; (0, viewHeight - contentHeight) shows its top. The content size is the container's.
//
// A touch is taken when it begins inside the view (the view and its ancestors visible, touch
// enabled); it moves the container once it has gone kTouchSlop points, and on release the
// container glides on (inertia, a schedule of the view: unscheduling the view's callbacks stops
// it) and then settles in range: horizontally between min offset and 0 (content narrower than
// the view: 0), vertically between min offset and 0 (content shorter: its top at the view's).
class ScrollView : public Layer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };
    static constexpr float kTouchSlop = 7.0f;
    static constexpr float kSettleDuration = 0.15f;

    ENGINE_CREATE_FUNC(ScrollView)
    // A null container gives an empty node of the view's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    // Animated: over kSettleDuration.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // Replaces the container (the old one is removed with cleanup).
    void setContainer(Node* container);
    Node* getContainer() const { return m_container.get(); }
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    // Children go into the container.
    using Layer::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void setDirection(Direction d) { m_direction = d; }
    Direction getDirection() const { return m_direction; }
    // Off: offsets set in code and by fingers stay in range.
    void setBounceable(bool bounce) { m_bounceable = bounce; }
    bool isBounceable() const { return m_bounceable; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A finger is down on the view.
    bool isDragging() const { return m_dragging; }
    // The finger has moved the content.
    bool isTouchMoved() const { return m_touchMoved; }
    // The content glides or moves to a set offset.
    bool isScrolling() const;
    void stopInertia();

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    ScrollView() = default;
    // After every change of the offset; tells the delegate.
    virtual void onScrolled();
    // The view's rectangle in world space.
    Rect viewRectInWorld() const;
    Vec2 settledOffset(const Vec2& offset) const;
    void moveContainer(const Vec2& offset);
    void glide(float dt);

    RefPtr<Node> m_container;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    ScrollViewDelegate* m_delegate = nullptr;
    Size m_viewSize;
    Direction m_direction = Direction::Both;
    bool m_bounceable = true;
    bool m_touchEnabled = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_velocity;
    Vec2 m_animFrom, m_animTo;
    float m_animTime = 0.0f, m_animDuration = 0.0f;
};

}  // namespace engine
