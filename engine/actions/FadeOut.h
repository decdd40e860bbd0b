#pragma once

#include "actions/FadeTo.h"

namespace engine {

// Fades the target to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    FadeOut() = default;
};

} // namespace engine
