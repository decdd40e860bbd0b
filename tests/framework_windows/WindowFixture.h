#pragma once

#include "EngineFixture.h"
#include "TouchCounter.h"

#include "framework/windows/ZRN_TutorialNodeSink.h"

#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

// Records the guide anchors that windows report.
class RecordingTutorialSink : public ZRN_TutorialNodeSink {
public:
    struct Entry {
        engine::Node* node;
        int tag;
        bool replace;
    };
    void pushNewNode(engine::Node* node, bool replace) override;
    std::vector<int> tags() const;

    std::vector<Entry> entries;
};

// A running scene with a touch counter at its bottom, the shipped Resources/ as the resource
// root with the suite's fixtures searched first, and a recording guide sink.
class WindowFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void destroyExtraSingletons() override;
    // Whether the suite's fixture layouts are searched before the shipped ones.
    virtual bool useTestLayouts() const { return true; }

    engine::Scene* scene() const { return m_scene.get(); }
    TouchCounter* counter() const { return m_counter.get(); }
    // A tap at the centre of a node's box, in world space.
    void tapNode(engine::Node* node);
    // A tap at (320, y).
    void tapAtHeight(float y);
    // Children of the scene with that tag.
    int childrenWithTag(int tag) const;
    // Frames until the node has left its parent; false after maxFrames.
    bool runUntilRemoved(engine::Node* node, int maxFrames);

    RecordingTutorialSink m_sink;

private:
    engine::RefPtr<engine::Scene> m_scene;
    engine::RefPtr<TouchCounter> m_counter;
};
