/*
 * Declares an instant action that runs a stored function when stepped; an empty function is
 * skipped.
 */
#pragma once

#include "actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    void update(float time) override;

private:
    CallFunc() = default;
    std::function<void()> m_function;
};

} // namespace engine
