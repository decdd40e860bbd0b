#pragma once

#include "actions/ActionInterval.h"

namespace engine {

// Hides and shows the target a number of times; stopping restores its visibility.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    Blink() = default;
    int m_times = 1;
    bool m_originalVisible = true;
};

} // namespace engine
