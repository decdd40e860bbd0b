#pragma once

#include "actions/FadeTo.h"

namespace engine {

// Fades the target to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    FadeIn() = default;
};

} // namespace engine
