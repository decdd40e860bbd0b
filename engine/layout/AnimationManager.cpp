/*
 * Plays keyframed timelines on a layout's nodes, one at a time. addTimeline() and
 * captureBaseValues() come first; a run then resets what it does not animate, and a tick scheduled
 * on the root advances the clock, writes interpolated values, fires due callbacks and finally
 * completes or chains to the next timeline. The root owns the manager through its user object, and
 * m_root is only a back pointer, cleared when the root goes. m_runId changes whenever a run
 * starts, stops or ends, so code that has called a handler can tell that its run is over.
 */
#include "layout/AnimationManager.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Log.h"
#include "sprites/Sprite.h"

namespace engine {
namespace {

const char* const kTickKey = "engine.layout.timeline";
constexpr double kTimeEpsilon = 1e-6;

// These properties have no in-between values: they hold until the next key.
bool isStep(AnimationManager::Property p) {
    return p == AnimationManager::Property::Visible || p == AnimationManager::Property::Frame;
}

// Maps segment progress f (0 to 1) to the share of the way to the next key. With rate 2, In turns
// 0.5 into 0.25 and Out turns it into 0.75; InOut turns 0.25 into 0.125. Instant stays at 0, which
// holds the first key's value.
float ease(LayoutEasing e, float rate, float f) {
    switch (e) {
        case LayoutEasing::Instant: return 0.0f;
        case LayoutEasing::Linear: return f;
        case LayoutEasing::In: return std::pow(f, rate);
        case LayoutEasing::Out: return 1.0f - std::pow(1.0f - f, rate);
        case LayoutEasing::InOut:
            return f < 0.5f ? 0.5f * std::pow(2.0f * f, rate) : 1.0f - 0.5f * std::pow(2.0f * (1.0f - f), rate);
    }
    return f;
}

AnimationManager::Value mix(const AnimationManager::Value& a, const AnimationManager::Value& b, float f) {
    // Starting from a copy keeps a's flag and frame, which are not blended.
    AnimationManager::Value out = a;
    for (int i = 0; i < 3; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
    return out;
}

// Clamps before the cast, since a float outside the byte range must not be converted: 300 gives
// 255, and 127.6 rounds to 128.
uint8_t byteOf(float v) { return static_cast<uint8_t>(std::lround(std::max(0.0f, std::min(255.0f, v)))); }

}  // namespace

// The root's user object: holds the manager for the root and tells it when the root is gone.
class AnimationRootLink : public Ref {
public:
    explicit AnimationRootLink(AnimationManager* manager) : m_manager(manager) {}
    // The body runs before m_manager is released, so the manager still exists during rootGone().
    ~AnimationRootLink() override { m_manager->rootGone(); }

private:
    RefPtr<AnimationManager> m_manager;
};

AnimationManager* AnimationManager::create(Node* root) {
    if (!root) return nullptr;
    AnimationManager* m = new (std::nothrow) AnimationManager();
    m->m_root = root;
    AnimationRootLink* link = new (std::nothrow) AnimationRootLink(m);
    root->setUserObject(link);
    // The root's user object slot now keeps the link alive, and the link keeps the manager.
    link->release();
    m->autorelease();
    return m;
}

AnimationManager::~AnimationManager() { unscheduleTick(); }

// Runs while the root is being destroyed, so it only drops state and does not touch the node. With
// m_root null, the destructor skips unscheduling and later runs are refused.
void AnimationManager::rootGone() {
    ++m_runId;
    m_current = nullptr;
    m_running.clear();
    m_root = nullptr;
}

// Each track needs at least one key, with keys in ascending time, because valueAt() reads the
// first and last without a check. m_current points at an element of m_timelines, so do not add
// timelines during a run.
void AnimationManager::addTimeline(Timeline timeline) {
    // A track on the root must not retain it: the root's user object holds this manager.
    for (Track& tr : timeline.tracks) {
        if (nodeOf(tr) == m_root) {
            tr.onRoot = true;
            tr.node.reset();
        }
    }
    // fireCallbacks() walks the list with one index and needs it in time order; the stable sort
    // keeps callbacks of equal time in the order given.
    std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                     [](const Callback& a, const Callback& b) { return a.time < b.time; });
    m_timelines.push_back(std::move(timeline));
}

// Call after the last addTimeline() and before the first run, while the nodes still have their
// file values. Each node and property pair is recorded once, however many tracks share it.
void AnimationManager::captureBaseValues() {
    m_base.clear();
    m_baseNodes.clear();
    for (const Timeline& t : m_timelines) {
        for (const Track& tr : t.tracks) {
            const auto key = std::make_pair(nodeOf(tr), tr.property);
            bool seen = false;
            for (const auto& b : m_base) seen = seen || b.first == key;
            if (seen) continue;
            m_base.emplace_back(key, read(nodeOf(tr), tr.property));
            // Holds on to the nodes named in m_base; the root is left out because it owns this
            // manager.
            if (!tr.onRoot) m_baseNodes.emplace_back(tr.node);
        }
    }
}

const AnimationManager::Timeline* AnimationManager::find(const std::string& name) const {
    for (const Timeline& t : m_timelines) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

std::vector<std::string> AnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const Timeline& t : m_timelines) names.push_back(t.name);
    return names;
}

// An unknown name gives -1, which tells it apart from a timeline of zero length.
float AnimationManager::getSequenceDuration(const std::string& name) const {
    const Timeline* t = find(name);
    return t ? t->duration : -1.0f;
}

bool AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    return runAnimationsForSequenceNamedTweenDuration(name, 0.0f);
}

// Switches to the named timeline, first blending from the current values to its time 0 pose for
// tweenDuration seconds. A negative duration counts as 0. On failure the running timeline goes on
// untouched.
bool AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration) {
    const Timeline* t = find(name);
    if (!t || !m_root) {
        log(LogLevel::Warning, t ? "timeline: \"" + name + "\" belongs to a layout that is gone"
                                 : "timeline: no timeline named \"" + name + "\"");
        return false;
    }
    ++m_runId;
    m_current = t;
    m_running = t->name;
    m_elapsed = 0.0;
    m_tween = std::max(0.0f, tweenDuration);
    m_nextCallback = 0;
    // Properties other timelines animate and this one does not go back to their file values.
    for (const auto& b : m_base) {
        bool animated = false;
        for (const Track& tr : t->tracks) animated = animated || (nodeOf(tr) == b.first.first && tr.property == b.first.second);
        if (!animated) apply(b.first.first, b.first.second, b.second);
    }
    m_tweenFrom.clear();
    // One start value per track, at the same index, as tick() relies on.
    for (const Track& tr : t->tracks) m_tweenFrom.push_back(read(nodeOf(tr), tr.property));
    // Shows the first pose at once rather than a tick later. Callbacks at time 0 still wait for
    // the first tick past the tween.
    if (m_tween <= 0.0f) showTime(0.0f);
    ensureScheduled();
    return true;
}

// Nodes keep the values they have now, and neither the completion callback nor the next timeline
// runs.
void AnimationManager::stopAnimations() {
    ++m_runId;
    m_current = nullptr;
    m_running.clear();
    unscheduleTick();
}

void AnimationManager::ensureScheduled() {
    if (m_root->isScheduled(kTickKey)) return;
    // The lambda does not retain the manager, so the destructor has to unschedule it. One key
    // means one tick per root, even when a handler starts a run from inside tick().
    m_root->schedule([this](float dt) { tick(dt); }, kTickKey);
}

void AnimationManager::unscheduleTick() {
    if (m_root) m_root->unschedule(kTickKey);
}

AnimationManager::Value AnimationManager::valueAt(const Track& track, float t) {
    const std::vector<Key>& keys = track.keys;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    size_t k = 0;
    while (k + 1 < keys.size() && keys[k + 1].time <= t) ++k;
    const Key& a = keys[k];
    const Key& b = keys[k + 1];
    if (isStep(track.property)) return a.value;
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    // The earlier key's easing rules the segment. Linear keys of 10 at 0 s and 20 at 2 s give f =
    // 0.25 and a value of 12.5 at 0.5 s.
    return mix(a.value, b.value, ease(a.easing, a.rate, f));
}

void AnimationManager::showTime(float t) {
    for (const Track& tr : m_current->tracks) apply(nodeOf(tr), tr.property, valueAt(tr, t));
}

// Fires every callback due by upTo, so a long frame skips none. False means the run was replaced
// or ended, and the caller must not use m_current any more.
bool AnimationManager::fireCallbacks(float upTo) {
    const unsigned run = m_runId;
    while (m_current && m_nextCallback < m_current->callbacks.size() &&
           m_current->callbacks[m_nextCallback].time <= upTo) {
        // Copied, and the index advanced, before the call, because the handler may start another
        // timeline or drop this one.
        const CallFuncHandler handler = m_current->callbacks[m_nextCallback++].handler;
        if (handler) handler(m_root);
        if (run != m_runId) return false;  // the handler started or stopped a timeline
    }
    return true;
}

void AnimationManager::tick(float dt) {
    if (!m_current) {
        unscheduleTick();
        return;
    }
    RefPtr<AnimationManager> keep(this);  // a callback may release the window that holds it
    m_elapsed += dt;
    if (m_elapsed + kTimeEpsilon < m_tween) {
        const float f = static_cast<float>(m_elapsed / m_tween);
        for (size_t i = 0; i < m_current->tracks.size(); ++i) {
            const Track& tr = m_current->tracks[i];
            const Value target = valueAt(tr, 0.0f);
            // Step properties keep their old value through the tween and switch when it ends.
            apply(nodeOf(tr), tr.property, isStep(tr.property) ? m_tweenFrom[i] : mix(m_tweenFrom[i], target, f));
        }
        return;
    }
    // Frame times add up with rounding; a time within kTimeEpsilon of the end is the end.
    const double into = m_elapsed - m_tween + kTimeEpsilon;
    // With a tween of 0.5 and a duration of 2, an elapsed 1.7 shows time 1.2, and 2.5 or more
    // shows the last pose.
    const float t = std::min(static_cast<float>(into), m_current->duration);
    showTime(t);
    // Callbacks at the very end time fire here, ahead of complete().
    if (!fireCallbacks(t)) return;
    if (into >= m_current->duration) complete();
}

// State is cleared before the completion callback so that the callback can start a new run. Time
// past the end is not carried over to the next timeline.
void AnimationManager::complete() {
    const std::string next = m_current->next;
    m_lastCompleted = m_running;
    m_running.clear();
    m_current = nullptr;
    const unsigned run = ++m_runId;
    if (m_completed) {
        // A copy, so the callback may replace m_completed while it runs.
        const std::function<void()> callback = m_completed;
        callback();
    }
    if (run != m_runId) return;  // the callback started another timeline
    // A started timeline keeps the tick scheduled; with no next one, or an unknown name, the tick
    // is removed. A timeline that names itself loops.
    if (m_root && !next.empty() && runAnimationsForSequenceNamed(next)) return;
    unscheduleTick();
}

AnimationManager::Value AnimationManager::read(Node* node, Property property) {
    Value v;
    switch (property) {
        case Property::Position:
            v.v[0] = node->getPositionX();
            v.v[1] = node->getPositionY();
            break;
        case Property::Scale:
            v.v[0] = node->getScaleX();
            v.v[1] = node->getScaleY();
            break;
        case Property::Rotation:
            v.v[0] = node->getRotation();
            break;
        case Property::Opacity:
            v.v[0] = node->getOpacity();
            break;
        case Property::Color:
            v.v[0] = node->getColor().r;
            v.v[1] = node->getColor().g;
            v.v[2] = node->getColor().b;
            break;
        case Property::Visible:
            v.flag = node->isVisible();
            break;
        case Property::Frame:
            // Other nodes leave the frame name empty, which apply() takes as nothing to set.
            if (auto* sprite = dynamic_cast<Sprite*>(node)) v.frame = sprite->getSpriteFrameName();
            break;
    }
    return v;
}

void AnimationManager::apply(Node* node, Property property, const Value& v) {
    switch (property) {
        case Property::Position:
            node->setPosition(Vec2(v.v[0], v.v[1]));
            break;
        case Property::Scale:
            node->setScale(v.v[0], v.v[1]);
            break;
        case Property::Rotation:
            node->setRotation(v.v[0]);
            break;
        case Property::Opacity:
            node->setOpacity(byteOf(v.v[0]));
            break;
        case Property::Color:
            node->setColor(Color3B(byteOf(v.v[0]), byteOf(v.v[1]), byteOf(v.v[2])));
            break;
        case Property::Visible:
            node->setVisible(v.flag);
            break;
        case Property::Frame:
            if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                // The name check avoids setting the same frame again on every tick.
                if (!v.frame.empty() && v.frame != sprite->getSpriteFrameName() && !sprite->setSpriteFrame(v.frame)) {
                    log(LogLevel::Warning, "timeline: no sprite frame named \"" + v.frame + "\"");
                }
            }
            break;
    }
}

}  // namespace engine
