#pragma once

#include "actions/ActionInstant.h"

namespace engine {

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float time) override;

private:
    ToggleVisibility() = default;
};

} // namespace engine
