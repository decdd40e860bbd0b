#ifndef ZRN_FRAMEWORK_ZRN_TUTORIALNODESINK_H
#define ZRN_FRAMEWORK_ZRN_TUTORIALNODESINK_H

namespace engine {
class Node;
}

// Receives the guide anchors of layout windows (nodes whose tag exceeds 10000). The guide
// installs itself as the sink; with none installed the nodes go nowhere. Main thread only.
class ZRN_TutorialNodeSink {
public:
    virtual ~ZRN_TutorialNodeSink() = default;
    // Registers a window node; with `replace`, a newer node replaces the older of its tag.
    virtual void pushNewNode(engine::Node* node, bool replace) = 0;

    static void install(ZRN_TutorialNodeSink* sink);
    // Clears the sink only when it is `sink`.
    static void uninstall(ZRN_TutorialNodeSink* sink);
    static ZRN_TutorialNodeSink* installed();
};

// Hands a window node to the guide's registry.
void onTutrioalNodeAssign(engine::Node* node, bool replace);

#endif
