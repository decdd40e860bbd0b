#pragma once

#include <string>

#include "base/Ref.h"

// Layout class generator: what every described piece of a layout has, a name.
class CcbProperty : public engine::Ref
{
public:
    // Keeps a non-empty name; false (and nothing kept) for null or empty.
    bool setName(const char* name);
    const std::string& getName() const { return m_strName; }

protected:
    CcbProperty() = default;

    // A new autoreleased T with that name; null for null or empty.
    template <class T> static T* createNamed(const char* name)
    {
        T* property = new T();
        if (!property->setName(name))
        {
            delete property;
            return nullptr;
        }
        property->autorelease();
        return property;
    }

private:
    std::string m_strName;
};
