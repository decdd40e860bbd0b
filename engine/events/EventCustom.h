#pragma once

#include "events/Event.h"

#include <string>

namespace engine {

// An event known by its name, with optional user data.
class EventCustom : public Event {
public:
    static EventCustom* create(const std::string& name, void* userData = nullptr);

    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

private:
    EventCustom() : Event(Type::Custom) {}
    std::string m_name;
    void* m_userData = nullptr;
};

} // namespace engine
