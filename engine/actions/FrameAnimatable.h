#pragma once

namespace engine {

class Ref;

// A node that can show the frames of an Animation (a sprite shows sprite frames).
// Animate drives any node that implements it.
class FrameAnimatable {
public:
    virtual ~FrameAnimatable() = default;
    virtual void setAnimationFrame(Ref* frame) = 0;
    virtual Ref* getAnimationFrame() const = 0;
};

} // namespace engine
