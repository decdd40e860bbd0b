/*
 * Declares the easing wrapper and its curves. The named factories all go through create, which
 * pairs an inner action with a curve and a rate. The wrapper is itself an interval action, so it
 * can run, or be wrapped again, wherever one is accepted.
 */
#pragma once

#include "actions/ActionInterval.h"
#include "base/RefPtr.h"

namespace engine {

// Only In, Out and InOut read the rate. Adding a value here also needs a case in apply, which
// otherwise falls through to linear progress.
enum class EaseCurve {
    In,             // t^rate
    Out,            // t^(1/rate)
    InOut,          // t^rate eased on both halves
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    // The Back curves and ElasticOut leave the range 0..1 on the way, so the inner update can
    // receive such values.
    BackIn,
    BackOut,
    BounceOut,
    ElasticOut,
};

// Runs an interval action along an easing curve.
class ActionEase : public ActionInterval {
public:
    // Returns null when the action is null, and so do the shortcuts below.
    static ActionEase* create(ActionInterval* action, EaseCurve curve, float rate = 2.f);
    static ActionEase* easeIn(ActionInterval* action, float rate) { return create(action, EaseCurve::In, rate); }
    static ActionEase* easeOut(ActionInterval* action, float rate) { return create(action, EaseCurve::Out, rate); }
    static ActionEase* easeInOut(ActionInterval* action, float rate) { return create(action, EaseCurve::InOut, rate); }
    static ActionEase* sineIn(ActionInterval* action) { return create(action, EaseCurve::SineIn); }
    static ActionEase* sineOut(ActionInterval* action) { return create(action, EaseCurve::SineOut); }
    static ActionEase* sineInOut(ActionInterval* action) { return create(action, EaseCurve::SineInOut); }
    static ActionEase* exponentialIn(ActionInterval* action) { return create(action, EaseCurve::ExponentialIn); }
    static ActionEase* exponentialOut(ActionInterval* action) { return create(action, EaseCurve::ExponentialOut); }
    static ActionEase* backIn(ActionInterval* action) { return create(action, EaseCurve::BackIn); }
    static ActionEase* backOut(ActionInterval* action) { return create(action, EaseCurve::BackOut); }
    static ActionEase* bounceOut(ActionInterval* action) { return create(action, EaseCurve::BounceOut); }
    static ActionEase* elasticOut(ActionInterval* action) { return create(action, EaseCurve::ElasticOut); }

    // The curve at t (0..1); every curve maps 0 to 0 and 1 to 1.
    static float apply(EaseCurve curve, float rate, float t);

    // Forwarded to the inner action as well, so that it captures its start values from the same
    // target.
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    ActionEase() = default;
    // Holds a reference, as the inner action is not added to the manager by this class.
    RefPtr<ActionInterval> m_inner;
    EaseCurve m_curve = EaseCurve::In;
    float m_rate = 2.f;
};

} // namespace engine
