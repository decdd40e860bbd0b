/*
 * Plays a list of actions in order by turning the sequence's progress into seconds and finding the
 * action that moment falls in. The place in the list is kept between updates, and one long step
 * can finish several actions.
 */
#include "actions/Sequence.h"

#include "base/RefPtr.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const RefVector<FiniteTimeAction>& actions)
{
    auto* sequence = new Sequence();
    float duration = 0.f;
    for (FiniteTimeAction* action : actions)
        duration += action->getDuration();
    sequence->initWithDuration(duration);
    sequence->m_actions = actions;
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(ActionList::of(first, second));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No action is started here: update() starts each one when its turn comes, so it reads the
    // target as the earlier ones left it.
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    if (m_current < m_actions.size() && m_currentStarted)
        m_actions.at(m_current)->stop();
    m_current = m_actions.size();
    ActionInterval::stop();
}

void Sequence::update(float time)
{
    RefPtr<Sequence> keepAlive(this);
    Node* target = m_originalTarget;
    // With actions of 1 and 3 seconds, time 0.5 is second 2: the first action finishes and the
    // second is updated at 1/3.
    double now = static_cast<double>(time) * m_duration;
    double start = 0;
    for (std::size_t i = 0; i < m_current && i < m_actions.size(); ++i)
        start += m_actions.at(i)->getDuration();
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions.at(m_current);
        if (!m_currentStarted) {
            action->startWithTarget(target);
            m_currentStarted = true;
        }
        double duration = action->getDuration();
        double end = start + duration;
        // The small slack absorbs rounding; at time 1 the comparison is bypassed, so rounding
        // cannot leave the last action unfinished.
        bool finishes = time >= 1.f || now + 1e-6 >= end;
        if (!finishes) {
            action->update(static_cast<float>(duration > 0 ? std::clamp((now - start) / duration, 0.0, 1.0) : 1.0));
            return;
        }
        action->update(1.f);
        action->stop();
        ++m_current;
        m_currentStarted = false;
        start = end;
    }
}

} // namespace engine
