/*
 * Wraps an interval action and bends its progress. The wrapper keeps the clock: its inherited step
 * works out linear progress, update maps that through apply, and the result goes to the inner
 * action's update. The inner step is not called here, so its own elapsed time does not advance.
 */
#include "actions/ActionEase.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas that meet at 1, since 7.5625 is 2.75 squared. The second is lowest at t =
// 1.5/2.75, where it gives 0.75.
float bounceCurve(float t)
{
    if (t < 1.f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

ActionEase* ActionEase::create(ActionInterval* action, EaseCurve curve, float rate)
{
    if (!action)
        return nullptr;
    auto* ease = new ActionEase();
    // The duration is copied once, so changing the inner action's duration later does not affect
    // the wrapper.
    ease->initWithDuration(action->getDuration());
    ease->m_inner = action;
    ease->m_curve = curve;
    ease->m_rate = rate;
    ease->autorelease();
    return ease;
}

float ActionEase::apply(EaseCurve curve, float rate, float t)
{
    // The ends are pinned because some formulas miss them: ExponentialIn would give 2^-10 at 0,
    // not 0.
    if (t <= 0.f)
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    switch (curve) {
    case EaseCurve::In:
        return std::pow(t, rate);
    case EaseCurve::Out:
        return std::pow(t, 1.f / rate);
    case EaseCurve::InOut:
        // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        t *= 2.f;
        return t < 1.f ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2.f - t, rate);
    case EaseCurve::SineIn:
        return 1.f - std::cos(t * kPi / 2.f);
    case EaseCurve::SineOut:
        return std::sin(t * kPi / 2.f);
    case EaseCurve::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1.f);
    case EaseCurve::ExponentialIn:
        return std::pow(2.f, 10.f * (t - 1.f));
    case EaseCurve::ExponentialOut:
        return 1.f - std::pow(2.f, -10.f * t);
    case EaseCurve::ExponentialInOut:
        t *= 2.f;
        return t < 1.f ? 0.5f * std::pow(2.f, 10.f * (t - 1.f)) : 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
    case EaseCurve::BackIn: {
        const float s = 1.70158f;
        // Dips below 0 first: t = 0.5 gives about -0.088.
        return t * t * ((s + 1.f) * t - s);
    }
    case EaseCurve::BackOut: {
        const float s = 1.70158f;
        t -= 1.f;
        return t * t * ((s + 1.f) * t + s) + 1.f;
    }
    case EaseCurve::BounceOut:
        return bounceCurve(t);
    case EaseCurve::ElasticOut: {
        const float period = 0.3f;
        // A decaying sine around 1: it first reaches 1 at t = 0.075 and is near 1.354 at t = 0.15.
        return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * (2.f * kPi) / period) + 1.f;
    }
    }
    return t;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time)
{
    m_inner->update(apply(m_curve, m_rate, time));
}

} // namespace engine
