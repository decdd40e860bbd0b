#pragma once

#include "actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float time) override;

private:
    RemoveSelf() = default;
    bool m_cleanup = true;
};

} // namespace engine
