#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"

#include <vector>

namespace engine {

// A list of frames (sprite frames, or whatever the animated node shows), each shown for a
// number of delay units.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<Ref> frame;
        float delayUnits = 1.f;
    };

    static Animation* create();
    // Every frame one unit long.
    static Animation* createWithFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops = 1);

    void addFrame(Ref* frame, float delayUnits = 1.f);
    const std::vector<Frame>& getFrames() const { return m_frames; }
    float getTotalDelayUnits() const;
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    // Duration of one loop.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

private:
    Animation() = default;
    std::vector<Frame> m_frames;
    float m_delayPerUnit = 0.f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
