#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/Scheduler.h"

#include <functional>
#include <string>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;

// The scene-graph node. Children are kept ordered by local z, then by arrival (the order
// in which they were added or last reordered); children with z < 0 are drawn before their
// parent, the others after it. A node is "running" while it is in the running scene:
// onEnter resumes its schedules, actions and listeners, onExit pauses them, cleanup (on
// removal with cleanup) stops its actions and schedules for good, and destruction also
// removes its listeners.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ENGINE_CREATE_FUNC(Node)
    virtual bool init() { return true; }
    ~Node() override;

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves the child in the order: new local z, newest arrival among equals.
    virtual void reorderChild(Node* child, int localZOrder);
    // Exchanges the places (and z orders) of two children of this node.
    void swapChildren(Node* a, Node* b);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <class T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    const RefVector<Node>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // The scene this node belongs to, or nullptr.
    Scene* getScene() const;

    int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    int getLocalZOrder() const { return m_localZOrder; }
    // Reorders this node in its parent.
    virtual void setLocalZOrder(int z);
    float getGlobalZOrder() const { return m_globalZOrder; }
    virtual void setGlobalZOrder(float z) { m_globalZOrder = z; }
    unsigned getOrderOfArrival() const { return m_orderOfArrival; }

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    // When set, the position names the bottom-left corner instead of the anchor point.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (the uniform scale when both are equal).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // In the parent's space: the content rectangle transformed by this node.
    Rect getBoundingBox() const;
    Mat4 getNodeToParentTransform() const;
    Mat4 getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- opacity and colour; with cascading on, children show the product ---
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_realOpacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacityEnabled; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColorEnabled; }

    // --- life cycle ---
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's and its children's actions and schedules.
    virtual void cleanup();
    // Pauses or resumes this node's schedules, actions and listeners (not the children's).
    virtual void pause();
    virtual void resume();

    // --- drawing ---
    virtual void visit(Renderer* renderer, const Mat4& parentTransform);
    virtual void draw(Renderer* renderer, const Mat4& transform);

    // --- scheduling on the director's scheduler; paused while the node is not running ---
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    Scheduler* getScheduler() const { return m_scheduler.get(); }

    // --- actions on the director's action manager; paused while the node is not running ---
    // Returns the action. It takes its first step in the next frame.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }

    // --- user data ---
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setUserObject(Ref* object) { m_userObject = object; }
    Ref* getUserObject() const { return m_userObject.get(); }

protected:
    Node();
    // Keeps the node alive while one of its own callbacks removes it.
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void insertChild(Node* child, int localZOrder);
    void setParent(Node* parent) { m_parent = parent; }
    // Window-sized, positioned by the bottom-left corner (layers and scenes).
    void fitToWindow();

    RefVector<Node> m_children;
    Node* m_parent = nullptr;
    int m_tag = INVALID_TAG;
    std::string m_name;
    int m_localZOrder = 0;
    float m_globalZOrder = 0.f;
    unsigned m_orderOfArrival = 0;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Vec2 m_anchorPointInPoints;
    bool m_ignoreAnchorPointForPosition = false;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_visible = true;

    uint8_t m_realOpacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_realColor = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;
    bool m_cascadeOpacityEnabled = false;
    bool m_cascadeColorEnabled = false;

    bool m_running = false;
    void* m_userData = nullptr;
    RefPtr<Ref> m_userObject;

    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    RefPtr<EventDispatcher> m_eventDispatcher;

private:
    static unsigned nextOrderOfArrival();
    void updateCascadeOpacity();
    void updateCascadeColor();
};

} // namespace engine
