/*
 * Builds named events and autoreleases them, so callers keeping one must retain it.
 */
#include "events/EventCustom.h"

namespace engine {

EventCustom* EventCustom::create(const std::string& name, void* userData)
{
    auto* event = new EventCustom();
    event->m_name = name;
    event->m_userData = userData;
    event->autorelease();
    return event;
}

} // namespace engine
