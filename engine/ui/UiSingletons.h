#pragma once

namespace engine {

// Destroys the process-wide objects of the widget layer (texture and sprite-frame caches, the
// default shader program, the input method, the recorded GL calls) and resets the default alpha pixel format, so
// that the next test or session starts from nothing.
class UiSingletons {
public:
    static void destroyAll();
};

}  // namespace engine
