/*
 * Declares the opacity fade that FadeIn and FadeOut build on by passing a fixed goal to
 * initWithDuration.
 */
#pragma once

#include "actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t m_toOpacity = 255;
    // Read from the target at each start, replacing this default.
    uint8_t m_fromOpacity = 255;
};

} // namespace engine
