#pragma once

#include "actions/ActionInterval.h"
#include "actions/Animation.h"
#include "base/RefPtr.h"

namespace engine {

class FrameAnimatable;

// Shows the frames of an Animation on a FrameAnimatable target, each at its own moment,
// for the animation's loops. A target that cannot show frames is left alone (logged).
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    Animation* getAnimation() const { return m_animation.get(); }

private:
    Animate() = default;

    RefPtr<Animation> m_animation;
    FrameAnimatable* m_display = nullptr;
    RefPtr<Ref> m_originalFrame;
    long m_shownIndex = -1;
};

} // namespace engine
