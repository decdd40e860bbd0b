#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "layout/LayoutDocument.h"
#include "layout/LayoutSelectorResolver.h"
#include "scene/Node.h"

namespace engine {

// The timelines of a loaded layout (layout-format.md, "Timelines"). The root holds its manager
// (through the root's user object), so the manager lives at least as long as the root; the
// manager holds the nodes its tracks animate. After the root is gone a manager that someone
// still holds does nothing. The running timeline is a schedule of the root: it advances with the
// scheduler's scaled time while the root is running, and stops when the root is cleaned up.
class AnimationManager : public Ref {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Frame };
    struct Value {
        float v[3] = {0, 0, 0};
        bool flag = false;
        std::string frame;
    };
    struct Key {
        float time = 0.0f;
        Value value;
        LayoutEasing easing = LayoutEasing::Linear;
        float rate = 2.0f;
    };
    struct Track {
        RefPtr<Node> node;  // released by addTimeline when it is the root, which holds the manager
        Property property = Property::Position;
        std::vector<Key> keys;
        bool onRoot = false;  // set by addTimeline
    };
    struct Callback {
        float time = 0.0f;
        CallFuncHandler handler;
    };
    struct Timeline {
        std::string name;
        float duration = 0.0f;
        std::string next;  // timeline to run when this one completes ("" none)
        std::vector<Track> tracks;
        std::vector<Callback> callbacks;  // in time order
    };

    // Becomes the root's user object.
    static AnimationManager* create(Node* root);
    ~AnimationManager() override;

    // Building (the layout reader): timelines, then the values nodes return to.
    void addTimeline(Timeline timeline);
    void setAutoPlaySequenceName(const std::string& name) { m_autoPlay = name; }
    void captureBaseValues();

    // False (logged) for an unknown name.
    bool runAnimationsForSequenceNamed(const std::string& name);
    bool runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration);
    // Stops the running timeline where it is, without its completion callback.
    void stopAnimations();

    std::string getRunningSequenceName() const { return m_running; }
    const std::string& getLastCompletedSequenceName() const { return m_lastCompleted; }
    // Seconds into the running timeline (after its tween).
    float getRunningSequenceTime() const { return static_cast<float>(m_elapsed - m_tween); }
    const std::string& getAutoPlaySequenceName() const { return m_autoPlay; }
    std::vector<std::string> getSequenceNames() const;
    // -1 for an unknown name.
    float getSequenceDuration(const std::string& name) const;
    // Null once the root is gone.
    Node* getRootNode() const { return m_root; }

    // Called after a timeline completes; may start another timeline. Empty to clear.
    void setAnimationCompletedCallback(std::function<void()> callback) { m_completed = std::move(callback); }
    template <class T>
    void setAnimationCompletedCallback(T* target, void (T::*method)()) {
        m_completed = target ? std::function<void()>([target, method] { (target->*method)(); }) : nullptr;
    }
    bool hasAnimationCompletedCallback() const { return static_cast<bool>(m_completed); }

    // The value a property of a node shows at time t of a track (exposed for tests).
    static Value valueAt(const Track& track, float t);
    static Value read(Node* node, Property property);
    static void apply(Node* node, Property property, const Value& value);

private:
    friend class AnimationRootLink;
    AnimationManager() = default;
    void rootGone();
    Node* nodeOf(const Track& track) const { return track.onRoot ? m_root : track.node.get(); }
    const Timeline* find(const std::string& name) const;
    void tick(float dt);
    void showTime(float t);
    bool fireCallbacks(float upTo);
    void complete();
    void ensureScheduled();
    void unscheduleTick();

    Node* m_root = nullptr;  // not retained: the root holds the manager
    std::vector<Timeline> m_timelines;
    std::string m_autoPlay;
    std::vector<std::pair<std::pair<Node*, Property>, Value>> m_base;
    std::vector<RefPtr<Node>> m_baseNodes;

    const Timeline* m_current = nullptr;
    std::string m_running;
    std::string m_lastCompleted;
    double m_elapsed = 0.0;
    float m_tween = 0.0f;
    std::vector<Value> m_tweenFrom;  // per track of the current timeline
    size_t m_nextCallback = 0;
    unsigned m_runId = 0;
    std::function<void()> m_completed;
};

}  // namespace engine
