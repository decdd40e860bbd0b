#pragma once

#include "actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function with the target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    void update(float time) override;

private:
    CallFuncN() = default;
    std::function<void(Node*)> m_function;
};

} // namespace engine
