/*
 * Fades a colour towards an end value fixed at creation.
 */
#pragma once

#include "actions/ActionInterval.h"
#include "base/Color.h"

namespace engine {

// Changes the target's colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    TintTo() = default;
    Color3B m_to;
    // Read from the target at each start, so a rerun begins at the colour it has by then.
    Color3B m_from;
};

} // namespace engine
